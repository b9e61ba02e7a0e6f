/*
 * Checks how the text of a scenario file becomes the state of a document. Bytes go through
 * ReadScenarioFile or, from disk, LoadScenarioFile; ApplyScenarioFile then puts the result into
 * the document and returns a message if the file's map is not the one loaded. Tests prepare the
 * document first, because the outcome also depends on its loaded map and zone switches. Many cases
 * replace lines of the worked example and then look at texts, rectangles, flags and counts. Others
 * send a record through the writer and back, or compare two documents by their Readback.
 */
#include "scenario/core/ScenarioReader.h"

#include "CoreTestSupport.h"
#include "../support/ScenarioFileLines.h"
#include "doc/ZStringLineSource.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/ScenarioWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace ZGeometry;

namespace {
// The line of an empty victory location: the name, two empty pieces, then column, row and points.
const std::string kNone = "None\t\t\t0\t0\t0";

// A document after start-up: record defaults, "Map???" loaded.
std::unique_ptr<CZovraneDoc> StartedDoc()
{
    auto doc = std::make_unique<CZovraneDoc>();
    doc->ApplyScenarioDefaults();
    return doc;
}

// Reads bytes and applies them to doc, as Open does; the message the read
// gives, empty for none.
std::string Read(CZovraneDoc& doc, const std::string& bytes)
{
    ZStringLineSource source(bytes);
    return ApplyScenarioFile(doc, ReadScenarioFile(source));
}

// Reads the worked example with one line replaced (index 0 = file line 1).
std::unique_ptr<CZovraneDoc> ReadWithLine(int index, const std::string& line)
{
    // Indexes 0 to 2 are name, number and map, 3 to 6 the zones US 1 to 4, 7 to 10 the zones GE 1
    // to 4, and 11 to 25 the fifteen victory locations. So zone z is at 3 + z and location v at 11
    // + v.
    std::vector<std::string> lines = DefaultLines();
    lines[index] = line;
    auto doc = StartedDoc();
    Read(*doc, CrLfFile(lines));
    return doc;
}

// What a read put into the document: the record as the writer writes it,
// the zones switched on and the texts the form's fields show.
std::string Readback(const CZovraneDoc& doc)
{
    // Going through the writer makes one string comparison cover the whole written record. The
    // switches and field texts are added because the record alone would not show a difference in
    // them.
    std::string text =
        WriteScenarioFile(doc, doc.m_strScenarioName, doc.m_szScenarioNumber.View(), doc.m_szScenarioMap.View());
    for (bool on : doc.m_zoneOn)
        text += on ? '1' : '0';
    return text + "|" + doc.m_strNameText + "|" + doc.m_strNumberText + "|" + doc.m_strMapNameText;
}

} // namespace

TEST(ScenarioReader, WorkedExampleReadsBackWithWhatTheFormShows)
{
    auto doc = StartedDoc();
    // All switches start on, so the switches found off below must have been turned off by the
    // read.
    doc->m_zoneOn = {true, true, true, true, true, true, true, true};
    const ZScenarioReadResult result = LoadScenarioFile(FixturePath("scenario_defaults.txt"));
    ASSERT_EQ(result.m_outcome, ZReadOutcome::kRead);
    EXPECT_EQ(ApplyScenarioFile(*doc, result), "") << "the map names agree";

    EXPECT_EQ(doc->m_strScenarioName, "Empty Name");
    EXPECT_EQ(doc->m_szScenarioNumber, "999");
    EXPECT_EQ(doc->m_szScenarioMap, "Map???");
    ExpectDefaultZoneTexts(*doc);
    EXPECT_EQ(doc->m_zoneRect[0], (ZRect{480, 0, 780, 900}));
    EXPECT_EQ(doc->m_zoneRect[4], (ZRect{0, 0, 300, 900}));
    for (int z : {1, 2, 3, 5, 6, 7})
        EXPECT_EQ(doc->m_zoneRect[z], ZRect{}) << z;
    ExpectEmptyVictories(*doc);
    for (const FlagCell& flag : doc->m_flagCells)
        ASSERT_EQ(flag.hasFlag, 0);
    EXPECT_EQ(doc->m_nFlagsLeft, 15);
    EXPECT_EQ(doc->m_nFlagsPlaced, 0);
    EXPECT_EQ(doc->m_scenarioLines[25], kNone + "\n");

    // The fields show the name, the number and the matching map; US 2 and
    // GE 2 unset switch off zones 2 to 4 of both sides; the counts.
    EXPECT_EQ(doc->m_strNameText, "Empty Name");
    EXPECT_EQ(doc->m_strNumberText, "999");
    EXPECT_EQ(doc->m_strMapNameText, "Map???");
    EXPECT_EQ(doc->m_zoneOn, kDefaultZoneSwitches);
    EXPECT_EQ(doc->m_szFlagsLeft, "15");
    EXPECT_EQ(doc->m_szFlagsPlaced, "0");
}

