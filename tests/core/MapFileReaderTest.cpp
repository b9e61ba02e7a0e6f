#include "scenario/core/MapFileReader.h"

#include "CoreTestSupport.h"
#include "doc/ZStringLineSource.h"
#include "doc/ZovraneDoc.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

using namespace ZGeometry;

namespace {
// What the reader gave back, and a blanked document with its tiles applied.
struct MapRead {
    ZMapReadResult read;
    std::unique_ptr<CZovraneDoc> doc = std::make_unique<CZovraneDoc>();
};

// Reads bytes as a map file the way the Load Map command does: the map is
// blanked first, then given the tiles read.
MapRead ReadMap(const std::string& bytes)
{
    MapRead map;
    map.doc->OnNewDocument();
    ZStringLineSource source(bytes);
    map.read = ReadMapFile(source);
    ApplyMapTiles(*map.doc, map.read);
    return map;
}

// Eight header lines with line 3 as given, then the row lines and a trailer.
std::string MapFile(const std::string& rowCountLine, const std::vector<std::string>& rows,
                    const std::string& trailer = "END")
{
    // The third entry is the row count the reader goes by. The "75" before it is only filling: the
    // tests that vary the count leave it alone.
    std::vector<std::string> lines = {"header", "75", rowCountLine, "", "", "", "", ""};
    lines.insert(lines.end(), rows.begin(), rows.end());
    lines.push_back(trailer);
    return CrLfFile(lines);
}

// Every map cell not listed holds 1170; the listed ones hold their tile.
void ExpectCells(const CZovraneDoc& doc, const std::vector<std::pair<int, int>>& cellTiles)
{
    // Cells are indexed by column * 45 + row, so the pairs a test gives are not in reading order.
    // Listing only the filled ones also proves that no other cell was touched.
    std::vector<int> expected(kMapCellCount, kEmptyTile);
    for (const auto& [cell, tile] : cellTiles)
        expected[cell] = tile;
    for (int i = 0; i < kMapCellCount; ++i)
        ASSERT_EQ(doc.m_mapCells[i].tile, expected[i]) << "map cell " << i;
}
} // namespace

TEST(MapFileReader, WorkedExampleFillsTilesAndCells)
{
    auto doc = std::make_unique<CZovraneDoc>();
    const ZMapReadResult read = LoadMapFile(FixturePath("map_worked_example.txt"));
    ASSERT_EQ(read.outcome, ZReadOutcome::kRead);
    ApplyMapFile(*doc, read);
    EXPECT_EQ(doc->m_strMapName, "map_worked_example.txt");
    EXPECT_EQ(doc->m_szMapLoaded, "map_wor");

    EXPECT_EQ(read.header[0], "Map101 test map\n");
    EXPECT_EQ(read.header[2], "3\n");
    EXPECT_EQ(read.rowCount, 3);
    EXPECT_EQ(read.rows[1], "0 1170 7\t8\n");
    EXPECT_TRUE(read.rows[3].Empty());
    EXPECT_EQ(read.trailer, "abc\n");

    const int row0[] = {12, 13, 14};
    const int row1[] = {0, 1170, 7, 8};
    for (int c = 0; c < kMapColumns; ++c) {
        EXPECT_EQ(doc->m_mapCells[MapCellIndex(c, 0)].tile, c < 3 ? row0[c] : 1170) << c;
        EXPECT_EQ(doc->m_mapCells[MapCellIndex(c, 1)].tile, c < 4 ? row1[c] : 1170) << c;
        EXPECT_EQ(doc->m_mapCells[MapCellIndex(c, 2)].tile, c == 0 ? 5 : 1170) << c;
    }
    for (int r = 3; r < kMapRows; ++r)
        for (int c = 0; c < kMapColumns; ++c)
            ASSERT_EQ(doc->m_mapCells[MapCellIndex(c, r)].tile, 1170);
    ExpectCells(*doc, {{0, 12}, {45, 13}, {90, 14}, {1, 0}, {91, 7}, {136, 8}, {2, 5}});
}

TEST(MapFileReader, BareLineFeedsTabsAndBlankRunsReadLikeTheWorkedExample)
{
    const std::string crlf = FixtureBytes("map_worked_example.txt");
    ASSERT_FALSE(crlf.empty());
    std::string lf;
    for (char c : crlf)
        if (c != '\r')
            lf += c;
    std::string spaced = lf;
    spaced.replace(spaced.find("12 13 14"), 8, "  12\t\t13 \t 14 ");

    const MapRead reference = ReadMap(crlf);
    for (const std::string& bytes : {lf, spaced}) {
        const MapRead map = ReadMap(bytes);
        for (int i = 0; i < kMapCellCount; ++i)
            ASSERT_EQ(map.doc->m_mapCells[i].tile, reference.doc->m_mapCells[i].tile) << i;
    }
}

