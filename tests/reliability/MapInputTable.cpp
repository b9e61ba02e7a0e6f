// Bad map files and the document state a clean read of each leaves.
#include "BadInputSupport.h"

#include "doc/ZovraneDoc.h"
#include "scenario/core/ZMapReadResult.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

using namespace ZGeometry;

namespace BadInput {
namespace {
/// rows[r] are the first tiles of map row r; every other tile is 1170.
void ExpectTiles(const CZovraneDoc& doc, const std::vector<std::vector<int>>& rows)
{
    int wrong = 0;
    for (int r = 0; r < kMapRows; ++r) {
        for (int c = 0; c < kMapColumns; ++c) {
            const bool given = r < int(rows.size()) && c < int(rows[r].size());
            const int expected = given ? rows[r][c] : kEmptyTile;
            if (doc.m_mapCells[MapCellIndex(c, r)].tile != expected) {
                if (++wrong <= 5)
                    ADD_FAILURE() << "row " << r << " column " << c << ": cell "
                                  << doc.m_mapCells[MapCellIndex(c, r)].tile << ", expected " << expected;
            }
        }
    }
    EXPECT_EQ(wrong, 0);
}

void ExpectAllEmpty(const CZovraneDoc& doc)
{
    ExpectTiles(doc, {});
}

/// Header lines 1, 2 and 3, five empty ones, then the rows and the trailer.
std::string MapText(const std::string& rowCount, const std::vector<std::string>& rows, const std::string& trailer)
{
    std::string text = "Test map\r\n75\r\n" + rowCount + "\r\n\r\n\r\n\r\n\r\n\r\n";
    for (const std::string& row : rows)
        text += row + "\r\n";
    return text + trailer;
}

std::function<std::string(const std::string&)> FileOf(std::string bytes, std::string name = "Map001")
{
    return [bytes = std::move(bytes), name = std::move(name)](const std::string& dir) {
        const std::string path = dir + "/" + name;
        WriteWholeFile(path, bytes);
        return path;
    };
}

/// row, whose reader's result checkRead also checks.
Row WithRead(Row row, Row::CheckRead checkRead)
{
    row.checkRead = std::move(checkRead);
    return row;
}

std::vector<std::vector<int>> Column0(int rows, int tile)
{
    return std::vector<std::vector<int>>(std::size_t(rows), std::vector<int>{tile});
}
} // namespace

std::vector<Row> MapRows()
{
    std::vector<Row> rows = UnopenableRows("Map001");
    rows.push_back(ReadErrorRow());

    rows.push_back(WithRead({"empty_file", FileOf(""), false, false, false,
                             [](const CZovraneDoc& doc) { ExpectAllEmpty(doc); }},
                            [](const ZMapReadResult& read) {
                                EXPECT_TRUE(read.header[0].Empty());
                                EXPECT_TRUE(read.trailer.Empty());
                            }));
    // No text at all, and a map holding NUL bytes: not files the game
    // writes, refused before anything changes.
    const std::string noise = NoiseBytes(64 * 1024, 7);
    rows.push_back(RefusedRow("binary_bytes", FileOf(noise), "binary",
                              "byte " + std::to_string(noise.find('\0') + 1) + " is a NUL"));
    rows.push_back(RefusedRow("nul_bytes",
                              FileOf(MapText(std::string("3\0 45", 5), {std::string("7\0 8", 4), "5 6"}, "END\r\n")),
                              "binary", "byte 16 is a NUL"));
    // One line of ten million digits: read in 49- and 599-character pieces,
    // each a number too big for an int.
    rows.push_back(WithRead({"ten_megabyte_line", FileOf(std::string(std::size_t(kHugeFileBytes), '7')), false, false,
                             true, [](const CZovraneDoc& doc) { ExpectTiles(doc, Column0(kMapRows, INT_MAX)); }},
                            [](const ZMapReadResult& read) {
                                EXPECT_EQ(read.header[0], std::string(49, '7'));
                                EXPECT_EQ(read.trailer, std::string(9, '7'));
                            }));
    rows.push_back(WithRead({"million_lines",
                             [](const std::string& dir) {
                                 WriteRepeated(dir + "/Map001", "45", 1'000'000);
                                 return dir + "/Map001";
                             },
                             false, false, true, [](const CZovraneDoc& doc) { ExpectTiles(doc, Column0(kMapRows, 45)); }},
                            [](const ZMapReadResult& read) { EXPECT_EQ(read.trailer, "45\n"); }));
    // A lone CR is an ordinary character: the whole file is one line.
    rows.push_back(WithRead({"cr_only_line_ends", FileOf("Map\r75\r3\r\r\r\r\r\r1 2 3\r4\r5\rEND\r"), false, false,
                             false, [](const CZovraneDoc& doc) { ExpectAllEmpty(doc); }},
                            [](const ZMapReadResult& read) {
                                EXPECT_EQ(read.header[0], "Map\r75\r3\r\r\r\r\r\r1 2 3\r4\r5\rEND\r");
                                EXPECT_TRUE(read.header[1].Empty());
                            }));
    rows.push_back(WithRead({"no_final_line_feed", FileOf(MapText("2", {"1 2", "3 4"}, "END")), false, false, false,
                             [](const CZovraneDoc& doc) { ExpectTiles(doc, {{1, 2}, {3, 4}}); }},
                            [](const ZMapReadResult& read) { EXPECT_EQ(read.trailer, "END"); }));
    rows.push_back(WithRead({"last_row_without_line_feed", FileOf(MapText("2", {"1 2"}, "3 4")), false, false, false,
                             [](const CZovraneDoc& doc) { ExpectTiles(doc, {{1, 2}, {3, 4}}); }},
                            [](const ZMapReadResult& read) { EXPECT_TRUE(read.trailer.Empty()); }));
    rows.push_back(WithRead({"row_count_0", FileOf(MapText("0", {"9 9"}, "")), false, false, false,
                             [](const CZovraneDoc& doc) { ExpectAllEmpty(doc); }},
                            [](const ZMapReadResult& read) { EXPECT_EQ(read.trailer, "9 9\n"); }));
    rows.push_back(WithRead({"row_count_minus_5", FileOf(MapText("-5", {"9 9"}, "")), false, false, false,
                             [](const CZovraneDoc& doc) { ExpectAllEmpty(doc); }},
                            [](const ZMapReadResult& read) { EXPECT_EQ(read.trailer, "9 9\n"); }));
    {
        // 46 rows where 45 fit: the 46th row line is taken as the trailer.
        std::vector<std::string> lines;
        std::vector<std::vector<int>> tiles;
        for (int r = 0; r < 46; ++r) {
            lines.push_back(std::to_string(r + 100) + " 1");
            tiles.push_back({r + 100, 1});
        }
        tiles.resize(kMapRows);
        rows.push_back(WithRead({"row_count_46", FileOf(MapText("46", lines, "END\r\n")), false, false, false,
                                 [tiles](const CZovraneDoc& doc) { ExpectTiles(doc, tiles); }},
                                [](const ZMapReadResult& read) { EXPECT_EQ(read.trailer, "145 1\n"); }));
    }
    // Far more rows announced than the file holds: the missing ones stay empty.
    rows.push_back(WithRead({"row_count_2147483647", FileOf(MapText("2147483647", {"1", "2", "3"}, "")), false, false,
                             false, [](const CZovraneDoc& doc) { ExpectTiles(doc, {{1}, {2}, {3}}); }},
                            [](const ZMapReadResult& read) {
                                EXPECT_TRUE(read.rows[3].Empty());
                                EXPECT_TRUE(read.trailer.Empty());
                            }));
    rows.push_back({"row_count_beyond_int", FileOf(MapText("99999999999", {"1"}, "")), false, false, false,
                    [](const CZovraneDoc& doc) { ExpectTiles(doc, {{1}}); }});
    // Stored as read (saturated at the int range); the drawing skips them.
    rows.push_back({"tiles_beyond_int_range",
                    FileOf(MapText("1", {"99999999999 -99999999999 4294967296 -1 1200 1199 +5 -0"}, "")), false,
                    false, false, [](const CZovraneDoc& doc) {
                        ExpectTiles(doc, {{INT_MAX, INT_MIN, INT_MAX, -1, 1200, 1199, 5, 0}});
                    }});
    // Content with bytes above 127, in a map whose name has Windows-1252
    // letters; the name is kept byte for byte (UTF-8), its copy for the
    // comparison in the game's bytes.
    rows.push_back(WithRead({"bytes_above_127",
                             FileOf(MapText("1", {"\xe9\xff 5 \x80" "7"}, "\xfe\r\n"), "M\xc3\xa4p\xe2\x80\xa6.txt"), false,
                             false, false,
                             [](const CZovraneDoc& doc) {
                                 ExpectTiles(doc, {{0, 5, 0}});
                                 EXPECT_EQ(doc.m_strMapName, "M\xc3\xa4p\xe2\x80\xa6.txt");
                                 EXPECT_EQ(doc.m_szMapLoaded, "M\xe4p\x85.tx");
                             }},
                            [](const ZMapReadResult& read) { EXPECT_EQ(read.trailer, "\xfe\n"); }));
    // A name the game's files cannot hold: SAVE would write it into every
    // scenario, where nobody can change it. Refused, naming the character;
    // bytes that are no UTF-8 name no character at all.
    rows.push_back(RefusedNameRow("name_without_windows_1252_byte", FileOf(MapText("1", {"5"}, ""), "Map\xc4\x81"),
                                  "\"\xc4\x81\" (U+0101)"));
    rows.push_back(RefusedNameRow("name_not_utf8", FileOf(MapText("1", {"5"}, ""), "Map\xe9\xff\x80.txt"),
                                  "\"\xef\xbf\xbd\" (U+FFFD)"));
    {
        // A header line of 60 characters is read as two lines, so the count
        // comes from the line above the third; a row of 1000 is two rows.
        std::string longRow;
        for (int k = 0; k < 500; ++k)
            longRow += "1 ";
        const std::string text = std::string(60, 'H') + "\r\n2\r\n\r\n\r\n\r\n\r\n\r\n" + longRow + "\r\nEND\r\n";
        rows.push_back(WithRead({"lines_longer_than_their_bounds", FileOf(text), false, false, false,
                                 [](const CZovraneDoc& doc) {
                                     const std::vector<int> full(kMapColumns, 1);
                                     ExpectTiles(doc, {full, full});
                                 }},
                                [](const ZMapReadResult& read) {
                                    EXPECT_EQ(read.header[0], std::string(49, 'H'));
                                    EXPECT_EQ(read.header[1], std::string(11, 'H') + "\n");
                                    EXPECT_EQ(read.trailer, "END\n");
                                }));
    }
    return rows;
}

} // namespace BadInput
