#include "MapFileReader.h"

#include "doc/ZFileBytes.h"
#include "doc/ZLineSource.h"
#include "doc/ZReadRefusal.h"
#include "doc/ZStringLineSource.h"
#include "doc/ZTextNumber.h"
#include "doc/ZWindows1252.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/ZReadLineOrEmpty.h"
#include "doc/ZTextPieces.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

using namespace ZGeometry;

namespace {
constexpr int kRowCountLine = 2; // header line 3

constexpr std::string_view kDelimiters = " \t\n";

// ZFixedText<N> is its N bytes: the bound is the lines the reads fill.
static_assert(kMapFileBytes ==
              sizeof ZMapReadResult::header + sizeof ZMapReadResult::rows + sizeof ZMapReadResult::trailer);
} // namespace

ZMapReadResult ReadMapFile(ZLineSource& source)
{
    ZMapReadResult result;
    for (auto& line : result.header)
        ReadLineOrEmpty(source, line);

    // The row count is the last positive number on header line 3. The
    // result holds 45 rows, so a larger count is cut to 45, just as the
    // numbers past the 75th of a row are dropped.
    int rowCount = 0;
    ForEachPiece(result.header[kRowCountLine].View(), kDelimiters, [&rowCount](std::string_view token) {
        const int value = ParseDecimal(token);
        if (value > 0)
            rowCount = value;
        return true;
    });
    result.rowCount = std::min(rowCount, kMapRows);

    for (int r = 0; r < result.rowCount; ++r)
        ReadLineOrEmpty(source, result.rows[r]);
    ReadLineOrEmpty(source, result.trailer);

    // Row r's k-th number is the tile of column k; every cell the rows do
    // not reach shows the empty tile.
    result.tiles.fill(kEmptyTile);
    for (int r = 0; r < result.rowCount; ++r) {
        int c = 0;
        ForEachPiece(result.rows[r].View(), kDelimiters, [&result, r, &c](std::string_view token) {
            result.tiles[MapCellIndex(c++, r)] = ParseDecimal(token);
            return c < kMapColumns;
        });
    }
    return result;
}

ZMapReadResult LoadMapFile(const std::string& path)
{
    ZReadRefusal refusal;
    const ZFileBytes file = ReadFileOfKind(path, kMapFileBytes, ZFileKind::Kind::kMap, &refusal);
    const std::string name = std::filesystem::path(path).filename().string(); // byte for byte
    // The scenario form shows the name and SAVE writes it into the scenario
    // file, where the user cannot change it: a name the game's files cannot
    // hold is refused here, once.
    if (file.outcome == ZReadOutcome::kRead) {
        if (const char32_t c = ZWindows1252::FirstUnheldChar(name); c != 0)
            refusal = {{}, ZFileKind::Kind::kMap, c};
    }
    ZMapReadResult result;
    if (file.outcome == ZReadOutcome::kRefused || refusal.nameChar != 0) {
        result.outcome = ZReadOutcome::kRefused;
        result.refusal = refusal;
        return result;
    }
    if (file.outcome == ZReadOutcome::kRead) {
        ZStringLineSource source(file.bytes);
        result = ReadMapFile(source);
    }
    result.outcome = file.outcome;
    result.name = name;
    return result;
}

void ApplyMapFile(CZovraneDoc& doc, const ZMapReadResult& result)
{
    if (result.outcome == ZReadOutcome::kRefused)
        return;
    doc.m_strMapName = result.name;
    // What a scenario's map name is compared with: the game's bytes of the name.
    doc.m_szMapLoaded = ZWindows1252::FromUtf8(doc.m_strMapName);
    doc.OnNewDocument();
    if (result.outcome == ZReadOutcome::kRead)
        ApplyMapTiles(doc, result);
}

void ApplyMapTiles(CZovraneDoc& doc, const ZMapReadResult& result)
{
    for (int k = 0; k < kMapCellCount; ++k)
        doc.m_mapCells[k].tile = result.tiles[std::size_t(k)];
}
