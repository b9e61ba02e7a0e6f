#pragma once

#include "FileText.h"

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CZovraneDoc;
struct ZMapReadResult;

/// Building blocks of the bad-input tables: files written byte for byte
/// under a folder of the test's own, and what the process has read so far.
namespace BadInput {

/// Writes lines, each ended with CR LF, to path.
bool WriteLines(const std::string& path, const std::vector<std::string>& lines);
/// count copies of line, each ended with LF, without building them in memory.
bool WriteRepeated(const std::string& path, std::string_view line, long count);
/// size pseudo-random bytes 0..255, the same for the same seed.
std::string NoiseBytes(std::size_t size, unsigned seed);

/// True when permission bits do not stop this process (it runs as root).
bool PermissionsDoNotBite();
/// Bytes this process has read from files so far (Linux /proc/self/io), or
/// -1 where that is not known.
long long BytesReadSoFar();

/// A file of bytes that no command may read in full: the readers must stop
/// after the lines they need.
inline constexpr long long kHugeFileBytes = 10'000'000;
/// What a reader may pull from such a file: a few of its chunks.
inline constexpr long long kReadAllowance = 1'000'000;

/// One bad input: how to make it under a folder, what it is expected to
/// give. make returns the path to hand to the command; it may make a folder,
/// a file without read permission or nothing at all.
struct Row {
    using Make = std::function<std::string(const std::string& dir)>;
    using Check = std::function<void(const CZovraneDoc& doc)>;
    using CheckRead = std::function<void(const ZMapReadResult& read)>;
    Row(std::string rowName, Make maker, bool isUnopenable = false, bool isPermissionRow = false,
        bool isHuge = false, Check checker = {}, std::optional<std::vector<std::string>> shown = {{}})
        : name(std::move(rowName)), make(std::move(maker)), unopenable(isUnopenable),
          needsPermissions(isPermissionRow), huge(isHuge), check(std::move(checker)), messages(std::move(shown))
    {
    }

    std::string name; ///< the row's name: letters, digits and _ only
    Make make;
    bool unopenable;       ///< expected: "File can not be opened."
    bool needsPermissions; ///< tests what permission bits refuse: as root, run as another user
    bool huge;             ///< bigger than a reader may slurp
    /// For a clean read: checks the document state (EXPECTs inside).
    Check check;
    /// For a clean read of a map file: checks the lines the reader gave
    /// back (EXPECTs inside); empty when there is nothing more to check.
    CheckRead checkRead;
    /// For a clean read: the messages it shows, in order; nothing when they
    /// are not known in advance (noise), and then only their kind is checked.
    std::optional<std::vector<std::string>> messages;
    /// For a file refused as plainly of another kind: that kind ("binary")
    /// and the recogniser's reason; empty for every other row.
    std::string looksLike;
    std::string why;
    /// For a map refused over its name: the character quoted and its code
    /// point, "\"ā\" (U+0101)"; empty for every other row.
    std::string nameChar;
};

/// A map row refused over its name's character nameChar, changing nothing.
Row RefusedNameRow(std::string name, Row::Make make, std::string nameChar);

/// A row whose file every reader of another kind refuses, changing nothing.
Row RefusedRow(std::string name, Row::Make make, std::string looksLike, std::string why);
/// What the editor says of such a row's file (or a row refused over its name) named fileName, read by a
/// reader of wanted ("map"): "Map001 looks like a binary file, not a map
/// file." and the reason on a line of its own.
std::string RefusalMessage(const Row& row, const std::string& wanted, const std::string& fileName);
/// What the tools say of it at path, after their own name and a colon.
std::string RefusalLine(const Row& row, const std::string& wanted, const std::string& path);

/// Map files, for Load Map and the renderer's map argument.
std::vector<Row> MapRows();
/// Scenario files, for Open and the renderer's --scenario argument. The
/// document they are read into has "Map???" loaded (the form's start).
std::vector<Row> ScenarioRows();

/// The rows that apply everywhere: nothing there, a folder, no read
/// permission. file is the name to use in dir.
std::vector<Row> UnopenableRows(const std::string& file);

/// A file of one kind, or of no plain kind, for every reader.
struct KindRow {
    std::string name;      ///< letters, digits and _ only
    std::string bytes;     ///< the file
    std::string looksLike; ///< its kind ("map", "binary"), empty when it has no plain kind
    std::string why;       ///< the recogniser's reason, for a file of a plain kind
};
/// The files of the kind table.
std::vector<KindRow> KindRows();
/// The readers of the table: "map", "scenario" and "deploy".
std::vector<std::string> KindReaders();

/// How gtest shows a kind row: by its name.
inline void PrintTo(const KindRow& row, std::ostream* os)
{
    *os << row.name;
}

/// The row of a refusal as the bad-input rows state it.
inline Row AsRefusedRow(const KindRow& row)
{
    return RefusedRow(row.name, {}, row.looksLike, row.why);
}

/// How gtest shows a row: by its name.
inline void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

/// A file that opens but whose first read fails (EIO): the process's own
/// memory file, unmapped at offset 0.
Row ReadErrorRow();

/// A node where a saved file may not go, made under a test's own folder in
/// place of the target: make returns its path, or an empty text when this
/// system refuses to make such a node.
struct Node {
    std::string name;
    std::function<std::string(const std::string& dir)> make;
};

/// A named pipe, a socket, a character device like /dev/null, a link to a
/// folder, a link loop and a dangling link.
std::vector<Node> UnwritableNodes();

/// What lstat tells about path (type, mode, inode, device numbers, size,
/// change time) and a link's text: the same text before and after means
/// nothing touched the node. "missing" when there is nothing there.
std::string NodeState(const std::string& path);

/// gtest's name for a row.
struct RowName {
    template <typename Info>
    std::string operator()(const Info& info) const { return info.param.name; }
};

} // namespace BadInput
