#pragma once

#include "doc/ZFixedText.h"
#include "doc/ZGeometry.h"
#include "doc/ZReadOutcome.h"
#include "doc/ZReadRefusal.h"

#include <array>
#include <string>

/// What the map reader made of a map file: the lines as its bounded reads
/// took them and the tile of every map cell. It is plain data: nothing
/// reaches a document before ApplyMapFile or ApplyMapTiles.
struct ZMapReadResult {
    /// How reading the file went (LoadMapFile); kRead for ReadMapFile.
    ZReadOutcome outcome = ZReadOutcome::kRead;
    /// For kRefused, why.
    ZReadRefusal refusal;
    /// The file's name without its folder, byte for byte; empty for a
    /// result read from a source of lines and for one refused.
    std::string name;

    /// The 8 header lines, each with its line feed when it fitted.
    ZFixedText<50> header[8];
    /// The row count: the last positive number on header line 3, at most 45.
    int rowCount = 0;
    /// The row lines as read; from rowCount on empty.
    ZFixedText<600> rows[ZGeometry::kMapRows];
    /// The line after the rows; nothing uses it.
    ZFixedText<10> trailer;
    /// The tile of every map cell, by map cell index (column by column):
    /// row line r's k-th number for column k, kEmptyTile where the rows give
    /// none. Stored as read, without a range test.
    std::array<int, ZGeometry::kMapCellCount> tiles{};
};
