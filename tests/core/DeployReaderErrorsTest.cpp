/*
 * Feeds the deploy reader a table of inputs it must refuse and checks what it says about each one.
 * Rows() pairs the bytes of an input with the message expected for it, and the single test sends
 * the bytes through ReadBytes and compares status, message and notes. Most inputs are put together
 * from the three-line and five-line blocks of DeployTestSupport.h, so the line numbers in the
 * messages follow from the lengths of those blocks. A change to the length of a block moves these
 * numbers.
 */
#include "DeployTestSupport.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// One refused input. The name only labels a failure, while the other two fields decide whether the
// row passes.
struct Row {
    const char* name;
    // Held as std::string because its length is stored apart from its content: the UTF-16 row has
    // NUL bytes that would cut a C string short.
    std::string bytes;
    // Compared as a whole, so line number, quoted text and punctuation must all agree with the
    // reader.
    std::string message;
};

// Flattens the parts into one list and ends each line with CR LF, the last one too. A row whose
// file ends too early therefore still ends with a complete line.
std::string File(std::initializer_list<std::vector<std::string>> parts)
{
    return CrLfFile(Join(parts));
}

const std::vector<std::string> kUsGe = Join({kUs, kGe});
const std::vector<std::string> kUsHypo = {"BEGIN-DEPLOY US-HYPOTHETICAL", "END-DEPLOY", ""};
// The tail of the message for a unit line that no section can take, as when a GERMAN header stands
// before it and a US header after it: those two are then GERMAN SIDE 0 and AMERICAN SIDE 1, with
// nothing between them.
const std::string kOrder = "(AMERICAN SIDE 0, GERMAN SIDE 0, AMERICAN SIDE 1 and GERMAN SIDE 1 stand in this order)";

