#include "ZMapPainter.h"

#include "doc/ZovraneDoc.h"
#include "view/core/ZMarkerLabels.h"
#include "view/core/ZShownZone.h"
#include "view/render/ZLabelPainter.h"
#include "view/render/ZMapImages.h"
#include "view/render/ZTerrainCache.h"

#include <QPainter>

#include <algorithm>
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

enum DotKind { kHighlightDot, kUnitDot, kHypoDot, kUsUnitDot, kGeUnitDot, kUsHypoDot, kGeHypoDot };

const QImage& Dot(DotKind which)
{
    static const QImage dots[] = {
        MakeDot(ZMapPainter::kHighlightDiameter, ZMapPainter::kHighlightColour),
        MakeDot(ZMapPainter::kUnitDiameter, ZMapPainter::kUnitColour),
        MakeDot(ZMapPainter::kHypoDiameter, ZMapPainter::kHypoColour),
        MakeDot(ZMapPainter::kUnitDiameter, ZMapPainter::kUsUnitColour),
        MakeDot(ZMapPainter::kUnitDiameter, ZMapPainter::kGeUnitColour),
        MakeDot(ZMapPainter::kHypoDiameter, ZMapPainter::kUsHypoColour),
        MakeDot(ZMapPainter::kHypoDiameter, ZMapPainter::kGeHypoColour),
    };
    return dots[which];
}

// The dot of a unit (or hypothetical) marker: its side's when the labels
// know the side of what stands there, else the plain one.
DotKind SideDot(bool hypothetical, int side)
{
    if (side < 0)
        return hypothetical ? kHypoDot : kUnitDot;
    if (hypothetical)
        return side == 0 ? kUsHypoDot : kGeHypoDot;
    return side == 0 ? kUsUnitDot : kGeUnitDot;
}

template <class Marker, class Pick, class DotOf>
void DrawDots(QPainter& painter, const Marker (&markers)[kGridCellCount], Pick pick, DotOf dotOf)
{
    for (int k = 0; k < kGridCellCount; ++k) {
        const Marker& m = markers[k];
        if (pick(m) != 1)
            continue;
        const QImage& dot = Dot(dotOf(k));
        const int half = dot.width() / 2;
        painter.drawImage(m.x - half, m.y - half, dot);
    }
}

void DrawMarkerDots(QPainter& painter, const CZovraneDoc& doc, bool labels)
{
    const auto& units = doc.m_unitMarkers.Get();
    const auto& hypos = doc.m_hypoMarkers.Get();
    DrawDots(painter, units, [](const UnitMarker& m) { return m.highlighted; }, [](int) { return kHighlightDot; });
    if (!labels) {
        DrawDots(painter, units, [](const UnitMarker& m) { return m.shown; }, [](int) { return kUnitDot; });
        DrawDots(painter, hypos, [](const HypoMarker& m) { return m.shown; }, [](int) { return kHypoDot; });
        return;
    }
    const ZMarkerLabels::Cells unitSides = ZMarkerLabels::Units(doc, false);
    const ZMarkerLabels::Cells hypoSides = ZMarkerLabels::Units(doc, true);
    DrawDots(painter, units, [](const UnitMarker& m) { return m.shown; },
             [&](int k) { return SideDot(false, unitSides[std::size_t(k)].side); });
    DrawDots(painter, hypos, [](const HypoMarker& m) { return m.shown; },
             [&](int k) { return SideDot(true, hypoSides[std::size_t(k)].side); });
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

void ZMapPainter::DashRect(QPainter& painter, const ZRect& rect, const QColor& colour)
{
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return;
    constexpr int w = kFileZoneWidth;
    constexpr int step = kDashLength + kGapLength;
    // Dashes centred every step pixels from the top-left corner: every side
    // of a zone is a whole number of steps, so each corner shows an L.
    for (int x = rect.left - kDashLength / 2; x < rect.right; x += step) {
        const int from = std::max(x, rect.left);
        const int across = std::min(x + kDashLength, rect.right) - from;
        painter.fillRect(from, rect.top, across, w, colour);
        painter.fillRect(from, rect.bottom - w, across, w, colour);
    }
    for (int y = rect.top - kDashLength / 2; y < rect.bottom; y += step) {
        const int from = std::max(y, rect.top);
        const int down = std::min(y + kDashLength, rect.bottom) - from;
        painter.fillRect(rect.left, from, w, down, colour);
        painter.fillRect(rect.right - w, from, w, down, colour);
    }
}

void ZMapPainter::Draw(QPainter& painter, const CZovraneDoc& doc, const ZDrawOptions& options)
{
    ZTerrainCache once;
    Draw(painter, doc, once, options);
}

void ZMapPainter::Draw(QPainter& painter, const CZovraneDoc& doc, ZTerrainCache& cache, const ZDrawOptions& options)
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

    // Steps 4 and 5: US zones blue, then GE zones red; with the options a
    // zone known only from its corner texts is dashed, and every zone shown
    // is tinted under its frame.
    const QColor blue = QColor::fromRgb(kUsZoneColour);
    const QColor red = QColor::fromRgb(kGeZoneColour);
    const ZShownZone::Zones zones = ZShownZone::All(doc, options.fileZones);
    if (options.labels)
        ZLabelPainter::TintZones(painter, zones);
    for (int z = 0; z < kZoneCount; ++z) {
        const QColor& colour = z < 4 ? blue : red;
        const ZShownZone& zone = zones[std::size_t(z)];
        if (zone.fromFile)
            DashRect(painter, zone.rect, colour);
        else
            FrameRect(painter, zone.rect, colour);
    }

    // Step 6: flags, copied with their background. The flag picture is
    // decoded on the first flag drawn, not for a map that has none.
    for (const FlagCell& cell : doc.m_flagCells)
        if (cell.hasFlag == 1)
            painter.drawImage(cell.x, cell.y, ZMapImages::Flag());

    // Steps 7 to 9: the dots, each kind over the ones before.
    DrawMarkerDots(painter, doc, options.labels);
    // The labels' texts over everything they name.
    if (options.labels && options.labelTexts) {
        const std::vector<ZMapLabel> labels = ZLabelPainter::Labels(doc, zones);
        ZLabelPainter::DrawTexts(painter, labels, ZLabelPainter::Boxes(labels, 1.0));
    }
    painter.restore();
}

QImage ZMapPainter::Render(const CZovraneDoc& doc, const ZDrawOptions& options)
{
    QImage image(kMapWidth, kMapHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    Draw(painter, doc, options);
    painter.end();
    return image;
}
