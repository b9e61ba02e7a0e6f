#include "ZMapPicture.h"

#include "doc/ZGeometry.h"
#include "view/core/ZViewZoom.h"
#include "view/render/ZMapPainter.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>

using namespace ZGeometry;

void ZMapPicture::MapChanged()
{
    m_terrain.MapChanged();
    m_bStale = true;
}

const QImage& ZMapPicture::Map(const CZovraneDoc& doc)
{
    if (m_bStale || m_map.isNull()) {
        if (m_map.isNull())
            m_map = QImage(kMapWidth, kMapHeight, QImage::Format_RGB32);
        QPainter painter(&m_map);
        ZMapPainter::Draw(painter, doc, m_terrain);
        painter.end();
        m_bStale = false;
        m_bScaledStale = true;
    }
    return m_map;
}

const QImage& ZMapPicture::Scaled(const CZovraneDoc& doc, const ZViewZoom& zoom)
{
    const QImage& map = Map(doc);
    const QSize size(zoom.ScaledWidth(), zoom.ScaledHeight());
    if (m_bScaledStale || size != m_scaledSize) {
        // Area-averaging: every map pixel counts, so that thin grid lines
        // and dots stay visible however far the map is shrunk.
        m_scaled = map.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        m_scaledSize = size;
        m_bScaledStale = false;
    }
    return m_scaled;
}

void ZMapPicture::Paint(QPainter& painter, const CZovraneDoc& doc, const ZViewZoom& zoom, const QPoint& scroll,
                        const QSize& viewport)
{
    const QRect shown(QPoint(0, 0), viewport);
    const QRect mapOnScreen(-scroll, QSize(zoom.ScaledWidth(), zoom.ScaledHeight()));
    for (const QRect& rect : QRegion(shown) - mapOnScreen)
        painter.fillRect(rect, QColor::fromRgb(kSurroundColour));

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const double factor = zoom.Factor();
    if (factor == 1.0) {
        const QRect source = QRect(scroll, viewport) & QRect(0, 0, kMapWidth, kMapHeight);
        painter.drawImage(source.topLeft() - scroll, Map(doc), source);
    } else if (factor < 1.0) {
        const QImage& scaled = Scaled(doc, zoom);
        const QRect source = QRect(scroll, viewport) & scaled.rect();
        painter.drawImage(source.topLeft() - scroll, scaled, source);
    } else {
        // Only the map pixels under the viewport, each drawn as a square.
        const int left = std::max(0, int(std::floor(scroll.x() / factor)));
        const int top = std::max(0, int(std::floor(scroll.y() / factor)));
        const int right = std::min(kMapWidth, int(std::ceil((scroll.x() + viewport.width()) / factor)));
        const int bottom = std::min(kMapHeight, int(std::ceil((scroll.y() + viewport.height()) / factor)));
        if (right > left && bottom > top) {
            const QRectF source(left, top, right - left, bottom - top);
            const QRectF target(zoom.ToViewport(left, scroll.x()), zoom.ToViewport(top, scroll.y()),
                                source.width() * factor, source.height() * factor);
            painter.drawImage(target, Map(doc), source);
        }
    }
    painter.restore();
}
