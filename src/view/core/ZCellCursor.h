#pragma once

/// A key that moves the keyboard's cell on the editing grid.
enum class ZCellMove { kLeft, kRight, kUp, kDown, kRowStart, kRowEnd, kFirstCell, kLastCell };

/// The cell the keyboard points at on the 25 x 15 editing grid: none at
/// first, then one cell, moved by the keys and held inside the grid (a move
/// against an edge stays on the edge's cell).
class ZCellCursor {
public:
    /// The grid cell pointed at (0..374), -1 before one was placed.
    int Cell() const { return m_nCell; }
    bool IsPlaced() const { return m_nCell >= 0; }
    /// Points at cell; a cell outside the grid (-1, 375 and above) leaves
    /// the cursor unplaced.
    void Place(int cell);
    /// Moves by one key: a cell left, right, up or down, the first or last
    /// cell of its row, the grid's first or last cell. Returns false when
    /// the cell stays the same (an edge, or no cell placed: nothing moves).
    bool Move(ZCellMove move);

private:
    int m_nCell = -1;
};