TEST(ScenarioReader, MapNotLoadedInTheViewGivesTheMismatchMessage)
{
    auto doc = StartedDoc();
    // The loaded map is what the file's map name is compared with. The field text is set as well,
    // to show that a mismatch leaves it alone.
    doc->m_szMapLoaded = "Map101";
    doc->m_strMapNameText = "Map101";
    EXPECT_EQ(Read(*doc, FixtureBytes("scenario_defaults.txt")),
              "You have : Map101 loaded in the Map View.\n"
              "Please load Map file : Map??? , to reflect the Senario information correctly.");
    EXPECT_EQ(doc->m_strMapNameText, "Map101") << "the map name field keeps the map loaded";
    EXPECT_EQ(doc->m_zoneRect[0], (ZRect{480, 0, 780, 900})); // reading went on
}

TEST(ScenarioReader, MismatchMessageQuotesTheWindows1252NamesInUtf8)
{
    auto doc = StartedDoc();
    // The literal is split because a hex escape takes every hex digit that follows: "\x962" would
    // be one escape, not the byte 0x96 and a "2".
    doc->m_szMapLoaded = "For\xEAt\x96" "2"; // "Forêt–2"
    std::vector<std::string> lines = DefaultLines();
    lines[2] = "Carr\xE9"; // "Carré"
    // The conversion cannot just copy byte values into code points: 0x96 is U+2013 in
    // Windows-1252, which is E2 80 93 in UTF-8.
    EXPECT_EQ(Read(*doc, CrLfFile(lines)),
              "You have : For\xC3\xAAt\xE2\x80\x93" "2 loaded in the Map View.\n"
              "Please load Map file : Carr\xC3\xA9 , to reflect the Senario information correctly.");
}