// Builds the table in groups: inputs that are no deploy file, bad headers, bad unit lines, too
// many units, and sections out of order or not closed.
std::vector<Row> Rows()
{
    // A deploy file saved as UTF-16, and the start of a PNG picture.
    std::string utf16;
    for (const char c : std::string("BEGIN-DEPLOY US 50\r\n"))
        utf16 += std::string(1, c) + '\0';
    // The length 16 is given because the literal contains NUL bytes, at which the constructor
    // without a length would stop. The first line ends at the CR LF before them, so the expected
    // message quotes that line and does not complain of a NUL.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    return {
        // Not a deploy file at all.
        {"a map file", FixtureBytes("map_worked_example.txt"),
         "This is not a deploy file. Line 1: \"Map101 test map\" is not a line of a deploy file (a section header, "
         "a unit line, END-DEPLOY or an empty line)."},
        {"empty file", "", "This is not a deploy file. Line 1: the file is empty."},
        {"UTF-16 text", utf16, "This is not a deploy file. Line 1: a NUL byte: a deploy file is plain text."},
        {"a picture", png,
         "This is not a deploy file. Line 1: \"\x89PNG\" is not a line of a deploy file (a section header, a unit "
         "line, END-DEPLOY or an empty line)."},
        {"a line longer than any", File({kUs, {std::string(300, 'A')}}), "Line 4: longer than any line of a deploy file."},
        {"a line too short for a unit", File({kUs, {"RIFLE"}}),
         "Line 4: \"RIFLE\" is not a line of a deploy file (a section header, a unit line, END-DEPLOY or an empty line)."},
        // Headers.
        {"unknown title", File({kUs, {"BEGIN-DEPLOY FRENCH 50"}}),
         "Line 4: unknown section title in \"BEGIN-DEPLOY FRENCH 50\"; the titles are \"BEGIN-DEPLOY US\", "
         "\"BEGIN-DEPLOY GERMAN\", \"BEGIN-DEPLOY US-HYPOTHETICAL\" and \"BEGIN-DEPLOY GERMAN-HYPOTHETICAL\"."},
        {"a title that only begins like one", File({{"BEGIN-DEPLOY USA 50"}}),
         "Line 1: unknown section title in \"BEGIN-DEPLOY USA 50\"; the titles are \"BEGIN-DEPLOY US\", "
         "\"BEGIN-DEPLOY GERMAN\", \"BEGIN-DEPLOY US-HYPOTHETICAL\" and \"BEGIN-DEPLOY GERMAN-HYPOTHETICAL\"."},
        {"a value of 3 digits", File({{"BEGIN-DEPLOY US 100"}}),
         "Line 1: the value after \"BEGIN-DEPLOY US\" is a number of at most 2 digits, not \"100\"."},
        {"a value that is no number", File({kUs, {"BEGIN-DEPLOY GERMAN x5"}}),
         "Line 4: the value after \"BEGIN-DEPLOY GERMAN\" is a number of at most 2 digits, not \"x5\"."},
        {"a hypothetical header with a value", File({kUsGe, {"BEGIN-DEPLOY US-HYPOTHETICAL 50"}}),
         "Line 7: \"BEGIN-DEPLOY US-HYPOTHETICAL\" takes no value, but \"50\" follows it."},
        // Unit lines.
        {"too few positions", File({{"BEGIN-DEPLOY US 50", kRifle + "3 10   4 10"}}),
         "Line 2: too few positions: a unit line of a unit section has a 16-character unit type, then 3 positions "
         "(a column and a row each); after \"RIFLE           \" come 4 numbers."},
        {"too many hypothetical positions", File({kUsGe, {"BEGIN-DEPLOY US-HYPOTHETICAL", kRifle + "1 1   2 2"}}),
         "Line 8: too many positions: a unit line of a hypothetical section has a 16-character unit type, then 1 "
         "position (a column and a row each); after \"RIFLE           \" come 4 numbers."},
        {"too few positions without a header", File({{kRifle + "3"}}),
         "Line 1: too few positions: a unit line has a 16-character unit type, then 3 positions in a unit section or "
         "1 in a hypothetical section (a column and a row each); after \"RIFLE           \" come 1 number."},
        {"column 25", File({{"BEGIN-DEPLOY US 50", kRifle + "3 10   4 10   25 11"}}),
         "Line 2: position 3 has column \"25\": a column is 0 to 24, or \"-2\" for a position not placed."},
        {"row 15", File({kUsGe, {"BEGIN-DEPLOY US-HYPOTHETICAL", kRifle + "12 15"}}),
         "Line 8: position 1 has row \"15\": a row is 0 to 14, or \"-2\" for a position not placed."},
        {"a negative column", File({{"BEGIN-DEPLOY US 50", kRifle + "-1 0   0 0   0 0"}}),
         "Line 2: position 1 has column \"-1\": a column is 0 to 24, or \"-2\" for a position not placed."},
        {"half a position placed", File({{"BEGIN-DEPLOY US 50", kRifle + "0 0   -2 5   0 0"}}),
         "Line 2: position 2 has column \"-2\" and row \"5\": a position not placed has \"-2\" for both."},
        {"a position that is no number", File({{"BEGIN-DEPLOY US 50", kRifle + "3 x   0 0   0 0"}}),
         "Line 2: \"x\" is not a position number: a column is 0 to 24, a row 0 to 14, and \"-2\" \"-2\" marks a "
         "position not placed."},
        // More than 30 units.
        {"31 units under one header", File({Block("BEGIN-DEPLOY US 50", 31)}),
         "Line 32: more than 30 units in the section begun at line 1."},
        {"31 hypothetical units without a header", File({kUsGe, std::vector<std::string>(31, kRifle + "1 1")}),
         "Line 37: more than 30 units in AMERICAN HYPOTHETICAL."},
        {"61 units where two sections can take them", File({kUsGe, Units(61), kHypoTail}),
         "Line 67: unit 61 without a section header here: the sections without a header that can stand here hold 60."},
        {"121 units and no header", File({Units(121), kHypoTail}),
         "Line 121: unit 121 without a section header here: the sections without a header that can stand here hold "
         "120."},
        // Sections out of order or not closed.
        {"units where no section is left", File({kGe, Units(1), kUs, kHypoTail}),
         "Line 4: this unit line has no section header, and no section without a header can stand here " + kOrder + "."},
        {"a third US header", File({kUsGe, kUs, kUs}),
         "Line 10: \"BEGIN-DEPLOY US 50\" has no section left: AMERICAN SIDE 0, GERMAN SIDE 0, AMERICAN SIDE 1 and "
         "GERMAN SIDE 1 stand in this order, each once at most."},
        {"a header before END-DEPLOY", File({{"BEGIN-DEPLOY US 50", UnitLine(0), "BEGIN-DEPLOY GERMAN 50"}}),
         "Line 3: a section header before END-DEPLOY closed the section begun at line 1."},
        {"an empty line inside a section", File({{"BEGIN-DEPLOY US 50", ""}}),
         "Line 2: an empty line inside the section begun at line 1, before its END-DEPLOY."},
        {"no empty line after END-DEPLOY", File({{"BEGIN-DEPLOY US 50", "END-DEPLOY", "BEGIN-DEPLOY GERMAN 50"}}),
         "Line 3: an empty line must follow the END-DEPLOY of line 2."},
        {"END-DEPLOY alone", File({{"END-DEPLOY"}}), "Line 1: END-DEPLOY without a section header before it."},
        {"no empty line between the hypothetical sections", File({kUsGe, {"BEGIN-DEPLOY GERMAN-HYPOTHETICAL"}}),
         "Line 7: an empty line must come between the AMERICAN HYPOTHETICAL and the GERMAN HYPOTHETICAL sections."},
        {"a unit section among the hypothetical ones", File({kUsGe, kUsHypo, {"BEGIN-DEPLOY US 50"}}),
         "Line 10: \"BEGIN-DEPLOY US 50\" stands out of order: AMERICAN SIDE 0, GERMAN SIDE 0, AMERICAN SIDE 1, "
         "GERMAN SIDE 1, AMERICAN HYPOTHETICAL, an empty line, then GERMAN HYPOTHETICAL."},
        {"a unit line among the hypothetical ones", File({kUsGe, kUsHypo, {UnitLine(0)}}),
         "Line 10: a unit line with 3 positions after the hypothetical sections have begun: the unit sections come "
         "first."},
        {"a line after the last section", File({kUsGe, kHypoTail, {"", kRifle + "1 1"}}),
         "Line 13: nothing but empty lines may follow the GERMAN HYPOTHETICAL section."},
        {"the file ends before the hypothetical sections", File({kUsGe}),
         "Line 6: the file ends here, before the empty line that follows the AMERICAN HYPOTHETICAL section."},
        {"the file ends inside a section", File({kUsGe, {"BEGIN-DEPLOY US-HYPOTHETICAL", kRifle + "1 1"}}),
         "Line 8: the file ends inside the section begun at line 7, before its END-DEPLOY."},
    };
}
} // namespace

// One loop covers the whole table; the checks are EXPECTs, so a row that fails does not keep the
// later ones from running.
TEST(DeployReader, RefusesBadFilesNamingTheLine)
{
    for (const Row& row : Rows()) {
        // Adds the row's name to a failure, since the line of the check is the same for every row.
        SCOPED_TRACE(row.name);
        const ZDeployReadResult result = ReadBytes(row.bytes);
        EXPECT_EQ(result.m_status, ZDeployReadResult::Status::kRefused);
        EXPECT_EQ(result.m_strMessage, row.message);
        // A refused file reports through its message alone; notes belong to files that were
        // accepted.
        EXPECT_TRUE(result.m_notes.empty());
    }
}
