/*
 * Turns the document into the pixels of one viewport, through a chain of cached pictures. Paint
 * first gets the full-size map from Map, then copies from it at 100 %, from one shrunken picture
 * below that, or from enlarged tiles above it. A redraw in Map throws away whatever was derived
 * from the old picture, so Map has to run before Scaled or PaintTiles. Those two refresh the label
 * boxes for the current factor before any text is drawn over their pixels.
 */
#include "ZMapPicture.h"

#include "doc/ZGeometry.h"
#include "view/core/ZShownZone.h"
#include "view/core/ZViewZoom.h"
#include "view/render/ZLabelPainter.h"
#include "view/render/ZMapPainter.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstring>
#include <vector>

using namespace ZGeometry;

namespace {
// The map scaled up by zoom into tile, whose corner lies at origin (screen
// pixels from the map's corner): each pixel the map pixel under its centre
// (ZViewZoom::MapPixel, as a press reads it). A row of the map is looked up
// once and copied to the screen rows it fills.
void Enlarge(const QImage& map, const ZViewZoom& zoom, const QPoint& origin, QImage& tile)
{
    const int width = tile.width();
    std::vector<int> columns(static_cast<std::size_t>(width));
    // The clamp keeps the last screen columns from indexing past the map's right edge. The table
    // is built once because each row of the tile uses the same columns.
    for (int x = 0; x < width; ++x)
        columns[std::size_t(x)] = std::min(kMapWidth - 1, zoom.MapPixel(x, origin.x()));
    // No map row is -1, so the first screen row takes the lookup path and the copy from y - 1
    // never runs at y = 0.
    int lastRow = -1;
    for (int y = 0; y < tile.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(tile.scanLine(y));
        const int row = std::min(kMapHeight - 1, zoom.MapPixel(y, origin.y()));
        if (row == lastRow) {
            std::memcpy(out, tile.constScanLine(y - 1), std::size_t(width) * sizeof(QRgb));
            continue;
        }
        const auto* in = reinterpret_cast<const QRgb*>(map.constScanLine(row));
        for (int x = 0; x < width; ++x)
            out[x] = in[columns[std::size_t(x)]];
        lastRow = row;
    }
}
} // namespace

// Both marks are needed: with m_bStale alone, the redraw would reuse the terrain picture of the
// old cells.
void ZMapPicture::MapChanged()
{
    m_terrain.MapChanged();
    m_bStale = true;
}

const QImage& ZMapPicture::Map(const CZovraneDoc& doc, const ZDrawOptions& options, bool textsOver)
{
    // Going from 50 % to 200 % leaves textsOver as it was and keeps the picture; passing to or
    // from 100 % with label texts on draws it anew.
    if (options != m_options || textsOver != m_bTextsOver) {
        m_options = options;
        m_bTextsOver = textsOver;
        m_bStale = true;
    }
    if (m_bStale || m_map.isNull()) {
        if (m_map.isNull())
            m_map = QImage(kMapWidth, kMapHeight, QImage::Format_RGB32);
        // The texts are switched off in a copy, since m_options must stay equal to what the caller
        // passes, or the comparison above would force a redraw at each paint.
        ZDrawOptions drawn = m_options;
        drawn.labelTexts = m_options.labelTexts && !m_bTextsOver;
        QPainter painter(&m_map);
        ZMapPainter::Draw(painter, doc, m_terrain, drawn);
        painter.end();
        m_labels.clear();
        if (m_bTextsOver)
            m_labels = ZLabelPainter::Labels(doc, ZShownZone::All(doc, m_options.fileZones));
        // Resetting the factor makes LabelBoxes place the new labels even when the zoom is
        // unchanged.
        m_dBoxFactor = 0;
        m_bStale = false;
        m_scaled = QImage();
        m_tiles.clear();
    }
    return m_map;
}

const std::vector<QRect>& ZMapPicture::LabelBoxes(double factor)
{
    if (factor != m_dBoxFactor) {
        m_labelBoxes = ZLabelPainter::Boxes(m_labels, factor);
        m_dBoxFactor = factor;
    }
    return m_labelBoxes;
}

