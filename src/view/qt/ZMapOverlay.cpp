#include "ZMapOverlay.h"

#include "doc/ZGeometry.h"
#include "view/render/ZMapPainter.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

using namespace ZGeometry;

namespace {
// The pixels of rect as QRect: right and bottom are one past it.
QRect Pixels(const ZRect& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}
} // namespace

QRect ZMapOverlay::CellRect(int cell)
{
    return QRect(cell % kGridColumns * kGridCellSize, cell / kGridColumns * kGridCellSize, kGridCellSize,
                 kGridCellSize);
}

void ZMapOverlay::DrawZoneBands(QPainter& painter, const std::vector<ZZoneBand>& bands)
{
    // Every repaint asks; only while a zone waits for its corner is there work.
    if (bands.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const ZZoneBand& band : bands) {
        const QColor colour
            = QColor::fromRgb(band.zone < 4 ? ZMapPainter::kUsZoneColour : ZMapPainter::kGeZoneColour);
        if (band.band.right > band.band.left) {
            const QRect rect = Pixels(band.band);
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
                ZMapPainter::FrameRect(painter, band.band, colour, 2);
            }
        }
        ZMapPainter::FrameRect(painter, band.firstCell, colour, 4);
    }
    painter.restore();
}

void ZMapOverlay::DrawMark(QPainter& painter, int cell)
{
    if (cell < 0 || cell >= kGridCellCount)
        return;
    const QRect rect = CellRect(cell);
    // Kept on the map, so that the ring of a cell at the edge shows whole.
    const int out = kMarkGap + kMarkWidth;
    const ZRect ring { std::max(rect.left() - out, 0), std::max(rect.top() - out, 0),
                       std::min(rect.left() + kGridCellSize + out, kMapWidth),
                       std::min(rect.top() + kGridCellSize + out, kMapHeight) };
    ZMapPainter::FrameRect(painter, ring, QColor::fromRgb(kMarkColour), kMarkWidth);
}

void ZMapOverlay::DrawCursor(QPainter& painter, int cell)
{
    if (cell < 0 || cell >= kGridCellCount)
        return;
    const QRect rect = CellRect(cell);
    const auto inset = [&](int by) {
        return ZRect{rect.left() + by, rect.top() + by, rect.left() + kGridCellSize - by,
                     rect.top() + kGridCellSize - by};
    };
    ZMapPainter::FrameRect(painter, inset(1), Qt::black, 1);
    ZMapPainter::FrameRect(painter, inset(2), Qt::white, 2);
    ZMapPainter::FrameRect(painter, inset(4), Qt::black, 1);
}
