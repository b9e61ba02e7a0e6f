/*
 * Holds one grid cell as a row-by-row index, which Move splits into row and column, changes and
 * puts together again.
 */
#include "ZCellCursor.h"

#include "doc/ZGeometry.h"

#include <algorithm>

using namespace ZGeometry;

void ZCellCursor::Place(int cell)
{
    m_nCell = cell >= 0 && cell < kGridCellCount ? cell : -1;
}

bool ZCellCursor::Move(ZCellMove move)
{
    if (!IsPlaced())
        return false;
    int row = m_nCell / kGridColumns;
    int col = m_nCell % kGridColumns;
    switch (move) {
    case ZCellMove::kLeft: --col; break;
    case ZCellMove::kRight: ++col; break;
    case ZCellMove::kUp: --row; break;
    case ZCellMove::kDown: ++row; break;
    case ZCellMove::kRowStart: col = 0; break;
    case ZCellMove::kRowEnd: col = kGridColumns - 1; break;
    case ZCellMove::kFirstCell: row = col = 0; break;
    case ZCellMove::kLastCell:
        row = kGridRows - 1;
        col = kGridColumns - 1;
        break;
    }
    // Row and column are clamped separately so that a step never wraps: right from cell 24 gives
    // column 25, held at 24, not cell 25 in the next row.
    const int cell = GridCellIndex(std::clamp(row, 0, kGridRows - 1), std::clamp(col, 0, kGridColumns - 1));
    if (cell == m_nCell)
        return false;
    m_nCell = cell;
    return true;
}