// Uses m_labelBoxes as it stands, so LabelBoxes must have run for the current factor. The shift
// turns scaled-map positions into positions in image: with place at x = 128, a box at x = 130
// lands at 2.
void ZMapPicture::DrawTextsOver(QImage& image, const QRect& place)
{
    if (m_labels.empty())
        return;
    QPainter painter(&image);
    painter.translate(-place.topLeft());
    ZLabelPainter::DrawTexts(painter, m_labels, m_labelBoxes, place);
}

const QImage& ZMapPicture::Scaled(const QImage& map, const ZViewZoom& zoom)
{
    const QSize size(zoom.ScaledWidth(), zoom.ScaledHeight());
    // Map leaves m_scaled null after a redraw, and a null picture's size is 0 x 0, so this test
    // also catches a changed map.
    if (size != m_scaled.size()) {
        // Area-averaging: every map pixel counts, so that thin grid lines
        // and dots stay visible however far the map is shrunk.
        m_scaled = map.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        LabelBoxes(zoom.Factor());
        DrawTextsOver(m_scaled, m_scaled.rect());
    }
    return m_scaled;
}

void ZMapPicture::PaintTiles(
    QPainter& painter, const QImage& map, const ZViewZoom& zoom, const QPoint& scroll, const QSize& viewport)
{
    // Checked before the loop, so no tile is dropped while it is being painted; one paint may pass
    // the limit, and the next then starts empty.
    if (zoom.Factor() != m_dTileFactor || m_tiles.size() > kMaxTiles) {
        m_tiles.clear();
        m_dTileFactor = zoom.Factor();
    }
    const QRect scaledMap(0, 0, zoom.ScaledWidth(), zoom.ScaledHeight());
    const QRect shown = QRect(scroll, viewport) & scaledMap;
    if (shown.isEmpty())
        return;
    LabelBoxes(zoom.Factor());
    // QRect's right and bottom are the last pixels inside, hence <=. Pixels 100 to 399 need
    // columns 0 to 3.
    for (int row = shown.top() / kTileSize; row <= shown.bottom() / kTileSize; ++row)
        for (int column = shown.left() / kTileSize; column <= shown.right() / kTileSize; ++column) {
            // Tiles at the far edges are cut to the map: when it is 3000 pixels wide, column 23
            // starts at 2944 and is 56 wide.
            const QRect place = QRect(column * kTileSize, row * kTileSize, kTileSize, kTileSize) & scaledMap;
            // A missing key inserts a null image, which is then filled in place through the
            // reference.
            QImage& tile = m_tiles[row * 65536 + column];
            if (tile.isNull()) {
                tile = QImage(place.size(), QImage::Format_RGB32);
                Enlarge(map, zoom, place.topLeft(), tile);
                DrawTextsOver(tile, place);
            }
            painter.drawImage(place.topLeft() - scroll, tile);
        }
}

void ZMapPicture::Paint(QPainter& painter, const CZovraneDoc& doc, const ZDrawOptions& options,
    const ZViewZoom& zoom, const QPoint& scroll, const QSize& viewport)
{
    const QRect shown(QPoint(0, 0), viewport);
    const QRect mapOnScreen(-scroll, QSize(zoom.ScaledWidth(), zoom.ScaledHeight()));
    for (const QRect& rect : QRegion(shown) - mapOnScreen)
        painter.fillRect(rect, QColor::fromRgb(kSurroundColour));

    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const double factor = zoom.Factor();
    const QImage& map = Map(doc, options, options.labels && options.labelTexts && factor != 1.0);
    if (factor == 1.0) {
        // Clipping can move the source's corner, so the target is worked out from it: a scroll of
        // -50 gives a source at 0, drawn at 50.
        const QRect source = QRect(scroll, viewport) & map.rect();
        painter.drawImage(source.topLeft() - scroll, map, source);
    } else if (factor < 1.0) {
        const QImage& scaled = Scaled(map, zoom);
        const QRect source = QRect(scroll, viewport) & scaled.rect();
        painter.drawImage(source.topLeft() - scroll, scaled, source);
    } else {
        PaintTiles(painter, map, zoom, scroll, viewport);
    }
    painter.restore();
}
