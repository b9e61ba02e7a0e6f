/*
 * Makes the troublesome files that the reliability tests feed to the readers and writers, and
 * words the refusals those tests expect. The tables hold closures, so building one touches no
 * disk: a file, pipe or link appears only when a test calls make with its own folder. The path
 * make returns then goes to the command under test. The refusal texts are put together from the
 * same row that describes the file, so the form's message and the tools' line follow one source.
 * The remaining functions measure what a command did, by bytes read or by the state of a node
 * before and after.
 */
#include "BadInputSupport.h"

#include "StaleSocket.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <fstream>
#include <sstream>

namespace BadInput {

bool WriteLines(const std::string& path, const std::vector<std::string>& lines)
{
    return WriteWholeFile(path, CrLfFile(lines));
}

// Whole blocks go out first, then the rest line by line: a count of 10000 gives two blocks of 4096
// lines and 1808 single ones. Only one block is held in memory, whatever the count.
bool WriteRepeated(const std::string& path, std::string_view line, long count)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // A block of many lines at a time keeps this fast.
    std::string block;
    constexpr long kPerBlock = 4096;
    for (long i = 0; i < kPerBlock; ++i)
        (block += line) += '\n';
    long left = count;
    for (; left >= kPerBlock; left -= kPerBlock)
        out.write(block.data(), std::streamsize(block.size()));
    for (; left > 0; --left)
        (out << line) << '\n';
    // The flush pushes out what is still buffered, so a disk that fills up at the end also gives
    // false.
    return bool(out.flush());
}

std::string NoiseBytes(std::size_t size, unsigned seed)
{
    std::string bytes(size, '\0');
    for (char& c : bytes) {
        // Unsigned arithmetic wraps, which keeps the sequence defined and repeatable for a seed.
        seed = seed * 1103515245u + 12345u;
        // Takes bits 23 to 30, since the low bits of such a generator repeat after short cycles.
        // Seed 1 becomes 1103527590, and shifted by 23 that is 131, the first byte.
        c = static_cast<char>(seed >> 23);
    }
    return bytes;
}

bool PermissionsDoNotBite()
{
    return ::geteuid() == 0;
}

long long BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    // The file holds pairs of a key and a number. The rchar count covers bytes asked for through
    // read calls, even when the page cache supplies them, so a cached file does not hide a long
    // read.
    while (io >> key >> value)
        if (key == "rchar:")
            return value;
    return -1;
}

std::vector<Row> UnopenableRows(const std::string& file)
{
    // The closures outlive this call, so they capture file by value.
    std::vector<Row> rows;
    rows.push_back({"missing_file", [file](const std::string& dir) { return dir + "/no-" + file; }, true});
    rows.push_back({"directory", [file](const std::string& dir) {
                        const std::string path = dir + "/" + file;
                        ::mkdir(path.c_str(), 0755);
                        return path;
                    },
                    true});
    // Below a regular file: no folder can be there.
    rows.push_back({"path_below_a_file", [file](const std::string& dir) {
                        // The plain file stands where the path needs a folder, so opening anything
                        // beneath it fails.
                        WriteWholeFile(dir + "/plain", "x");
                        return dir + "/plain/" + file;
                    },
                    true});
    // Nobody writes to the pipe: opening it to read must not wait for one.
    rows.push_back({"named_pipe", [file](const std::string& dir) {
                        const std::string path = dir + "/" + file;
                        ::mkfifo(path.c_str(), 0644);
                        return path;
                    },
                    true});
    // A device is no file: a terminal would keep the read waiting.
    rows.push_back({"device", [](const std::string&) { return std::string("/dev/zero"); }, true});
    // Root reads the file whatever its permission bits say: the row runs as
    // another user there (SpareUser).
    rows.push_back({"no_read_permission", [file](const std::string& dir) {
                        const std::string path = dir + "/" + file;
                        WriteWholeFile(path, "29\tSecret\r\n");
                        ::chmod(path.c_str(), 0);
                        // Fails under root, which may read the file regardless, so the caller must
                        // have switched user before calling make. The && has errno looked at only
                        // after access has failed.
                        EXPECT_TRUE(::access(path.c_str(), R_OK) != 0 && errno == EACCES)
                            << "this user may still read the file";
                        return path;
                    },
                    true, true});
    return rows;
}

Row RefusedRow(std::string name, Row::Make make, std::string looksLike, std::string why)
{
    Row row(std::move(name), std::move(make));
    // A filled looksLike is what sends the form tests down their refusal branch; unopenable stays
    // false.
    row.looksLike = std::move(looksLike);
    row.why = std::move(why);
    return row;
}

