/*
 * Guesses a file's kind from its opening bytes, by content alone. Recognise first deals with empty
 * and binary input, then cuts the bytes into lines and runs the scenario, deploy and map tests
 * over them. Each test tells whether its mark is there and, if so, writes a reason. One hit names
 * the kind; none or several leave it unknown. The lines are views into the caller's bytes and are
 * dropped when the call ends, while the reasons are strings of their own.
 */
#include "ZFileKind.h"

#include "ZRosterTexts.h"
#include "ZTextPieces.h"

#include <vector>

namespace {
using Kind = ZFileKind::Kind;

constexpr std::size_t kFirstRowLine = 3; // a map's header lines 1 to 3 may hold numbers
constexpr int kLeastRowNumbers = 20;     // more than any line of a scenario or deploy file holds

/// The lines of bytes, cut at line feeds, each without its line end (CR LF or LF).
std::vector<std::string_view> LinesOf(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        // A CR goes only when a line feed follows it: "10\r\n" gives "10", while "10\r" at the
        // very end of the bytes keeps its CR.
        if (!line.empty() && line.back() == '\r' && end != std::string_view::npos)
            line.remove_suffix(1);
        lines.push_back(line);
        // A final line feed adds no empty line, but a doubled one does: "a\n\nb\n" gives "a", ""
        // and "b".
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
    }
    return lines;
}

// Checks the digits without converting them, so a number of any length passes without overflow;
// "-5" is an integer, a lone "+" is not.
bool IsInteger(std::string_view token)
{
    if (!token.empty() && (token[0] == '-' || token[0] == '+'))
        token.remove_prefix(1);
    if (token.empty())
        return false;
    for (const char c : token)
        if (c < '0' || c > '9')
            return false;
    return true;
}

/// The number of blank- or tab-separated tokens of line when every one is
/// an integer; -1 when one is not.
int NumbersOnly(std::string_view line)
{
    int count = 0;
    bool numbers = true;
    // numbers holds the verdict on the latest piece alone, so a bad piece has to end the walk: "4
    // x 7" gives -1 because of the x.
    ForEachPiece(line, " \t", [&](std::string_view piece) {
        numbers = IsInteger(piece);
        count += numbers;
        return numbers;
    });
    return numbers ? count : -1;
}

bool IsUnitLine(std::string_view line)
{
    for (const std::string_view type : ZRosterTexts::kUnitTypes) {
        // The first type that begins the line settles the result and later ones are not tried, so
        // the order of kUnitTypes matters if one type begins with another.
        if (line.substr(0, type.size()) == type) {
            const int numbers = NumbersOnly(line.substr(type.size()));
            return numbers == 2 || numbers == 6;
        }
    }
    return false;
}

// The parameter is unsigned because a signed char would put bytes from 0x80 up below 0x20 and
// count accented letters as controls.
bool IsControl(unsigned char c)
{
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7F;
}

std::string Line(std::size_t index)
{
    return "line " + std::to_string(index + 1);
}

/// The binary kind, when bytes are no plain text.
bool BinaryMark(std::string_view bytes, std::string& reason)
{
    if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
        reason = "byte " + std::to_string(nul + 1) + " is a NUL";
        return true;
    }
    std::size_t controls = 0;
    for (const char c : bytes)
        controls += IsControl(static_cast<unsigned char>(c)) ? 1 : 0;
    // With the full 4096 bytes, 256 controls make the file binary and 255 do not.
    if (controls == 0 || controls * 16 < bytes.size())
        return false;
    reason = std::to_string(controls) + " of its first " + std::to_string(bytes.size()) + " bytes are control characters";
    return true;
}

bool ScenarioMark(const std::vector<std::string_view>& lines, std::string& reason)
{
    if (!lines.empty() && lines[0].substr(0, 3) == "29\t") {
        reason = "line 1 begins with \"29\" and a tab";
        return true;
    }
    // The size test guards indexes 26 to 28, and each line must match whole: a trailing blank is
    // enough to miss.
    if (lines.size() >= 29 && lines[26] == "15" && lines[27] == "10" && lines[28] == "1800") {
        reason = "lines 27 to 29 are \"15\", \"10\" and \"1800\"";
        return true;
    }
    return false;
}

bool DeployMark(const std::vector<std::string_view>& lines, std::string& reason)
{
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty())
            continue;
        if (line.substr(0, 12) == "BEGIN-DEPLOY")
            reason = Line(i) + " begins with \"BEGIN-DEPLOY\"";
        else if (line == ZRosterTexts::kEndDeploy)
            reason = Line(i) + " is \"END-DEPLOY\"";
        else if (IsUnitLine(line))
            reason = Line(i) + " is a unit line of a deploy file";
        // The first line that is not empty decides, mark or no mark, so a BEGIN-DEPLOY further
        // down does not count.
        return !reason.empty();
    }
    return false;
}

bool MapMark(const std::vector<std::string_view>& lines, std::string& reason)
{
    for (std::size_t i = kFirstRowLine; i < lines.size(); ++i) {
        // A line with a word in it gives -1 and so stays below the threshold, however many numbers
        // it holds.
        const int numbers = NumbersOnly(lines[i]);
        if (numbers >= kLeastRowNumbers) {
            reason = Line(i) + " is a row of " + std::to_string(numbers) + " numbers";
            return true;
        }
    }
    return false;
}
} // namespace

ZFileKind ZFileKind::Recognise(std::string_view bytes)
{
    // The cut may fall inside a line; what is left of that line is judged as it stands.
    bytes = bytes.substr(0, kBytesLooked);
    ZFileKind found;
    if (bytes.empty()) {
        found.m_strReason = "it is empty";
        return found;
    }
    if (BinaryMark(bytes, found.m_strReason)) {
        found.m_kind = Kind::kBinary;
        return found;
    }
    const std::vector<std::string_view> lines = LinesOf(bytes);
    struct Mark {
        Kind kind;
        bool (*test)(const std::vector<std::string_view>&, std::string&);
    };
    static constexpr Mark kMarks[] = {{Kind::kScenario, ScenarioMark}, {Kind::kDeploy, DeployMark}, {Kind::kMap, MapMark}};
    std::string kinds;
    int count = 0;
    // The loop goes on after a hit, since a second mark must turn the answer into unknown.
    for (const Mark& mark : kMarks) {
        std::string reason;
        if (!mark.test(lines, reason))
            continue;
        ++count;
        kinds += std::string(kinds.empty() ? "" : " and ") + "a " + Name(mark.kind) + " file";
        found.m_kind = mark.kind;
        found.m_strReason = reason;
    }
    if (count == 1)
        return found;
    // Overwrites what the last hit left in found; two hits may read "it has the marks of a
    // scenario file and a map file".
    found.m_kind = Kind::kUnknown;
    found.m_strReason = count == 0 ? "it has no mark of a map, scenario or deploy file" : "it has the marks of " + kinds;
    return found;
}

const char* ZFileKind::Name(Kind kind)
{
    switch (kind) {
    case Kind::kMap: return "map";
    case Kind::kScenario: return "scenario";
    case Kind::kDeploy: return "deploy";
    case Kind::kBinary: return "binary";
    case Kind::kUnknown: break;
    }
    return "unknown";
}

std::string ZFileKind::LooksLike(Kind wanted) const
{
    return std::string("looks like a ") + Name(m_kind) + " file, not a " + Name(wanted) + " file";
}
