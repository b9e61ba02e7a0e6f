#pragma once

#include "doc/GridCell.h"
#include "doc/MapCell.h"
#include "doc/TileAtlasEntry.h"
#include "doc/ZGeometry.h"

#include <QImage>

class CZovraneDoc;

/// The first two layers of the map, terrain tiles and grey grid, kept as one
/// 1500 x 900 picture. It is drawn again only when the document's map cells,
/// grid cells or atlas entries differ from those it was drawn from (a plain
/// comparison of the tables, so any change is seen however it was made).
class ZTerrainCache {
public:
    /// The terrain and grid of doc, as the ten-step drawing's steps 2 and 3
    /// would leave them on a black page; Format_RGB32.
    const QImage& Terrain(const CZovraneDoc& doc);

private:
    bool Matches(const CZovraneDoc& doc) const;
    void Rebuild(const CZovraneDoc& doc);

    QImage m_image;
    MapCell m_mapCells[ZGeometry::kMapCellCount];
    GridCell m_gridCells[ZGeometry::kGridCellCount];
    TileAtlasEntry m_tileAtlas[ZGeometry::kTileCount];
};
