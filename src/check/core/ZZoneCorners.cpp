/*
 * Turns the four corner texts of a zone, row before column, into two optional grid cells and
 * answers questions about the rectangle between them. Reversed and Holds test for a rectangle
 * themselves; Top, Bottom, Left and Right dereference both corners, so HasRectangle must hold
 * before they are called.
 */
#include "ZZoneCorners.h"

#include "doc/ZGridPlace.h"
#include "doc/ZovraneDoc.h"

#include <algorithm>

using namespace ZGeometry;

namespace {
int RowOf(int cell)
{
    // Cells are numbered row by row: with 25 columns, cell 52 is row 2, column 2.
    return cell / kGridColumns;
}
int ColOf(int cell)
{
    return cell % kGridColumns;
}
} // namespace

ZZoneCorners::ZZoneCorners(const CZovraneDoc& doc, int z)
    : m_first(GridCellOf(doc.m_zoneText[z][0].View(), doc.m_zoneText[z][1].View()))
    , m_second(GridCellOf(doc.m_zoneText[z][2].View(), doc.m_zoneText[z][3].View()))
{
}

bool ZZoneCorners::Reversed() const
{
    // Either direction is enough: a second corner two rows below the first but one column to its
    // left counts as reversed.
    return HasRectangle() && (RowOf(*m_second) < RowOf(*m_first) || ColOf(*m_second) < ColOf(*m_first));
}

int ZZoneCorners::Top() const
{
    return std::min(RowOf(*m_first), RowOf(*m_second));
}
int ZZoneCorners::Bottom() const
{
    return std::max(RowOf(*m_first), RowOf(*m_second));
}
int ZZoneCorners::Left() const
{
    return std::min(ColOf(*m_first), ColOf(*m_second));
}
int ZZoneCorners::Right() const
{
    return std::max(ColOf(*m_first), ColOf(*m_second));
}

bool ZZoneCorners::Holds(int cell) const
{
    if (!HasRectangle())
        return false;
    const int row = RowOf(cell);
    const int col = ColOf(cell);
    return row >= Top() && row <= Bottom() && col >= Left() && col <= Right();
}

std::vector<int> ZZoneCorners::Cells() const
{
    std::vector<int> cells;
    // Rising cell numbers put the top left cell first and the bottom right cell last, an order
    // CheckOverlaps relies on.
    for (int k = 0; k < kGridCellCount; ++k)
        if (Holds(k))
            cells.push_back(k);
    return cells;
}
