#pragma once

#include "view/render/ZTerrainCache.h"

#include <QImage>
#include <QPoint>
#include <QSize>

class CZovraneDoc;
class QPainter;
class ZViewZoom;

/// The map as the view shows it: drawn from the document once per change
/// into a 1500 x 900 picture (ZMapPainter with a terrain cache), and below
/// 100 % also scaled down smoothly once per change or zoom. A paint only
/// copies the part the viewport shows: 1:1 below and at 100 %, and above
/// it each map pixel as a square of screen pixels (nearest pixel, crisp).
class ZMapPicture {
public:
    /// What the map shows changed: the next paint draws it anew.
    void Invalidate() { m_bStale = true; }
    /// The document's map cells changed too (a new map was read).
    void MapChanged();

    /// Paints a viewport of size viewport scrolled by scroll screen pixels
    /// at zoom: the shown part of the map, and a neutral surround where the
    /// viewport is larger than the map.
    void Paint(QPainter& painter, const CZovraneDoc& doc, const ZViewZoom& zoom, const QPoint& scroll,
               const QSize& viewport);

    /// The 1500 x 900 picture of doc, drawn anew if it is stale.
    const QImage& Map(const CZovraneDoc& doc);

    static constexpr QRgb kSurroundColour = 0xFF404040; // (64, 64, 64)

private:
    /// The map scaled down to zoom's size, drawn anew when the map or the
    /// factor changed.
    const QImage& Scaled(const CZovraneDoc& doc, const ZViewZoom& zoom);

    ZTerrainCache m_terrain;
    QImage m_map;
    bool m_bStale = true;
    QImage m_scaled;
    QSize m_scaledSize;
    bool m_bScaledStale = true;
};
