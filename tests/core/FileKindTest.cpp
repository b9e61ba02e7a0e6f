// The recogniser of a file's kind: each kind from its own marks, binary
// content first, and Unknown whenever the marks are missing or disagree.
#include "CoreTestSupport.h"

#include "doc/ZFileKind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Kind = ZFileKind::Kind;

namespace {
/// A map's 8 header lines and rows of tile numbers, numbers tiles a row.
std::string MapBytes(int rows, int numbers)
{
    std::vector<std::string> lines = {"Map07 the ridge", "75", std::to_string(rows), "", "", "", "", ""};
    for (int r = 0; r < rows; ++r) {
        std::string row;
        // The blank goes before each number but the first, so a row neither starts nor ends with
        // one.
        for (int k = 0; k < numbers; ++k)
            row += (k ? " " : "") + std::to_string(100 + r + k);
        lines.push_back(row);
    }
    lines.push_back("END");
    return CrLfFile(lines);
}

/// The default scenario's 29 lines with line 1 replaced, and more replaced by victory location 1.
std::string ScenarioBytes(const std::string& first, const std::string& victory1 = "None\t\t\t0\t0\t0")
{
    std::vector<std::string> lines = {first, "999", "Map???", "8\t0\t12\t14\t1", "-1", "-1", "-1",
                                      "0\t0\t4\t14\t1", "-1", "-1", "-1", victory1};
    // Starts at 1 because the first of the 15 locations is already in the list.
    for (int v = 1; v < 15; ++v)
        lines.push_back("None\t\t\t0\t0\t0");
    lines.insert(lines.end(), {"15", "10", "1800"});
    return CrLfFile(lines);
}

// The reason is compared in full as well as the kind, so a right kind reached through the wrong
// mark fails.
struct Case {
    const char* name;
    std::string bytes;
    Kind kind;
    std::string reason;
};
} // namespace

