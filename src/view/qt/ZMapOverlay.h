#pragma once

#include "doc/ZRect.h"
#include "view/core/ZZoneBand.h"

#include <QColor>
#include <QRect>

#include <vector>

class QPainter;

/// What the map view draws over the map on screen only: the zones waiting
/// for their second corner, the cell marked for a moment and the keyboard's
/// cell. The painter's (0, 0) is the map's top-left corner on screen;
/// factor is the zoom (screen pixels per map pixel), and line widths are
/// screen pixels at any zoom.
/// Printing and the renderer never draw it.
class ZMapOverlay {
public:
    /// Each zone's first cell outlined, and the band to the hovered cell in
    /// the zone's colour, lightly filled; a reversed band is dashed.
    static void DrawZoneBands(QPainter& painter, const std::vector<ZZoneBand>& bands, double factor);
    /// A ring around grid cell cell.
    static void DrawMark(QPainter& painter, int cell, double factor);
    /// The keyboard's cell: a white frame edged in black just inside grid
    /// cell cell's grid lines, seen on any terrain; the zone frames on the
    /// cell's outer pixels stay in sight.
    static void DrawCursor(QPainter& painter, int cell, double factor);
    /// Grid cell cell (0..374) in map pixels.
    static QRect CellRect(int cell);
    /// rect (map pixels) in screen pixels at factor, from the map's corner.
    static ZRect OnScreen(const ZRect& rect, double factor);

    static constexpr QRgb kMarkColour = 0xFFFFA000; // (255, 160, 0)
    static constexpr int kMarkWidth = 4;
    static constexpr int kMarkGap = 2; ///< the ring lies this far outside the cell
};
