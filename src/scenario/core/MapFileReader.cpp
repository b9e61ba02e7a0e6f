#include "MapFileReader.h"

#include "doc/LineSource.h"
#include "doc/TextNumber.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/ReadLineOrEmpty.h"
#include "scenario/core/TextPieces.h"

#include <string_view>

using namespace ZGeometry;

namespace {
constexpr int kHeaderLines = 8;
constexpr int kRowCountLine = 2; // header line 3

constexpr std::string_view kDelimiters = " \t\n";

bool IsDelimiter(char c)
{
    return c == ' ' || c == '\t' || c == '\n';
}

/// Fills tiles[0..74] from the tokens of one row line, in one pass over its
/// characters: a map file is some 3000 numbers, so a token of up to nine
/// plain digits is converted on the way; any other token (a sign, letters,
/// a number that may not fit an int) goes through ParseDecimal. Tokens past
/// the 75th are ignored; columns without a token are left as they were.
void ReadRowTiles(std::string_view line, int* tiles)
{
    const char* p = line.data();
    const char* const end = p + line.size();
    for (int k = 0; k < kMapColumns; ++k) {
        while (p < end && IsDelimiter(*p))
            ++p;
        if (p == end)
            return;
        const char* const start = p;
        unsigned value = 0;
        bool plain = true;
        for (; p < end && !IsDelimiter(*p); ++p) {
            const unsigned digit = static_cast<unsigned char>(*p) - static_cast<unsigned>('0');
            plain = plain && digit <= 9;
            value = value * 10 + digit; // unsigned: wraps harmlessly, used only when plain
        }
        const std::size_t length = static_cast<std::size_t>(p - start);
        tiles[k] = plain && length <= 9 ? static_cast<int>(value) : ParseDecimal(std::string_view(start, length));
    }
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

    for (auto& row : doc.m_mapTiles)
        for (int& tile : row)
            tile = kEmptyTile;
    for (int r = 0; r < rowCount; ++r)
        ReadRowTiles(doc.m_mapLines[r].View(), doc.m_mapTiles[r]);

    for (int c = 0; c < kMapColumns; ++c)
        for (int r = 0; r < kMapRows; ++r)
            doc.m_mapCells[MapCellIndex(c, r)].tile = doc.m_mapTiles[r][c];
}
