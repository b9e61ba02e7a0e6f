/*
 * Checks the text that WriteScenarioFile produces, once as a whole against a fixture and then line
 * by line. Name, number and map are passed as arguments, while zones and victory locations come
 * from the document. The tests rely on a fixed layout of 29 lines: three header lines, zone z at
 * index 3+z, victory location v at index 11+v, and "1800" last. Each case starts from a fresh
 * default document, so no edit carries over to the next row.
 */
#include "scenario/core/ScenarioWriter.h"

#include "CoreTestSupport.h"
#include "doc/ZovraneDoc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
std::unique_ptr<CZovraneDoc> DefaultDoc()
{
    auto doc = std::make_unique<CZovraneDoc>();
    doc->ApplyScenarioDefaults();
    return doc;
}

// The file's lines, without their CR LF.
std::vector<std::string> Lines(const std::string& bytes)
{
    // This check does not stop the test; it reports a missing final CR LF, which the split lines
    // would no longer show.
    EXPECT_TRUE(bytes.empty() || bytes.ends_with("\r\n")) << "every line ends with CR LF";
    return CrLfLines(bytes);
}

std::vector<std::string> Write(const CZovraneDoc& doc, std::string_view name = "Empty Name",
                               std::string_view number = "999", std::string_view map = "Map???")
{
    return Lines(WriteScenarioFile(doc, name, number, map));
}
} // namespace

TEST(ScenarioWriter, DefaultsGiveTheWorkedExampleByteForByte)
{
    auto doc = DefaultDoc();
    const std::string expected = FixtureBytes("scenario_defaults.txt");
    // Without this, an empty fixture would match an empty result and the comparison would prove
    // nothing.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(WriteScenarioFile(*doc, "Empty Name", "999", "Map???"), expected);
}

