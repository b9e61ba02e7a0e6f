#include "MapFileReader.h"

#include "doc/LineSource.h"
#include "doc/TextNumber.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/ReadLineOrEmpty.h"
#include "scenario/core/TextPieces.h"

#include <algorithm>
#include <array>
#include <string_view>

using namespace ZGeometry;

namespace {
constexpr int kHeaderLines = 8;
constexpr int kRowCountLine = 2; // header line 3

constexpr std::string_view kDelimiters = " \t\n";

// What each byte of a row line is to the tokenizer: its value for a digit,
// a delimiter (" \t\n"), the NUL after the line's last character, or any
// other byte. One table look-up per byte keeps a whole map file (some 15000
// bytes) to a few instructions a byte.
constexpr unsigned char kDelimiter = 10;
constexpr unsigned char kEnd = 11;
constexpr unsigned char kOther = 12;

constexpr std::array<unsigned char, 256> MakeByteClasses()
{
    std::array<unsigned char, 256> classes{};
    for (unsigned char& c : classes)
        c = kOther;
    for (int d = 0; d <= 9; ++d)
        classes['0' + d] = static_cast<unsigned char>(d);
    for (const char c : kDelimiters)
        classes[static_cast<unsigned char>(c)] = kDelimiter;
    classes[0] = kEnd;
    return classes;
}
constexpr std::array<unsigned char, 256> kByteClasses = MakeByteClasses();

/// Row r of m_mapTiles from its row line (NUL-terminated, as its fixed
/// buffer always is): the k-th token is the tile of column k; tokens past
/// the 75th are ignored, columns without a token get 1170. A token of up to
/// nine plain digits is converted on the way; any other token (a sign,
/// letters, a number that may not fit an int) goes through ParseDecimal.
/// The class of the byte under p is kept in c, so each byte is looked up once.
void ReadMapRow(CZovraneDoc& doc, int r)
{
    const auto* p = reinterpret_cast<const unsigned char*>(doc.m_mapLines[r].c_str());
    int* const tiles = doc.m_mapTiles[r];
    unsigned char c = kByteClasses[*p];
    int k = 0;
    for (; k < kMapColumns; ++k) {
        while (c == kDelimiter)
            c = kByteClasses[*++p];
        if (c == kEnd)
            break;
        const unsigned char* const start = p;
        unsigned value = 0; // unsigned: wraps harmlessly, used only for short tokens
        while (c < kDelimiter) {
            value = value * 10 + c;
            c = kByteClasses[*++p];
        }
        if (c == kOther || p - start > 9) {
            while (c != kDelimiter && c != kEnd)
                c = kByteClasses[*++p];
            tiles[k] = ParseDecimal(std::string_view(reinterpret_cast<const char*>(start), static_cast<std::size_t>(p - start)));
        } else {
            tiles[k] = static_cast<int>(value);
        }
    }
    for (; k < kMapColumns; ++k)
        tiles[k] = kEmptyTile;
}
} // namespace

void ReadMapFile(CZovraneDoc& doc, LineSource& source)
{
    for (int h = 0; h < kHeaderLines; ++h)
        ReadLineOrEmpty(source, doc.m_mapHeader[h]);

    // The row count is the last positive number on header line 3. The
    // tables hold 45 rows, so a larger count is cut to 45, just as the
    // numbers past the 75th of a row are dropped.
    int rowCount = 0;
    ForEachPiece(doc.m_mapHeader[kRowCountLine].View(), kDelimiters, [&rowCount](std::string_view token) {
        const int value = ParseDecimal(token);
        if (value > 0)
            rowCount = value;
        return true;
    });
    if (rowCount > kMapRows)
        rowCount = kMapRows;

    for (int r = 0; r < rowCount; ++r)
        ReadLineOrEmpty(source, doc.m_mapLines[r]);
    ReadLineOrEmpty(source, doc.m_mapTrailer);

    for (int r = 0; r < rowCount; ++r)
        ReadMapRow(doc, r);
    for (int r = rowCount; r < kMapRows; ++r)
        std::fill_n(doc.m_mapTiles[r], kMapColumns, kEmptyTile);

    // The map cells are stored column by column. Filling them in that order
    // (reading the rows' tiles across) writes memory in sequence; filling
    // them row by row would touch a new cache line with every cell.
    for (int c = 0; c < kMapColumns; ++c) {
        MapCell* const column = &doc.m_mapCells[MapCellIndex(c, 0)];
        for (int r = 0; r < kMapRows; ++r)
            column[r].tile = doc.m_mapTiles[r][c];
    }
}
