/*
 * Works out, from the zone modes and rectangles in the document, what to show for each zone
 * awaiting its second corner; the document is only read.
 */
#include "ZZoneBand.h"

#include "doc/ZEditMode.h"
#include "doc/ZovraneDoc.h"

#include <algorithm>

using namespace ZGeometry;

namespace {
ZRect CellRect(const GridCell& cell)
{
    return ZRect { cell.left, cell.top, cell.right, cell.bottom };
}
} // namespace

std::vector<ZZoneBand> PendingZoneBands(const CZovraneDoc& doc, int hoverCell)
{
    std::vector<ZZoneBand> bands;
    const bool hovering = hoverCell >= 0 && hoverCell < kGridCellCount;
    for (int z = 0; z < kZoneCount; ++z) {
        if (doc.m_zoneMode[z] != ZEditMode::kZoneSecondArmed)
            continue;
        const ZRect& rect = doc.m_zoneRect[z];
        // The clamp keeps the table index valid even for a rectangle that starts outside the grid.
        const int column = std::clamp(rect.left / kGridCellSize, 0, kGridColumns - 1);
        const int row = std::clamp(rect.top / kGridCellSize, 0, kGridRows - 1);
        ZZoneBand band;
        band.zone = z;
        band.firstCell = CellRect(kGridCells[GridCellIndex(row, column)]);
        if (hovering) {
            const ZRect hover = CellRect(kGridCells[hoverCell]);
            // Spans both cells whole, in either direction: first column 5 and hovered column 3
            // give columns 3 to 5. The order is lost here, so reversed records it.
            band.band = ZRect { std::min(band.firstCell.left, hover.left),
                std::min(band.firstCell.top, hover.top), std::max(band.firstCell.right, hover.right),
                std::max(band.firstCell.bottom, hover.bottom) };
            band.reversed = hover.left < band.firstCell.left || hover.top < band.firstCell.top;
        }
        bands.push_back(band);
    }
    return bands;
}
