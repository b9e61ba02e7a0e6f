#pragma once

#include "doc/ZRect.h"

#include <vector>

class CZovraneDoc;

/// A setup zone waiting for its second corner, as the map view shows it
/// while the mouse moves: the first corner's cell, and the rectangle the
/// next press would make with the cell under the mouse.
struct ZZoneBand {
    int zone = 0; ///< 0..3 US 1..4, 4..7 GE 1..4
    ZRect firstCell; ///< the grid cell of the corner already taken, in map pixels
    ZRect band; ///< from the first cell to the hovered one, corners in order; empty without one
    bool reversed = false; ///< the hovered cell lies above or left of the first: such a zone is never drawn
};

/// The zones of doc whose second corner is armed, in zone order, with the
/// band each would span to grid cell hoverCell (-1 or outside the grid:
/// none). The first cell is the one at the zone rectangle's left and top,
/// which the first-corner press set.
std::vector<ZZoneBand> PendingZoneBands(const CZovraneDoc& doc, int hoverCell);