TEST(MapFileReader, RowCountIsTheLastPositiveTokenOfHeaderLineThree)
{
    struct Row {
        const char* line3;
        int rows;
    };
    const Row rows[] = {
        {"3", 3},          {"45 0", 45},         {"5 7", 7},     {"7 5 0 -2", 5}, {"0", 0},
        {"-4", 0},         {"", 0},              {"abc 4 x", 4}, {"\t2\t", 2},    {"46", 45},
        {"2147483647", 45}, {"99999999999", 45}, {"+6", 6},
    };
    // Row line r holds the single tile 1000 + r, so the number of rows read
    // shows in the tiles, and the line after the last row is the trailer.
    std::vector<std::string> rowLines;
    for (int r = 0; r < 50; ++r)
        rowLines.push_back(std::to_string(1000 + r));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line3);
        const MapRead map = ReadMap(MapFile(row.line3, rowLines));
        for (int r = 0; r < kMapRows; ++r) {
            EXPECT_EQ(map.doc->m_mapCells[MapCellIndex(0, r)].tile, r < row.rows ? 1000 + r : 1170) << r;
            EXPECT_EQ(map.read.rows[r].Empty(), r >= row.rows) << r;
        }
        EXPECT_EQ(map.read.trailer, std::to_string(1000 + row.rows) + "\n");
    }
}

TEST(MapFileReader, HeaderLineOfFortyNineCharactersShiftsTheFile)
{
    // Line 1 of the given length, line 2 "2", line 3 "1", one row "7 8".
    const std::vector<std::string> lines = {"", "2", "1", "", "", "", "", "", "7 8", "end"};
    for (std::size_t length : {48u, 49u, 60u}) {
        SCOPED_TRACE(length);
        std::vector<std::string> file = lines;
        file[0] = std::string(length, 'a');
        const MapRead map = ReadMap(CrLfFile(file));
        if (length == 48) {
            // Read as laid out: one row, the "7 8" line.
            EXPECT_EQ(map.read.header[0], std::string(48, 'a') + "\n");
            EXPECT_EQ(map.doc->m_mapCells[MapCellIndex(0, 0)].tile, 7);
            EXPECT_EQ(map.doc->m_mapCells[MapCellIndex(1, 0)].tile, 8);
            EXPECT_EQ(map.read.trailer, "end\n");
        } else {
            // The rest of line 1 becomes header line 2, so "2" is the row
            // count; the empty line 8 is row 0 and "7 8" row 1.
            EXPECT_EQ(map.read.header[0], std::string(49, 'a'));
            EXPECT_EQ(map.read.header[1], std::string(length - 49, 'a') + "\n");
            EXPECT_EQ(map.read.header[2], "2\n");
            EXPECT_EQ(map.doc->m_mapCells[MapCellIndex(0, 0)].tile, 1170);
            EXPECT_EQ(map.doc->m_mapCells[MapCellIndex(0, 1)].tile, 7);
            EXPECT_EQ(map.doc->m_mapCells[MapCellIndex(1, 1)].tile, 8);
            EXPECT_EQ(map.read.trailer, "end\n");
        }
    }
}

TEST(MapFileReader, RowLineLongerThan599CharactersIsReadAsTwoRows)
{
    // "5", 598 blanks, "77": the first read takes 599 characters.
    const std::string longRow = "5" + std::string(598, ' ') + "77";
    const MapRead map = ReadMap(MapFile("2", {longRow, "9"}));
    EXPECT_EQ(map.doc->m_mapCells[MapCellIndex(0, 0)].tile, 5);
    EXPECT_EQ(map.doc->m_mapCells[MapCellIndex(1, 0)].tile, 1170);
    EXPECT_EQ(map.doc->m_mapCells[MapCellIndex(0, 1)].tile, 77);
    EXPECT_EQ(map.read.trailer, "9\n"); // the real second row
    ExpectCells(*map.doc, {{0, 5}, {1, 77}});
}

TEST(MapFileReader, TokensPastTheSeventyFifthAreIgnoredAndShortRowsKeep1170)
{
    std::string wide;
    for (int k = 1; k <= 80; ++k)
        wide += std::to_string(k) + " ";
    const MapRead map = ReadMap(MapFile("2", {wide, "4 4"}));
    for (int c = 0; c < kMapColumns; ++c) {
        ASSERT_EQ(map.doc->m_mapCells[MapCellIndex(c, 0)].tile, c + 1);
        ASSERT_EQ(map.doc->m_mapCells[MapCellIndex(c, 1)].tile, c < 2 ? 4 : 1170);
    }
    EXPECT_EQ(map.doc->m_mapCells[MapCellIndex(74, 0)].tile, 75);
}