TEST(FileKind, RecognisesEachKindByItsMarksAndNothingElse)
{
    // Used as a location's name, these twenty numbers make a scenario line look like a map row as
    // well. The two marks then disagree, and the expected kind is Unknown.
    std::string numbers20;
    for (int k = 0; k < 20; ++k)
        numbers20 += std::to_string(k) + " ";
    // Seven letters, one ESC byte and eight letters make 1 control byte in 16, which is enough for
    // Binary. The case with one more letter has 1 in 17 and is not, so the pair pins the limit.
    const std::string sixteenBytes = "abcdefg\x1b" "hijklmno";
    // Several cases stand in pairs on either side of a limit: a row of 20 numbers marks a map and
    // one of 19 does not, and a unit type followed by six or two numbers marks a deploy file but
    // four do not. Literals with a NUL inside are given their length, because std::string would
    // otherwise end at the first NUL. Reasons count bytes from 1: in "29\tRi\0dge" the NUL has
    // index 5 and is reported as byte 6.
    const Case cases[] = {
        {"a map", MapBytes(45, 75), Kind::kMap, "line 9 is a row of 75 numbers"},
        {"a map whose first row is short", MapBytes(2, 20), Kind::kMap, "line 9 is a row of 20 numbers"},
        // Rows of a few numbers could be anything's: read as the game reads them.
        {"a map of short rows", FixtureBytes("map_worked_example.txt"), Kind::kUnknown,
         "it has no mark of a map, scenario or deploy file"},
        {"a row of 19 numbers", MapBytes(1, 19), Kind::kUnknown, "it has no mark of a map, scenario or deploy file"},
        {"the default scenario", FixtureBytes("scenario_defaults.txt"), Kind::kScenario,
         "line 1 begins with \"29\" and a tab"},
        {"a scenario of its first line alone", "29\tRidge\r\n", Kind::kScenario, "line 1 begins with \"29\" and a tab"},
        {"a scenario whose first line lost its 29", ScenarioBytes("Ridge"), Kind::kScenario,
         "lines 27 to 29 are \"15\", \"10\" and \"1800\""},
        // A victory location named like a deploy header is a scenario's line 12.
        {"a scenario naming a location BEGIN-DEPLOY", ScenarioBytes("29\tRidge", "BEGIN-DEPLOY US\t\t\t1\t2\t3"),
         Kind::kScenario, "line 1 begins with \"29\" and a tab"},
        {"a scenario with a location named by 20 numbers", ScenarioBytes("29\tRidge", numbers20 + "\t\t\t1\t2\t3"),
         Kind::kUnknown, "it has the marks of a scenario file and a map file"},
        {"the default deploy file", FixtureBytes("deploy_defaults.txt"), Kind::kDeploy,
         "line 1 begins with \"BEGIN-DEPLOY\""},
        {"a deploy file of units in NO sections", "\r\nRIFLE           3 10   4 10   5 11\r\n", Kind::kDeploy,
         "line 2 is a unit line of a deploy file"},
        {"a hypothetical unit line", "ANTITANK_GUN    12 9\r\n", Kind::kDeploy, "line 1 is a unit line of a deploy file"},
        {"a unit type with 4 numbers", "RIFLE           3 10   4 10\r\n", Kind::kUnknown,
         "it has no mark of a map, scenario or deploy file"},
        {"END-DEPLOY first", "END-DEPLOY\r\n", Kind::kDeploy, "line 1 is \"END-DEPLOY\""},
        {"a deploy file of one empty line", "\r\n", Kind::kUnknown, "it has no mark of a map, scenario or deploy file"},
        {"an empty file", "", Kind::kUnknown, "it is empty"},
        {"a line of text", "hello world\n", Kind::kUnknown, "it has no mark of a map, scenario or deploy file"},
        {"lone CRs", "29 lines\r75\r3\r\r\r1 2 3\r", Kind::kUnknown, "it has no mark of a map, scenario or deploy file"},
        {"Windows-1252 letters", "29\tSc\xe9nario \xff\x80\x81\r\n", Kind::kScenario, "line 1 begins with \"29\" and a tab"},
        {"a NUL byte", std::string("29\tRi\0dge\r\n", 11), Kind::kBinary, "byte 6 is a NUL"},
        {"a PNG picture", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), Kind::kBinary, "byte 9 is a NUL"},
        {"UTF-16 text", std::string("B\0E\0G\0", 6), Kind::kBinary, "byte 2 is a NUL"},
        {"one control byte in 16", sixteenBytes, Kind::kBinary, "1 of its first 16 bytes are control characters"},
        {"fewer control bytes", sixteenBytes + "m", Kind::kUnknown, "it has no mark of a map, scenario or deploy file"},
        {"tabs, CRs and form feeds are text", "a\tb\r\n\f\tc\r\n\f", Kind::kUnknown,
         "it has no mark of a map, scenario or deploy file"},
        // Only the first bytes are looked at.
        {"a NUL past the bytes looked at", std::string(ZFileKind::kBytesLooked, 'x') + '\0', Kind::kUnknown,
         "it has no mark of a map, scenario or deploy file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ZFileKind found = ZFileKind::Recognise(c.bytes);
        // Comparing names makes a failure readable, and the std::string on one side makes this a
        // comparison of text, not of addresses.
        EXPECT_EQ(ZFileKind::Name(found.m_kind), std::string(ZFileKind::Name(c.kind)));
        EXPECT_EQ(found.m_strReason, c.reason);
    }
}

TEST(FileKind, SaysWhatAFileLooksLike)
{
    // The argument is the kind that was wanted; the kind found comes first in the sentence.
    EXPECT_EQ(ZFileKind::Recognise("BEGIN-DEPLOY US 50\r\n").LooksLike(Kind::kScenario),
              "looks like a deploy file, not a scenario file");
    // The count and character form gives one NUL byte. A plain "\0" literal would convert to an
    // empty string, which is recognised as empty and not as binary.
    EXPECT_EQ(ZFileKind::Recognise(std::string(1, '\0')).LooksLike(Kind::kMap), "looks like a binary file, not a map file");
}
