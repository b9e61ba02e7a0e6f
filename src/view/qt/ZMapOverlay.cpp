#include "ZMapOverlay.h"

#include "doc/ZGeometry.h"
#include "view/render/ZMapPainter.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

using namespace ZGeometry;

namespace {
// The pixels of rect as QRect: right and bottom are one past it.
QRect Pixels(const ZRect& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

int Scaled(int map, double factor)
{
    return int(std::lround(map * factor));
}

// Grid cell cell (0..374) in screen pixels at factor, from the map's corner.
ZRect CellOnScreen(int cell, double factor)
{
    const GridCell& grid = kGridCells[std::size_t(cell)];
    return ZMapOverlay::OnScreen(ZRect{grid.left, grid.top, grid.right, grid.bottom}, factor);
}
} // namespace

ZRect ZMapOverlay::OnScreen(const ZRect& rect, double factor)
{
    return ZRect{Scaled(rect.left, factor), Scaled(rect.top, factor), Scaled(rect.right, factor),
                 Scaled(rect.bottom, factor)};
}

QRect ZMapOverlay::CellRect(int cell)
{
    return QRect(cell % kGridColumns * kGridCellSize, cell / kGridColumns * kGridCellSize, kGridCellSize,
                 kGridCellSize);
}

void ZMapOverlay::DrawZoneBands(QPainter& painter, const std::vector<ZZoneBand>& bands, double factor)
{
    // Every repaint asks; only while a zone waits for its corner is there work.
    if (bands.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const ZZoneBand& band : bands) {
        const QColor colour
            = QColor::fromRgb(band.zone < 4 ? ZMapPainter::kUsZoneColour : ZMapPainter::kGeZoneColour);
        const ZRect screenBand = OnScreen(band.band, factor);
        if (screenBand.right > screenBand.left) {
            const QRect rect = Pixels(screenBand);
            QColor fill = colour;
            fill.setAlpha(40);
            painter.fillRect(rect, fill);
            if (band.reversed) {
                QPen pen(colour, 2, Qt::DashLine);
                pen.setJoinStyle(Qt::MiterJoin);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(rect.adjusted(1, 1, -1, -1));
            } else {
                ZMapPainter::FrameRect(painter, screenBand, colour, 2);
            }
        }
        ZMapPainter::FrameRect(painter, OnScreen(band.firstCell, factor), colour, 4);
    }
    painter.restore();
}

void ZMapOverlay::DrawMark(QPainter& painter, int cell, double factor)
{
    if (cell < 0 || cell >= kGridCellCount)
        return;
    const ZRect rect = CellOnScreen(cell, factor);
    // Kept on the map, so that the ring of a cell at the edge shows whole;
    // its gap and width are screen pixels at every zoom.
    const int out = kMarkGap + kMarkWidth;
    const ZRect ring{std::max(rect.left - out, 0), std::max(rect.top - out, 0),
                     std::min(rect.right + out, Scaled(kMapWidth, factor)),
                     std::min(rect.bottom + out, Scaled(kMapHeight, factor))};
    ZMapPainter::FrameRect(painter, ring, QColor::fromRgb(kMarkColour), kMarkWidth);
}

void ZMapOverlay::DrawCursor(QPainter& painter, int cell, double factor)
{
    if (cell < 0 || cell >= kGridCellCount)
        return;
    const ZRect rect = CellOnScreen(cell, factor);
    // Screen pixels inside the cell's edge, at every zoom.
    const auto inset = [&](int by) { return ZRect{rect.left + by, rect.top + by, rect.right - by, rect.bottom - by}; };
    ZMapPainter::FrameRect(painter, inset(1), Qt::black, 1);
    ZMapPainter::FrameRect(painter, inset(2), Qt::white, 2);
    ZMapPainter::FrameRect(painter, inset(4), Qt::black, 1);
}