TEST(MapFileReader, TileNumbersAreStoredAsRead)
{
    const MapRead map = ReadMap(MapFile("1", {"-5 1200 99999999999 -99999999999 abc 12abc x7 007 +9 999999999 "
                                     "1234567890 2147483648 5\r \v3"}));
    const int expected[] = {-5, 1200, INT_MAX, INT_MIN, 0, 12, 0, 7, 9, 999999999, 1234567890, INT_MAX, 5, 3};
    for (int c = 0; c < 14; ++c)
        EXPECT_EQ(map.doc->m_mapCells[MapCellIndex(c, 0)].tile, expected[c]) << c;
    EXPECT_EQ(map.doc->m_mapCells[MapCellIndex(1, 0)].tile, 1200);
}

TEST(MapFileReader, FilesEndingEarlyLeaveTheRestEmpty)
{
    struct Row {
        const char* name;
        std::string bytes;
        int firstTile;
    };
    const Row rows[] = {
        {"eight lines, no positive count", CrLfFile({"h", "75", "0", "", "", "", "", ""}), 1170},
        {"empty file", "", 1170},
        {"two of three rows", CrLfFile({"h", "75", "3", "", "", "", "", "", "6", "7"}), 6},
        {"no final line feed", "h\n75\n1\n\n\n\n\n\n6", 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MapRead map = ReadMap(row.bytes);
        EXPECT_EQ(map.doc->m_mapCells[0].tile, row.firstTile);
        for (int i = 2; i < kMapCellCount; ++i)
            ASSERT_EQ(map.doc->m_mapCells[i].tile, 1170) << i;
    }
    const MapRead map = ReadMap(rows[2].bytes);
    EXPECT_EQ(map.doc->m_mapCells[1].tile, 7);
    EXPECT_TRUE(map.read.rows[2].Empty());
    EXPECT_TRUE(map.read.trailer.Empty());
}

TEST(MapFileReader, SecondMapReplacesEveryCell)
{
    auto doc = std::make_unique<CZovraneDoc>();
    doc->OnNewDocument();
    ZStringLineSource first(MapFile("2", {"1 2 3", "4 5 6"}));
    ApplyMapTiles(*doc, ReadMapFile(first));
    ASSERT_EQ(doc->m_mapCells[MapCellIndex(2, 1)].tile, 6);

    doc->OnNewDocument();
    ZStringLineSource second(MapFile("1", {"9"}));
    ApplyMapTiles(*doc, ReadMapFile(second));
    ExpectCells(*doc, {{0, 9}});
    EXPECT_EQ(doc->m_mapCells[MapCellIndex(2, 1)].tile, 1170);
}

TEST(MapFileReader, LoadMapFileReadsAFileThatFillsEveryReadToItsLastByte)
{
    // Every line takes its whole bound with its CR LF, so the trailer's line
    // feed is the last byte the reader may look at; more text follows.
    // Cut one byte short, the trailer would end in a lone CR.
    auto line = [](std::string text, std::size_t bound) {
        text.resize(bound - 2, ' ');
        return text + "\r\n";
    };
    std::string bytes;
    for (const char* header : {"Map101", "75", "45", "", "", "", "", ""})
        bytes += line(header, 50);
    for (int r = 0; r < kMapRows; ++r) {
        std::string row;
        for (int c = 0; c < kMapColumns; ++c)
            row += std::to_string(r * 10 + c) + " ";
        bytes += line(row, 600);
    }
    bytes += line("trailers", 10);
    ASSERT_EQ(bytes.size(), kMapFileBytes);
    bytes += "1 2 3\r\nmore\r\n";

    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    const ZMapReadResult read = LoadMapFile(dir.File("Map101", bytes));
    ASSERT_EQ(read.outcome, ZReadOutcome::kRead);
    auto loaded = std::make_unique<CZovraneDoc>();
    ApplyMapFile(*loaded, read);
    const MapRead whole = ReadMap(bytes);
    EXPECT_EQ(read.trailer, "trailers\n");
    EXPECT_EQ(read.trailer, whole.read.trailer);
    for (int h = 0; h < 8; ++h)
        EXPECT_EQ(read.header[h], whole.read.header[h]) << h;
    for (int r = 0; r < kMapRows; ++r)
        EXPECT_EQ(read.rows[r], whole.read.rows[r]) << r;
    for (int i = 0; i < kMapCellCount; ++i)
        ASSERT_EQ(loaded->m_mapCells[i].tile, whole.doc->m_mapCells[i].tile) << i;
    EXPECT_EQ(loaded->m_mapCells[MapCellIndex(kMapColumns - 1, kMapRows - 1)].tile, 514);
}

// Load Map refuses a file holding NUL bytes; the reader itself, fed such
// lines from any source, ends the text of a line at its NUL.
TEST(MapFileReader, ANulEndsTheTextOfItsLine)
{
    const MapRead map = ReadMap(MapFile(std::string("3\0 45", 5), {std::string("7\0 8", 4), std::string("\0 9", 3), "5 6"}));
    ExpectCells(*map.doc, {{0, 7}, {2, 5}, {47, 6}});
    EXPECT_EQ(map.read.trailer, "END\n");
}
