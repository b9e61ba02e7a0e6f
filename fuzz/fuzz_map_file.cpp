// Any bytes as a map file: read them, check every tile number against a
// plain token-by-token reading of the stored row lines, check that the
// bytes cut where Load Map stops reading read the same, then look up every
// map cell's tile in the atlas the way the drawing does.
#include "doc/ZStringLineSource.h"
#include "doc/ZTextNumber.h"
#include "doc/ZTextPieces.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

using namespace ZGeometry;

namespace {
constexpr std::string_view kDelimiters = " \t\n";

// The row count and tiles as the file's rules give them, from the lines the
// reader gives back: the last positive number of header line 3, at most 45
// rows; the k-th token of row line r is the tile of column k; 1170 elsewhere.
// The document's map cells hold the tiles once applied.
[[clang::no_sanitize("coverage"), gnu::noinline]] void CheckTiles(const ZMapReadResult& read, const CZovraneDoc& doc)
{
    int rowCount = 0;
    ForEachPiece(read.header[2].View(), kDelimiters, [&rowCount](std::string_view token) {
        if (const int value = ParseDecimal(token); value > 0)
            rowCount = value;
        return true;
    });
    rowCount = rowCount > kMapRows ? kMapRows : rowCount;
    if (read.rowCount != rowCount)
        std::abort();
    for (int r = 0; r < kMapRows; ++r) {
        int expected[kMapColumns];
        for (int& tile : expected)
            tile = kEmptyTile;
        if (r < rowCount) {
            int k = 0;
            ForEachPiece(read.rows[r].View(), kDelimiters, [&](std::string_view token) {
                expected[k++] = ParseDecimal(token);
                return k < kMapColumns;
            });
        } else if (!read.rows[r].Empty()) {
            std::abort(); // rows past the count stay empty
        }
        for (int c = 0; c < kMapColumns; ++c)
            if (read.tiles[std::size_t(MapCellIndex(c, r))] != expected[c] ||
                doc.m_mapCells[MapCellIndex(c, r)].tile != expected[c])
                std::abort();
    }
}

// Load Map reads only the first kMapFileBytes bytes of a file: read from
// them alone, the map must come out the same.
[[clang::no_sanitize("coverage"), gnu::noinline]] void CheckCutRead(const ZMapReadResult& read,
                                                                    std::string_view bytes)
{
    ZStringLineSource source(bytes.substr(0, std::min(bytes.size(), kMapFileBytes)));
    static ZMapReadResult cut;
    cut = ReadMapFile(source);
    bool same = read.trailer == cut.trailer && read.rowCount == cut.rowCount && read.tiles == cut.tiles;
    for (int h = 0; h < 8; ++h)
        same = same && read.header[h] == cut.header[h];
    for (int r = 0; r < kMapRows; ++r)
        same = same && read.rows[r] == cut.rows[r];
    if (!same)
        std::abort();
}

// Every map cell's tile looked up the way the drawing does: the atlas gives
// an entry only for a tile of the atlas, and that entry lies inside it.
[[clang::no_sanitize("coverage"), gnu::noinline]] void CheckAtlasLookups(const CZovraneDoc& doc)
{
    for (const MapCell& cell : doc.m_mapCells) {
        const TileAtlasEntry* entry = doc.AtlasEntry(cell.tile);
        if (!entry)
            continue;
        if (cell.tile < 0 || cell.tile >= kTileCount || entry->srcX < 0 || entry->srcX > kAtlasWidth - kMapCellSize ||
            entry->srcY < 0 || entry->srcY > kAtlasHeight - kMapCellSize)
            std::abort();
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto doc = std::make_unique<CZovraneDoc>();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ZStringLineSource source(bytes);
    static ZMapReadResult read;
    read = ReadMapFile(source);
    doc->OnNewDocument();
    ApplyMapTiles(*doc, read);
    CheckTiles(read, *doc);
    CheckCutRead(read, bytes);
    CheckAtlasLookups(*doc);
    return 0;
}
