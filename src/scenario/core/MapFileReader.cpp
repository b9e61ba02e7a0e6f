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
constexpr int kHeaderLines = 8;
constexpr int kRowCountLine = 2; // header line 3

constexpr std::string_view kDelimiters = " \t\n";

// ZFixedText<N> is its N bytes: the bound is the buffers the reads fill.
static_assert(kMapFileBytes == sizeof CZovraneDoc::m_mapHeader + decltype(CZovraneDoc::m_mapLines)::kBytes +
                                   sizeof CZovraneDoc::m_mapTrailer);
} // namespace

void ReadMapFile(CZovraneDoc& doc, ZLineSource& source)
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
    rowCount = std::min(rowCount, kMapRows);

    for (int r = 0; r < rowCount; ++r)
        ReadLineOrEmpty(source, doc.m_mapLines[r]);
    ReadLineOrEmpty(source, doc.m_mapTrailer);

    // Row r's k-th number is the tile of column k; every cell the rows do
    // not reach shows the empty tile.
    for (MapCell& cell : doc.m_mapCells)
        cell.tile = kEmptyTile;
    for (int r = 0; r < rowCount; ++r) {
        int c = 0;
        ForEachPiece(doc.m_mapLines[r].View(), kDelimiters, [&doc, r, &c](std::string_view token) {
            doc.m_mapCells[MapCellIndex(c++, r)].tile = ParseDecimal(token);
            return c < kMapColumns;
        });
    }
}

ZReadOutcome LoadMapFile(CZovraneDoc& doc, const std::string& path, ZReadRefusal* refusal)
{
    const ZFileBytes file = ReadFileOfKind(path, kMapFileBytes, ZFileKind::Kind::kMap, refusal);
    if (file.outcome == ZReadOutcome::kRefused)
        return file.outcome;
    const std::string name = std::filesystem::path(path).filename().string(); // byte for byte
    // The scenario form shows the name and SAVE writes it into the scenario
    // file, where the user cannot change it: a name the game's files cannot
    // hold is refused here, once.
    if (file.outcome == ZReadOutcome::kRead) {
        if (const char32_t c = ZWindows1252::FirstUnheldChar(name); c != 0) {
            if (refusal)
                *refusal = {ZFileKind::Recognise(file.bytes), ZFileKind::Kind::kMap, c};
            return ZReadOutcome::kRefused;
        }
    }
    doc.m_strMapName = name;
    // What a scenario's map name is compared with: the game's bytes of the name.
    doc.m_szMapLoaded = ZWindows1252::FromUtf8(doc.m_strMapName);
    doc.OnNewDocument();
    if (file.outcome == ZReadOutcome::kRead) {
        ZStringLineSource source(file.bytes);
        ReadMapFile(doc, source);
    }
    return file.outcome;
}
