#pragma once

#include <QImage>

class CZovraneDoc;
class QPainter;

/// The first two layers of the map, terrain tiles and grey grid, kept as one
/// 1500 x 900 picture. It is drawn again only after its owner said that the
/// map changed (MapChanged, which the view calls on the document's change
/// signal), or when another atlas picture is in use (its QImage::cacheKey
/// differs). The atlas places and the grid are constants (ZGeometry).
class ZTerrainCache {
public:
    /// The terrain and grid of doc, as the ten-step drawing's steps 2 and 3
    /// would leave them on a black page; Format_RGB32.
    const QImage& Terrain(const CZovraneDoc& doc);

    /// The document's map cells changed: the next Terrain draws anew.
    void MapChanged() { m_bStale = true; }

    /// Frees the cached picture; the next Terrain draws it anew.
    void Release();

    /// True when doc's terrain is the empty map: every map cell on its own
    /// square showing tile 1170 (or a number without an atlas entry, drawn
    /// as 1170). With an atlas whose tile 1170 is black
    /// (ZMapImages::EmptyTileIsBlack) such a terrain is black under the grid
    /// and needs neither the atlas nor a cached picture.
    static bool IsEmptyMap(const CZovraneDoc& doc);

    /// The empty map's terrain, black under the grey grid: the same pixels
    /// as Terrain's picture of it.
    static void DrawEmptyMap(QPainter& painter);

    static constexpr QRgb kGridColour = 0xFF5A5A5A; // (90, 90, 90)

private:
    void Rebuild(const CZovraneDoc& doc);

    QImage m_image;
    bool m_bStale = true;
    qint64 m_nAtlasKey = 0;
};
