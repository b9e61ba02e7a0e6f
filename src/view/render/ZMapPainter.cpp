#include "ZMapPainter.h"

#include "doc/ZovraneDoc.h"
#include "view/render/ZMapImages.h"
#include "view/render/ZTerrainCache.h"

#include <QPainter>

#include <cmath>

using namespace ZGeometry;

namespace {
// True when the painter maps map pixels onto whole device pixels, unscaled:
// lines and copies then land on the same pixels however they are drawn.
bool DrawsWholePixels(const QPainter& painter)
{
    const QTransform t = painter.combinedTransform();
    return t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy());
}

// A dot as a round pen of width `diameter` leaves it at a point: the pixels
// whose centres lie within diameter / 2 of the point, the point being the
// corner between four pixels. Kept as a picture whose pixels are either the
// colour, fully opaque, or fully transparent, so one drawImage per dot puts
// down exactly those pixels.
QImage MakeDot(int diameter, QRgb colour)
{
    QImage dot(diameter, diameter, QImage::Format_ARGB32_Premultiplied);
    dot.fill(Qt::transparent);
    const double r = diameter / 2.0;
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            const double dx = x + 0.5 - r;
            const double dy = y + 0.5 - r;
            if (dx * dx + dy * dy <= r * r)
                dot.setPixel(x, y, colour);
        }
    return dot;
}

const QImage& Dot(int which)
{
    static const QImage dots[3] = {
        MakeDot(ZMapPainter::kHighlightDiameter, ZMapPainter::kHighlightColour),
        MakeDot(ZMapPainter::kUnitDiameter, ZMapPainter::kUnitColour),
        MakeDot(ZMapPainter::kHypoDiameter, ZMapPainter::kHypoColour),
    };
    return dots[which];
}

template <class Marker, class Pick>
void DrawDots(QPainter& painter, const Marker (&markers)[kGridCellCount], Pick pick, const QImage& dot)
{
    const int half = dot.width() / 2;
    for (const Marker& m : markers)
        if (pick(m) == 1)
            painter.drawImage(m.x - half, m.y - half, dot);
}
} // namespace

void ZMapPainter::FrameRect(QPainter& painter, const ZRect& rect, const QColor& colour, int width)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    const int across = rect.right - rect.left;
    const int down = rect.bottom - rect.top;
    painter.fillRect(rect.left, rect.top, across, width, colour);
    painter.fillRect(rect.left, rect.bottom - width, across, width, colour);
    painter.fillRect(rect.left, rect.top, width, down, colour);
    painter.fillRect(rect.right - width, rect.top, width, down, colour);
}

void ZMapPainter::Draw(QPainter& painter, const CZovraneDoc& doc)
{
    ZTerrainCache once;
    Draw(painter, doc, once);
}

void ZMapPainter::Draw(QPainter& painter, const CZovraneDoc& doc, ZTerrainCache& cache)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // Steps 1 to 3: the terrain tiles and the grid, from the cache. An empty
    // map drawn pixel for pixel (the view, the renderer) needs no cache and
    // no atlas: a new document shows its map without either. A tile picture
    // of the user's own whose tile 1170 is not black draws it as it is.
    if (ZMapImages::EmptyTileIsBlack() && ZTerrainCache::IsEmptyMap(doc) && DrawsWholePixels(painter)) {
        cache.Release();
        ZTerrainCache::DrawEmptyMap(painter);
    } else {
        painter.drawImage(0, 0, cache.Terrain(doc));
    }

    // Steps 4 and 5: US zones blue, then GE zones red.
    const QColor blue = QColor::fromRgb(kUsZoneColour);
    const QColor red = QColor::fromRgb(kGeZoneColour);
    for (int z = 0; z < kZoneCount; ++z)
        FrameRect(painter, doc.m_zoneRect[z], z < 4 ? blue : red);

    // Step 6: flags, copied with their background. The flag picture is
    // decoded on the first flag drawn, not for a map that has none.
    for (const FlagCell& cell : doc.m_flagCells)
        if (cell.hasFlag == 1)
            painter.drawImage(cell.x, cell.y, ZMapImages::Flag());

    // Steps 7 to 9: the dots, each kind over the ones before.
    DrawDots(painter, doc.m_unitMarkers.Get(), [](const UnitMarker& m) { return m.highlighted; }, Dot(0));
    DrawDots(painter, doc.m_unitMarkers.Get(), [](const UnitMarker& m) { return m.shown; }, Dot(1));
    DrawDots(painter, doc.m_hypoMarkers.Get(), [](const HypoMarker& m) { return m.shown; }, Dot(2));
    painter.restore();
}

QImage ZMapPainter::Render(const CZovraneDoc& doc)
{
    QImage image(kMapWidth, kMapHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    Draw(painter, doc);
    painter.end();
    return image;
}
