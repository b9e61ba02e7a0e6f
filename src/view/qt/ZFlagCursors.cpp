#include "ZFlagCursors.h"

#include <QPainter>
#include <QPixmap>

namespace {
constexpr int kSize = 32;
constexpr int kCentre = 11;

// Black strokes with a white edge, so the cursor shows on dark terrain and
// on the grey grid alike.
void Stroke(QPainter& painter, const QRect& rect)
{
    painter.fillRect(rect.adjusted(-1, -1, 1, 1), Qt::white);
    painter.fillRect(rect, Qt::black);
}

QCursor MakeCursor(bool minus)
{
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    Stroke(painter, QRect(kCentre, 1, 1, 2 * kCentre - 1));
    Stroke(painter, QRect(1, kCentre, 2 * kCentre - 1, 1));
    if (minus)
        Stroke(painter, QRect(kCentre + 6, kCentre + 10, 10, 3));
    painter.end();
    return QCursor(picture, kCentre, kCentre);
}
} // namespace

const QCursor& ZFlagCursors::Place()
{
    static const QCursor cursor = MakeCursor(false);
    return cursor;
}

const QCursor& ZFlagCursors::Clear()
{
    static const QCursor cursor = MakeCursor(true);
    return cursor;
}