Row RefusedNameRow(std::string name, Row::Make make, std::string nameChar)
{
    Row row(std::move(name), std::move(make));
    row.nameChar = std::move(nameChar);
    return row;
}

std::string RefusalMessage(const Row& row, const std::string& wanted, const std::string& fileName)
{
    // The name is tested first because a row refused over its name carries no looksLike or why.
    if (!row.nameChar.empty())
        return fileName + " is not loaded: its name holds the character " + row.nameChar +
               ", which the game's files cannot hold.\nPlease rename the map file.";
    std::string why = row.why;
    // The reason starts a sentence here: "byte 9 is a NUL" becomes "Byte 9 is a NUL". The cast is
    // needed because toupper is undefined for negative char values.
    why[0] = char(std::toupper(static_cast<unsigned char>(why[0])));
    return fileName + " looks like a " + row.looksLike + " file, not a " + wanted + " file.\n" + why + ".";
}

std::string RefusalLine(const Row& row, const std::string& wanted, const std::string& path)
{
    if (!row.nameChar.empty())
        return "cannot read " + wanted + " file '" + path + "': its name holds the character " + row.nameChar +
               ", which the game's files cannot hold: rename the map file\n";
    return "cannot read " + wanted + " file '" + path + "': it looks like a " + row.looksLike + " file, not a " +
           wanted + " file (" + row.why + ")\n";
}

Row ReadErrorRow()
{
    // Marked unopenable although the open succeeds: a failed first read is expected to end like a
    // failed open.
    return {"read_error", [](const std::string&) { return std::string("/proc/self/mem"); }, true};
}

std::vector<Node> UnwritableNodes()
{
    std::vector<Node> nodes;
    nodes.push_back({"named_pipe", [](const std::string& dir) {
                         const std::string path = dir + "/pipe";
                         // An empty path tells the caller that the node could not be made here.
                         return ::mkfifo(path.c_str(), 0666) == 0 ? path : std::string();
                     }});
    // A bound socket leaves its node behind when the descriptor closes.
    nodes.push_back({"socket", [](const std::string& dir) {
                         const std::string path = dir + "/socket";
                         return MakeStaleSocket(path) ? path : std::string();
                     }});
    // The same device as /dev/null; only root may make one.
    nodes.push_back({"character_device", [](const std::string& dir) {
                         const std::string path = dir + "/null";
                         return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0 ? path : std::string();
                     }});
    nodes.push_back({"link_to_a_folder", [](const std::string& dir) {
                         const std::string path = dir + "/folder_link";
                         ::mkdir((dir + "/linked_folder").c_str(), 0755);
                         // A relative link text is resolved from the link's own folder, so this
                         // finds linked_folder beside it.
                         return ::symlink("linked_folder", path.c_str()) == 0 ? path : std::string();
                     }});
    nodes.push_back({"link_loop", [](const std::string& dir) {
                         const std::string path = dir + "/loop_a";
                         // Each link names the other, so following either one never reaches a
                         // file.
                         const bool made = ::symlink("loop_b", path.c_str()) == 0
                                           && ::symlink("loop_a", (dir + "/loop_b").c_str()) == 0;
                         return made ? path : std::string();
                     }});
    nodes.push_back({"dangling_link", [](const std::string& dir) {
                         const std::string path = dir + "/dangling";
                         // The folder gone is missing too, so even creating a file through the
                         // link fails.
                         return ::symlink("gone/file.txt", path.c_str()) == 0 ? path : std::string();
                     }});
    return nodes;
}

std::string NodeState(const std::string& path)
{
    struct stat info {};
    // Unlike stat, lstat describes the link itself, so a dangling link or a loop still has a state
    // to compare.
    if (::lstat(path.c_str(), &info) != 0)
        return "missing";
    std::ostringstream state;
    state << "mode " << std::oct << info.st_mode << std::dec << " inode " << info.st_ino << " device "
          << ::major(info.st_rdev) << "," << ::minor(info.st_rdev) << " size " << info.st_size << " changed "
          << info.st_ctim.tv_sec << "." << info.st_ctim.tv_nsec;
    if (S_ISLNK(info.st_mode)) {
        char text[4096];
        const ssize_t n = ::readlink(path.c_str(), text, sizeof text);
        // readlink adds no terminating zero, so the length must come from n; a failure gives an
        // empty text.
        state << " link " << std::string(text, n > 0 ? std::size_t(n) : 0);
    }
    return state.str();
}

} // namespace BadInput