TEST(ScenarioWriter, ZoneLines)
{
    struct Row {
        const char* name;
        const char* t[4]; // first row, first column, second row, second column
        std::string line;
    };
    // The document holds row before column, but the line has column before row: "0", "8", "14",
    // "12" becomes 8, 0, 12, 14 and a closing 1. Only a first text of "-1" marks the zone as
    // unset, and then the column text stands alone; empty texts still count as set.
    const std::vector<Row> rows = {
        {"default US 1", {"0", "8", "14", "12"}, "8\t0\t12\t14\t1"},
        {"unset", {"-1", "-1", "-1", "-1"}, "-1"},
        {"unset writes its column text alone", {"-1", "4", "2", "3"}, "4"},
        {"between the two corner clicks", {"3", "5", "", ""}, "5\t3\t\t\t1"},
        {"captured bottom-right first", {"14", "12", "0", "8"}, "12\t14\t8\t0\t1"},
        {"empty texts count as set", {"", "", "", ""}, "\t\t\t\t1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto doc = DefaultDoc();
        for (int t = 0; t < 4; ++t)
            doc->m_zoneText[6][t] = row.t[t];
        const std::vector<std::string> lines = Write(*doc);
        // The fatal form is needed because indexing a shorter vector below would be undefined
        // behaviour.
        ASSERT_EQ(lines.size(), 29u);
        EXPECT_EQ(lines[9], row.line); // GE 3 is file line 10
    }
}

TEST(ScenarioWriter, VictoryLines)
{
    struct Row {
        const char* name;
        const char* col;
        const char* row;
        const char* points;
        std::string line;
    };
    const std::vector<Row> rows = {
        {"Church", "10", "5", "20", "Church\t\t\t10\t5\t20"},
        {"", "3", "2", "50", "\t\t\t3\t2\t50"},
        {"Two Bridges", "24", "14", "100", "Two Bridges\t\t\t24\t14\t100"},
        {"None", "0", "0", "0", "None\t\t\t0\t0\t0"},
    };
    for (const Row& row : rows) {
        // The expected line labels the case, as one of the names is empty.
        SCOPED_TRACE(row.line);
        auto doc = DefaultDoc();
        VictoryLocation& loc = doc->m_victory[14];
        loc.name = row.name;
        loc.colText = row.col;
        loc.rowText = row.row;
        loc.pointsText = row.points;
        const std::vector<std::string> lines = Write(*doc);
        ASSERT_EQ(lines.size(), 29u);
        EXPECT_EQ(lines[25], row.line);
        // The entry before the edited one must keep its defaults, which catches a value written to
        // the wrong line.
        EXPECT_EQ(lines[24], "None\t\t\t0\t0\t0");
    }
}

TEST(ScenarioWriter, NameNumberAndMapAreCutToTheGameFields)
{
    struct Row {
        std::string name, number, map;
        std::string line1, line2, line3;
    };
    // The limits are 27 characters for the name, 3 for the number and 6 for the map. The third row
    // fits them exactly and the last exceeds all three, so "12345" becomes "123" and "Map1234.map"
    // becomes "Map123".
    const std::vector<Row> rows = {
        {"", "", "", "29\t", "", ""},
        {"Battle of the Bulge", "12", "Map101", "29\tBattle of the Bulge", "12", "Map101"},
        {std::string(27, 'n'), "123", "Map???", "29\t" + std::string(27, 'n'), "123", "Map???"},
        {std::string(30, 'n'), "12345", "Map1234.map", "29\t" + std::string(27, 'n'), "123", "Map123"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto doc = DefaultDoc();
        const std::vector<std::string> lines = Write(*doc, row.name, row.number, row.map);
        ASSERT_EQ(lines.size(), 29u);
        EXPECT_EQ(lines[0], row.line1);
        EXPECT_EQ(lines[1], row.line2);
        EXPECT_EQ(lines[2], row.line3);
    }
}

// Names come from the user and from files (a name read from a file may hold
// a lone CR): whatever the record and the fields hold, no field breaks its
// line or splits into two fields.
TEST(ScenarioWriter, LineBreaksAndTabsInsideFieldsBecomeBlanks)
{
    struct Row {
        const char* inside;
        std::string line1, line2, zone, victory;
    };
    // Each character is replaced by one blank, so CR LF gives two. Field widths still apply: the
    // number "1", CR, LF, "2" keeps three characters and ends as "1" with two blanks, and the zone
    // column loses its 7.
    const std::vector<Row> rows = {
        {"\n", "29\tName a b", "1 2", " 7\t5\t-1\t-1\t1", "Hill a b\t\t\t1 \t 2\t3 "},
        {"\r", "29\tName a b", "1 2", " 7\t5\t-1\t-1\t1", "Hill a b\t\t\t1 \t 2\t3 "},
        {"\t", "29\tName a b", "1 2", " 7\t5\t-1\t-1\t1", "Hill a b\t\t\t1 \t 2\t3 "},
        {"\r\n", "29\tName a  b", "1  ", "  \t5\t-1\t-1\t1", "Hill a  b\t\t\t1 \t  \t3  "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.inside));
        const std::string x = row.inside;
        auto doc = DefaultDoc();
        // The first text must differ from "-1", or the writer would put out the column text alone
        // and the other fields would go unchecked.
        doc->m_zoneText[1][0] = "5";
        doc->m_zoneText[1][1] = x + "7";
        VictoryLocation& loc = doc->m_victory[3];
        loc.name = "Hill a" + x + "b";
        loc.colText = "1" + x;
        loc.rowText = x + "2";
        loc.pointsText = "3" + x;
        const std::vector<std::string> lines = Write(*doc, "Name a" + x + "b", "1" + x + "2", "a" + x + "b");
        ASSERT_EQ(lines.size(), 29u);
        EXPECT_EQ(lines[0], row.line1);
        EXPECT_EQ(lines[1], row.line2);
        // The first 8 characters are "29", the tab and "Name ", so the rest is also the expected
        // map text.
        EXPECT_EQ(lines[2], std::string(row.line1).substr(8));
        EXPECT_EQ(lines[4], row.zone);
        EXPECT_EQ(lines[14], row.victory);
        EXPECT_EQ(lines[28], "1800");
    }
}