TEST(ScenarioReader, NameNumberAndMapLines)
{
    struct Row {
        const char* name;
        int index;
        std::string line;
        std::string value;
    };
    // The name line is split at tabs alone and the other two at blanks as well; the last non-empty
    // piece wins. So "29\tA\tB\t" gives "B", and "29\t" has no piece but "29" itself.
    const std::vector<Row> rows = {
        {"empty name reads back as 29", 0, "29\t", "29"},
        {"name with blanks reads whole", 0, "29\tBattle of the Bulge", "Battle of the Bulge"},
        {"last tab-separated piece", 0, "29\tA\tB\t", "B"},
        {"empty line keeps the empty name", 0, "", ""},
        {"number: last blank-separated word", 1, "1 2", "2"},
        {"number cut to 3", 1, "12345", "123"},
        {"number line without a piece", 1, " \t", ""},
        {"map: last blank-separated word", 2, "Map 01", "01"},
        {"map cut to 6", 2, "Map12345", "Map123"},
        {"map line without a piece", 2, "", "None"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto doc = ReadWithLine(row.index, row.line);
        if (row.index == 0) {
            EXPECT_EQ(doc->m_strScenarioName, row.value);
            EXPECT_EQ(doc->m_strNameText, row.value);
        } else if (row.index == 1) {
            EXPECT_EQ(doc->m_szScenarioNumber, row.value);
            EXPECT_EQ(doc->m_strNumberText, row.value);
        } else {
            EXPECT_EQ(doc->m_szScenarioMap, row.value);
        }
    }
}

TEST(ScenarioReader, ZoneLinesOfUs2)
{
    struct Row {
        const char* name;
        std::string line;
        bool set; // US 2 switched on
        std::vector<std::string> texts;
    };
    const std::vector<std::string> unset(4, "-1");
    // The file gives column, row, column, row, while the texts are held as row, column, row,
    // column: "8, 0, 12, 14" becomes "0, 8, 14, 12". A zone is unset when the text before the
    // first tab is exactly "-1". Copying is a separate step that skips empty pieces, so "\t-1\t3"
    // counts as set but its first piece still stops the copy, and in "5\t3\t\t\t1" the 1 becomes
    // the third piece, the second column.
    const std::vector<Row> rows = {
        {"set", "8\t0\t12\t14\t1", true, {"0", "8", "14", "12"}},
        {"unset", "-1", false, unset},
        {"unset with more pieces", "-1\t5\t6", false, unset},
        {"empty line is set but copies nothing", "", true, unset},
        {"leading tab is set, first piece -1 copies nothing", "\t-1\t3", true, unset},
        {"-1 and a blank is set", "-1 5\t3", true, {"3", "-1", "-1", "-1"}},
        {"-10 is set, pieces cut to two characters", "-10\t2\t3\t4\t1", true, {"2", "-1", "4", "3"}},
        {"saved between the corner clicks", "5\t3\t\t\t1", true, {"3", "5", "-1", "1"}},
        {"fewer than four pieces", "5\t3", true, {"3", "5", "-1", "-1"}},
        {"long pieces are cut", "123\t456\t7\t8", true, {"45", "12", "8", "7"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto doc = StartedDoc();
        // US 2 to 4 start on because a set US 2 leaves the next two as they were; started off,
        // they could not show the difference between the two cases.
        doc->m_zoneOn = {true, true, true, true, true, false, false, false};
        std::vector<std::string> lines = DefaultLines();
        lines[4] = row.line;
        Read(*doc, CrLfFile(lines));
        EXPECT_EQ(doc->m_zoneOn[1], row.set);
        EXPECT_EQ(ZoneTexts(*doc, 1), row.texts);
        // An unset US 2 switches off US 3 and 4; a set one leaves them.
        EXPECT_EQ(doc->m_zoneOn[2], row.set);
        EXPECT_EQ(doc->m_zoneOn[3], row.set);
    }
}

TEST(ScenarioReader, Us2UnsetButUs3SetKeepsUs3)
{
    std::vector<std::string> lines = DefaultLines();
    lines[5] = "2\t1\t6\t9\t1"; // US 3: columns 2..6, rows 1..9
    lines[9] = "0\t0\t1\t1\t1"; // GE 3 set while GE 2 is unset
    auto doc = StartedDoc();
    Read(*doc, CrLfFile(lines));
    // The unset US 2 turns off US 2 to 4, yet US 3 ends up on, so its own set line must be applied
    // after that. GE 2 and GE 3 behave the same way.
    EXPECT_EQ(doc->m_zoneOn, (ZZoneSwitches{true, false, true, false, true, false, true, false}));
    EXPECT_EQ(ZoneTexts(*doc, 2), (std::vector<std::string>{"1", "2", "9", "6"}));
    // A cell is 60 units wide and high, and the right and bottom edges lie past the last cell:
    // columns 2 to 6 give 120 and 7 * 60 = 420, rows 1 to 9 give 60 and 10 * 60 = 600.
    EXPECT_EQ(doc->m_zoneRect[2], (ZRect{120, 60, 420, 600}));
    EXPECT_EQ(doc->m_zoneRect[6], (ZRect{0, 0, 120, 120}));
}

TEST(ScenarioReader, VictoryLines)
{
    struct Row {
        const char* name;
        std::string line;
        const char* fields[4]; // name, column, row, points
    };
    // Empty pieces between tabs are skipped, so the fields are filled by position among the pieces
    // that remain. Without a name, "3" becomes the name, "2" the column and "50" the row, and the
    // points keep their reset "0". The fields hold 25, 2, 2 and 3 characters.
    const std::vector<Row> rows = {
        {"full", "Church\t\t\t10\t5\t20", {"Church", "10", "5", "20"}},
        {"empty name shifts the fields", "\t\t\t3\t2\t50", {"3", "2", "50", "0"}},
        {"empty line keeps the reset values", "", {"None", "0", "0", "0"}},
        {"name alone", "Church", {"Church", "0", "0", "0"}},
        {"name with blanks", "Two Bridges\t\t\t1\t2\t3", {"Two Bridges", "1", "2", "3"}},
        {"further pieces ignored", "X\t1\t2\t100\t9", {"X", "1", "2", "100"}},
        {"long pieces cut", std::string(30, 'n') + "\t123\t456\t7890", {"nnnnnnnnnnnnnnnnnnnnnnnnn" /* 25 */, "12", "45", "789"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Location 7 lies in the middle of the list, so the check of location 6 below would notice
        // a line stored one place too early.
        auto doc = ReadWithLine(11 + 7, row.line);
        const VictoryLocation& loc = doc->m_victory[7];
        EXPECT_EQ(loc.name, row.fields[0]);
        EXPECT_EQ(loc.colText, row.fields[1]);
        EXPECT_EQ(loc.rowText, row.fields[2]);
        EXPECT_EQ(loc.pointsText, row.fields[3]);
        EXPECT_EQ(doc->m_victory[6].name, "None");
    }
}

TEST(ScenarioReader, FlagsAndCounts)
{
    struct Row {
        const char* name;
        std::vector<std::string> victoryLines; // for locations 0, 1, ...
        std::vector<int> flagCells;
        int left;
    };
    // A cell's index is row * 25 + column on a grid of 25 columns and 15 rows, so column 25 and
    // row 15 are the first ones outside. The placed count reaches up to the last location in use,
    // whether or not those before it carry a flag: with A, an empty location and B it is 3,
    // leaving 12.
    const std::vector<Row> rows = {
        // A location worth no points has no flag, but it is placed all the
        // same: the next flag placed must not take its place in the file.
        {"no points: no flag, one count", {"A\t\t\t10\t5\t0"}, {}, 14},
        {"row 0 column 0 with points: cell 0", {"A\t\t\t0\t0\t5"}, {0}, 14},
        {"column first, then row", {"A\t\t\t10\t5\t20"}, {5 * 25 + 10}, 14},
        {"off the grid: counted, no flag", {"A\t\t\t25\t0\t5", "B\t\t\t0\t15\t5", "C\t\t\t-1\t0\t5"}, {}, 12},
        {"same cell twice: one mark, two counts", {"A\t\t\t3\t4\t5", "B\t\t\t3\t4\t7"}, {4 * 25 + 3}, 13},
        {"non-numeric points", {"A\t\t\t3\t4\tlots"}, {}, 14},
        {"one worth points after one worth none",
         {"Church\t\t\t10\t5\t20", "Mill\t\t\t4\t4\t0", "Farm\t\t\t3\t2\t100"},
         {2 * 25 + 3, 5 * 25 + 10},
         12},
        {"an empty location between two: counted, no flag",
         {"A\t\t\t3\t4\t5", "None\t\t\t0\t0\t0", "B\t\t\t5\t6\t7"},
         {4 * 25 + 3, 6 * 25 + 5},
         12},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> lines = DefaultLines();
        for (std::size_t v = 0; v < row.victoryLines.size(); ++v)
            lines[11 + v] = row.victoryLines[v];
        auto doc = StartedDoc();
        Read(*doc, CrLfFile(lines));
        // Cells are collected in rising index order, so the expected lists must be sorted by cell
        // and not by file line: Farm's 53 comes before Church's 135.
        std::vector<int> marked;
        for (int k = 0; k < kGridCellCount; ++k)
            if (doc->m_flagCells[k].hasFlag)
                marked.push_back(k);
        EXPECT_EQ(marked, row.flagCells);
        EXPECT_EQ(doc->m_nFlagsLeft, row.left);
        EXPECT_EQ(doc->m_nFlagsPlaced, 15 - row.left);
        EXPECT_EQ(doc->m_szFlagsLeft, std::to_string(row.left));
        EXPECT_EQ(doc->m_szFlagsPlaced, std::to_string(15 - row.left));
        // The next flag placed fills an empty location.
        for (int v = doc->m_nFlagsPlaced; v < kVictoryCount; ++v)
            EXPECT_TRUE(IsEmptyLocation(doc->m_victory[v])) << v;
    }
}

TEST(ScenarioReader, FifteenFlagsOnOneCellKeepTheCountsInRange)
{
    std::vector<std::string> lines = DefaultLines();
    for (int v = 0; v < kVictoryCount; ++v)
        lines[11 + v] = "Hill\t\t\t24\t14\t10";
    auto doc = StartedDoc();
    Read(*doc, CrLfFile(lines));
    // Row 14, column 24 is the last cell: 14 * 25 + 24 = 374. The mark stays 1 however many
    // locations share the cell, while the counts go by location.
    EXPECT_EQ(doc->m_flagCells[374].hasFlag, 1);
    EXPECT_EQ(doc->m_nFlagsLeft, 0);
    EXPECT_EQ(doc->m_nFlagsPlaced, 15);
    EXPECT_EQ(doc->m_szFlagsLeft, "0");
    EXPECT_EQ(doc->m_szFlagsPlaced, "15");
}

TEST(ScenarioReader, LongLineShiftsTheLinesAfterIt)
{
    // A read takes at most 59 characters, with CR LF counting as one. "29\t" and 55 letters make
    // 58, which leaves room for the line feed; with 56 letters the read is full before it.
    for (std::size_t nameLength : {55u, 56u}) {
        SCOPED_TRACE(nameLength);
        // "29\t" and the name: 58 or 59 characters before the line feed.
        auto doc = ReadWithLine(0, "29\t" + std::string(nameLength, 'n'));
        if (nameLength == 55) {
            EXPECT_EQ(doc->m_szScenarioNumber, "999");
            EXPECT_EQ(doc->m_szScenarioMap, "Map???");
        } else {
            // The line feed is read as line 2, so "999" is taken as the map.
            EXPECT_EQ(doc->m_strScenarioName, std::string(56, 'n'));
            // A line holding just a line feed has no piece, so the number becomes empty instead of
            // keeping an earlier value.
            EXPECT_TRUE(doc->m_szScenarioNumber.Empty());
            EXPECT_EQ(doc->m_szScenarioMap, "999");
            // and "Map???" as the US 1 zone line, cut to the field.
            EXPECT_EQ(ZoneTexts(*doc, 0), (std::vector<std::string>{"-1", "Ma", "-1", "-1"}));
        }
    }
}

TEST(ScenarioReader, ShortFilesReadMissingLinesAsEmpty)
{
    // 26 lines read the same as 29.
    std::vector<std::string> lines = DefaultLines();
    // 3 head lines, 8 zones and 15 locations make the 26 lines that matter to the reader.
    lines.resize(26);
    auto full = StartedDoc();
    auto cut = StartedDoc();
    EXPECT_EQ(Read(*full, CrLfFile(DefaultLines())), Read(*cut, CrLfFile(lines)));
    EXPECT_EQ(Readback(*cut), Readback(*full));

    // A file read earlier leaves nothing behind in the line buffers.
    auto doc = StartedDoc();
    std::vector<std::string> earlier = DefaultLines();
    earlier[11] = "Church\t\t\t10\t5\t20";
    Read(*doc, CrLfFile(earlier));
    // Without this check the test could pass with nothing from the earlier file to clear.
    ASSERT_EQ(doc->m_victory[0].name, "Church");
    Read(*doc, CrLfFile({"29\tShort", "7"}));
    EXPECT_EQ(doc->m_strScenarioName, "Short");
    EXPECT_EQ(doc->m_szScenarioNumber, "7");
    EXPECT_EQ(doc->m_szScenarioMap, "None");
    EXPECT_EQ(doc->m_victory[0].name, "None");
    EXPECT_TRUE(doc->m_scenarioLines[11].Empty());
    // Missing zone lines read as empty lines: set, with no corner copied.
    EXPECT_TRUE(doc->m_zoneOn[1]);
    EXPECT_EQ(ZoneTexts(*doc, 1), (std::vector<std::string>{"-1", "-1", "-1", "-1"}));

    // Even the name is cleared by an empty file, and with no location in use all 15 flags are
    // left.
    Read(*doc, "");
    EXPECT_EQ(doc->m_strScenarioName, "");
    EXPECT_EQ(doc->m_nFlagsLeft, 15);
}

TEST(ScenarioReader, WrittenRecordReadsBack)
{
    auto written = StartedDoc();
    // In the order of the texts: first row, first column, last row, last column.
    const char* zone2[4] = {"2", "3", "7", "9"};
    for (int t = 0; t < 4; ++t)
        written->m_zoneText[1][t] = zone2[t];
    VictoryLocation& loc = written->m_victory[0];
    loc.name = "Church";
    loc.rowText = "5";
    loc.colText = "10";
    loc.pointsText = "100";
    // Name, number and map are passed as arguments, so the bytes hold these and not the defaults
    // still in the written document.
    const std::string bytes = WriteScenarioFile(*written, "Bloody Ridge", "42", "Map101");

    auto doc = StartedDoc();
    // This must equal the map name in the file; otherwise the read returns the mismatch message
    // and leaves the map name field alone.
    doc->m_szMapLoaded = "Map101";
    EXPECT_EQ(Read(*doc, bytes), "");
    EXPECT_EQ(doc->m_strScenarioName, "Bloody Ridge");
    EXPECT_EQ(doc->m_szScenarioNumber, "42");
    EXPECT_EQ(doc->m_strMapNameText, "Map101");
    for (int z = 0; z < kZoneCount; ++z)
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(doc->m_zoneText[z][t], written->m_zoneText[z][t]) << z << " " << t;
    // Columns 3 to 9 give 180 and 600, rows 2 to 7 give 120 and 480. Swapped rows and columns
    // would show here.
    EXPECT_EQ(doc->m_zoneRect[1], (ZRect{180, 120, 600, 480}));
    EXPECT_TRUE(doc->m_zoneOn[1]);
    EXPECT_EQ(doc->m_victory[0].name, "Church");
    EXPECT_EQ(doc->m_victory[0].pointsText, "100");
    // Row 5, column 10 is cell 135; with the two exchanged it would be 10 * 25 + 5 = 255.
    EXPECT_EQ(doc->m_flagCells[5 * 25 + 10].hasFlag, 1);
    EXPECT_EQ(doc->m_nFlagsPlaced, 1);
}

TEST(ScenarioReader, LoadScenarioFileReadsAFileThatFillsEveryReadToItsLastByte)
{
    // 26 lines of 58 characters and CR LF: the 26th line feed is the last
    // byte the reader may look at. Cut one byte short, line 26 would end in
    // a lone CR.
    std::string bytes;
    std::vector<std::string> lines = DefaultLines();
    for (int i = 0; i < 26; ++i) {
        std::string text = lines[i];
        // The padding must not change what the lines mean. Tabs add just empty pieces, which are
        // skipped, so zones and locations keep their values. The first three lines get letters
        // instead, which lengthen the name and are cut off the number and the map.
        text.resize(58, i < 3 ? 'x' : '\t');
        bytes += text + "\r\n";
    }
    // 26 lines of 60 bytes are 1560. If the constant changed, the file would no longer end exactly
    // at the limit and the test would lose its point.
    ASSERT_EQ(bytes.size(), kScenarioFileBytes);
    // These lines lie past the limit, so they must make no difference between the file and the
    // source holding all bytes.
    bytes += "15\r\n10\r\n1800\r\n";

    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    auto loaded = StartedDoc();
    const ZScenarioReadResult result = LoadScenarioFile(dir.File("Scenario1", bytes));
    ASSERT_EQ(result.m_outcome, ZReadOutcome::kRead);
    ApplyScenarioFile(*loaded, result);
    auto whole = StartedDoc();
    Read(*whole, bytes);
    for (int i = 0; i < 26; ++i)
        EXPECT_EQ(loaded->m_scenarioLines[i], whole->m_scenarioLines[i]) << i;
    // The line feed shows that the last CR LF was seen as a pair.
    EXPECT_EQ(loaded->m_scenarioLines[25].View().back(), '\n');
    EXPECT_EQ(Readback(*loaded), Readback(*whole));
}

// Open refuses a file holding NUL bytes; the reader itself, fed such lines
// from any source, ends the text of a line at its NUL.
TEST(ScenarioReader, ANulEndsTheTextOfItsLine)
{
    auto doc = StartedDoc();
    // The lengths are given because a plain literal would end at its first NUL. The last text is
    // split before its "0" since "\00" would be read as a single octal escape. Bytes after a NUL
    // are still consumed up to the line feed, so the following lines keep their places.
    std::vector<std::string> lines = {std::string("29\tNa\0me", 8), std::string("1\0 2", 4), "Map???",
                                      std::string("8\t0\0\t12\t14\t1", 12), "-1", "-1", "-1", "-1", "-1", "-1", "-1",
                                      std::string("Church\t\t\t10\t5\t2\0" "0", 18)};
    Read(*doc, CrLfFile(lines));
    EXPECT_EQ(doc->m_strScenarioName, "Na");
    EXPECT_EQ(doc->m_szScenarioNumber, "1");
    EXPECT_EQ(doc->m_zoneText[0][0], "0");
    EXPECT_EQ(doc->m_zoneText[0][1], "8");
    // The text ends after "8\t0", so just the first corner is copied and the second keeps its
    // "-1".
    EXPECT_EQ(doc->m_zoneText[0][2], "-1");
    EXPECT_EQ(doc->m_victory[0].name, "Church");
    EXPECT_EQ(doc->m_victory[0].pointsText, "2");
    EXPECT_EQ(doc->m_nFlagsPlaced, 1);
    // GridCellIndex takes the row first, unlike the file, which gives column 10 before row 5.
    EXPECT_EQ(doc->m_flagCells[GridCellIndex(5, 10)].hasFlag, 1);
}
