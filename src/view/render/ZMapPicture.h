#pragma once

#include "view/render/ZDrawOptions.h"
#include "view/render/ZMapLabel.h"
#include "view/render/ZTerrainCache.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <unordered_map>
#include <vector>

class CZovraneDoc;
class QPainter;
class ZViewZoom;

/// The map as the view shows it: drawn from the document once per change
/// into a 1500 x 900 picture (ZMapPainter with a terrain cache); below
/// 100 % also scaled down smoothly, once per change or zoom; above it
/// scaled up in tiles of the screen, each map pixel a square of screen
/// pixels (nearest pixel, crisp), a tile once it is first shown. A paint
/// then only copies, 1:1, the part the viewport shows. Away from 100 % the
/// labels' texts are left out of the 1500 x 900 picture and drawn into the
/// scaled one and the tiles instead, at their size at 100 %, by their
/// markers' places on screen: readable and crisp at every zoom.
class ZMapPicture {
public:
    /// What the map shows changed: the next paint draws it anew.
    void Invalidate() { m_bStale = true; }
    /// The document's map cells changed too (a new map was read).
    void MapChanged();

    /// Paints a viewport of size viewport scrolled by scroll screen pixels
    /// at zoom: the shown part of the map drawn with options, and a neutral
    /// surround where the viewport is larger than the map. Labels' texts
    /// keep their size on screen at every zoom.
    void Paint(QPainter& painter, const CZovraneDoc& doc, const ZDrawOptions& options, const ZViewZoom& zoom,
               const QPoint& scroll, const QSize& viewport);

    static constexpr QRgb kSurroundColour = 0xFF404040; // (64, 64, 64)
    static constexpr int kTileSize = 128; ///< screen pixels a side
    /// At most this many tiles (64 MB) are kept; beyond, they start anew.
    static constexpr std::size_t kMaxTiles = 1024;

private:
    /// The 1500 x 900 picture of doc with options, drawn anew if it is
    /// stale or was drawn otherwise; textsOver: the labels' texts are left
    /// out of it, to be drawn over the scaled map (m_labels).
    const QImage& Map(const CZovraneDoc& doc, const ZDrawOptions& options, bool textsOver);
    /// The boxes of m_labels at factor, placed anew when it changed.
    const std::vector<QRect>& LabelBoxes(double factor);
    /// The texts over a part of the scaled map, place (screen pixels from
    /// the map's corner), drawn into image, which shows that part.
    void DrawTextsOver(QImage& image, const QRect& place);
    /// The map scaled down to zoom's size, drawn anew when the map or the
    /// factor changed.
    const QImage& Scaled(const QImage& map, const ZViewZoom& zoom);
    /// Above 100 %: the shown tiles, made where missing, copied.
    void PaintTiles(QPainter& painter, const QImage& map, const ZViewZoom& zoom, const QPoint& scroll,
                    const QSize& viewport);

    ZTerrainCache m_terrain;
    QImage m_map;
    bool m_bStale = true;
    ZDrawOptions m_options;
    bool m_bTextsOver = false;
    // The texts drawn over the scaled map, found when the map was drawn,
    // and their boxes at m_dBoxFactor.
    std::vector<ZMapLabel> m_labels;
    std::vector<QRect> m_labelBoxes;
    double m_dBoxFactor = 0;
    // Below 100 %: the map scaled down, null until shown after a new drawing.
    QImage m_scaled;
    // The tiles above 100 %, keyed by row * 65536 + column, at m_dTileFactor.
    std::unordered_map<int, QImage> m_tiles;
    double m_dTileFactor = 0;
};
