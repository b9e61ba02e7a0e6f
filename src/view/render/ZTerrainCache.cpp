#include "ZTerrainCache.h"

#include "doc/ZovraneDoc.h"
#include "view/render/ZMapImages.h"
#include "view/render/ZMapPainter.h"

#include <QPainter>

#include <algorithm>
#include <cstring>

using namespace ZGeometry;

namespace {
// A plain copy of the 20 x 20 atlas square at (srcX, srcY) to (x, y), the
// part of it that lies inside both pictures.
void CopyTile(const QImage& atlas, int srcX, int srcY, QImage& target, int x, int y)
{
    const int left = std::max({0, -srcX, -x});
    const int top = std::max({0, -srcY, -y});
    const int right = std::min({kMapCellSize, atlas.width() - srcX, target.width() - x});
    const int bottom = std::min({kMapCellSize, atlas.height() - srcY, target.height() - y});
    if (right <= left)
        return;
    const std::size_t bytes = static_cast<std::size_t>(right - left) * sizeof(QRgb);
    for (int row = top; row < bottom; ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(atlas.constScanLine(srcY + row)) + srcX + left;
        auto* to = reinterpret_cast<QRgb*>(target.scanLine(y + row)) + x + left;
        std::memcpy(to, from, bytes);
    }
}
} // namespace

const QImage& ZTerrainCache::Terrain(const CZovraneDoc& doc)
{
    if (m_image.isNull() || !Matches(doc))
        Rebuild(doc);
    return m_image;
}

bool ZTerrainCache::Matches(const CZovraneDoc& doc) const
{
    return std::memcmp(m_mapCells, doc.m_mapCells, sizeof m_mapCells) == 0
        && std::memcmp(m_gridCells, doc.m_gridCells, sizeof m_gridCells) == 0
        && std::memcmp(m_tileAtlas, doc.m_tileAtlas, sizeof m_tileAtlas) == 0;
}

void ZTerrainCache::Rebuild(const CZovraneDoc& doc)
{
    std::memcpy(m_mapCells, doc.m_mapCells, sizeof m_mapCells);
    std::memcpy(m_gridCells, doc.m_gridCells, sizeof m_gridCells);
    std::memcpy(m_tileAtlas, doc.m_tileAtlas, sizeof m_tileAtlas);

    if (m_image.isNull())
        m_image = QImage(kMapWidth, kMapHeight, QImage::Format_RGB32);
    m_image.fill(Qt::black);
    const QImage& atlas = ZMapImages::Tiles();
    const TileAtlasEntry* empty = doc.AtlasEntry(kEmptyTile);
    for (const MapCell& cell : doc.m_mapCells) {
        const TileAtlasEntry* entry = doc.AtlasEntry(cell.tile);
        if (!entry)
            entry = empty;
        CopyTile(atlas, entry->srcX, entry->srcY, m_image, cell.x, cell.y);
    }
    QPainter painter(&m_image);
    ZMapPainter::DrawGrid(painter, doc);
}
