#pragma once

#include "GridCell.h"
#include "TileAtlasEntry.h"

#include <array>

/// Sizes of the map, its 20-pixel map cells, the 60-pixel editing grid and
/// the tile atlas, in pixels or cell counts, and the two fixed tables built
/// from them: the atlas places of the tiles and the cells of the grid.
namespace ZGeometry {
inline constexpr int kMapWidth = 1500;
inline constexpr int kMapHeight = 900;

inline constexpr int kMapCellSize = 20;
inline constexpr int kMapColumns = 75;
inline constexpr int kMapRows = 45;
inline constexpr int kMapCellCount = kMapColumns * kMapRows; // 3375

inline constexpr int kGridCellSize = 60;
inline constexpr int kGridColumns = 25;
inline constexpr int kGridRows = 15;
inline constexpr int kGridCellCount = kGridColumns * kGridRows; // 375

inline constexpr int kTileCount = 1200;
inline constexpr int kAtlasTileRows = 30; // tiles run down 30-tile columns
inline constexpr int kAtlasWidth = 800;
inline constexpr int kAtlasHeight = 600;
inline constexpr int kEmptyTile = 1170; // solid black

inline constexpr int kFlagWidth = 22;
inline constexpr int kFlagHeight = 16;

inline constexpr int kZoneCount = 8;      // 0..3 US 1..4, 4..7 GE 1..4
inline constexpr int kVictoryCount = 15;
inline constexpr int kSectionCount = 6;
inline constexpr int kSlotCount = 30;
inline constexpr int kPositionCount = 3;

/// Map cell index of a column 0..74 and row 0..44.
constexpr int MapCellIndex(int column, int row) { return column * kMapRows + row; }
/// Grid cell index of a row 0..14 and column 0..24.
constexpr int GridCellIndex(int row, int column) { return row * kGridColumns + column; }
/// True when row and column name a cell of the editing grid.
constexpr bool IsGridCell(int row, int column)
{
    return row >= 0 && row < kGridRows && column >= 0 && column < kGridColumns;
}

/// Where each tile 0..1199 lies in the atlas: tile t at
/// ((t / 30) * 20, (t % 30) * 20).
inline constexpr std::array<TileAtlasEntry, kTileCount> kTileAtlas = [] {
    std::array<TileAtlasEntry, kTileCount> atlas{};
    for (int t = 0; t < kTileCount; ++t)
        atlas[t] = TileAtlasEntry{(t / kAtlasTileRows) * kMapCellSize, (t % kAtlasTileRows) * kMapCellSize};
    return atlas;
}();

/// The editing grid's cells by index (row * 25 + column): each 60-pixel
/// square with its row and column.
inline constexpr std::array<GridCell, kGridCellCount> kGridCells = [] {
    std::array<GridCell, kGridCellCount> cells{};
    for (int row = 0; row < kGridRows; ++row) {
        for (int col = 0; col < kGridColumns; ++col) {
            GridCell& cell = cells[GridCellIndex(row, col)];
            cell.top = row * kGridCellSize;
            cell.left = col * kGridCellSize;
            cell.bottom = cell.top + kGridCellSize;
            cell.right = cell.left + kGridCellSize;
            cell.row = row;
            cell.col = col;
        }
    }
    return cells;
}();
} // namespace ZGeometry
