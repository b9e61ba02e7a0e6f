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
// reader stored: the last positive number of header line 3, at most 45 rows;
// the k-th token of row line r is the tile of column k; 1170 elsewhere.
[[clang::no_sanitize("coverage"), gnu::noinline]] void CheckTiles(const CZovraneDoc& doc)
{
    int rowCount = 0;
    ForEachPiece(doc.m_mapHeader[2].View(), kDelimiters, [&rowCount](std::string_view token) {
        if (const int value = ParseDecimal(token); value > 0)
            rowCount = value;
        return true;
    });
    rowCount = rowCount > kMapRows ? kMapRows : rowCount;
    for (int r = 0; r < kMapRows; ++r) {
        int expected[kMapColumns];
        for (int& tile : expected)
            tile = kEmptyTile;
        if (r < rowCount) {
            int k = 0;
            ForEachPiece(doc.m_mapLines[r].View(), kDelimiters, [&](std::string_view token) {
                expected[k++] = ParseDecimal(token);
                return k < kMapColumns;
            });
        } else if (!doc.m_mapLines[r].Empty()) {
            std::abort(); // rows past the count stay empty
        }
        for (int c = 0; c < kMapColumns; ++c)
            if (doc.m_mapCells[MapCellIndex(c, r)].tile != expected[c])
                std::abort();
    }
}

// Load Map reads only the first kMapFileBytes bytes of a file: read from
// them alone, the map must come out the same.
[[clang::no_sanitize("coverage"), gnu::noinline]] void CheckCutRead(const CZovraneDoc& doc,
                                                                    std::string_view bytes)
{
    static auto cut = std::make_unique<CZovraneDoc>();
    ZStringLineSource source(bytes.substr(0, std::min(bytes.size(), kMapFileBytes)));
    cut->OnNewDocument();
    ReadMapFile(*cut, source);
    bool same = doc.m_mapTrailer == cut->m_mapTrailer;
    for (int h = 0; h < 8; ++h)
        same = same && doc.m_mapHeader[h] == cut->m_mapHeader[h];
    for (int r = 0; r < kMapRows; ++r)
        same = same && doc.m_mapLines[r] == cut->m_mapLines[r];
    for (int i = 0; i < kMapCellCount; ++i)
        same = same && doc.m_mapCells[i].tile == cut->m_mapCells[i].tile;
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
    doc->OnNewDocument();
    ReadMapFile(*doc, source);
    CheckTiles(*doc);
    CheckCutRead(*doc, bytes);
    CheckAtlasLookups(*doc);
    return 0;
}
