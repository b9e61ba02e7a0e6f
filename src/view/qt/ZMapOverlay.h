#pragma once

#include "view/core/ZZoneBand.h"

#include <QColor>
#include <QRect>

#include <vector>

class QPainter;

/// What the map view draws over the map on screen only, in map pixels:
/// the zones waiting for their second corner, the cell marked for a
/// moment and the keyboard's cell. Printing and the renderer never draw it.
class ZMapOverlay {
public:
    /// Each zone's first cell outlined, and the band to the hovered cell in
    /// the zone's colour, lightly filled; a reversed band is dashed.
    static void DrawZoneBands(QPainter& painter, const std::vector<ZZoneBand>& bands);
    /// A ring around grid cell cell.
    static void DrawMark(QPainter& painter, int cell);
    /// The keyboard's cell: a white frame edged in black just inside grid
    /// cell cell's grid lines, seen on any terrain; the zone frames on the
    /// cell's outer pixels stay in sight.
    static void DrawCursor(QPainter& painter, int cell);
    /// Grid cell cell (0..374) in map pixels.
    static QRect CellRect(int cell);

    static constexpr QRgb kMarkColour = 0xFFFFA000; // (255, 160, 0)
    static constexpr int kMarkWidth = 4;
    static constexpr int kMarkGap = 2; ///< the ring lies this far outside the cell
};
