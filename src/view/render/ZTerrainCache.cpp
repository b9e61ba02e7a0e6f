#include "ZTerrainCache.h"

#include "doc/ZovraneDoc.h"
#include "view/render/ZMapImages.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <cstring>

using namespace ZGeometry;

namespace {
// The rows of an RGB32 picture, taken once: QImage::scanLine() on a picture
// that is not const checks for sharing on every call, and the terrain makes
// some 70000 row copies.
struct Pixels {
    QRgb* bits;
    qsizetype stride; // in pixels
    int width;
    int height;

    QRgb* Row(int y) const { return bits + y * stride; }
};

Pixels PixelsOf(QImage& image)
{
    return Pixels{reinterpret_cast<QRgb*>(image.bits()), image.bytesPerLine() / qsizetype(sizeof(QRgb)),
                  image.width(), image.height()};
}

// A plain copy of the 20 x 20 atlas square at (srcX, srcY) to (x, y), the
// part of it that lies inside both pictures.
void CopyTile(const QImage& atlas, int srcX, int srcY, const Pixels& target, int x, int y)
{
    const int left = std::max({0, -srcX, -x});
    const int top = std::max({0, -srcY, -y});
    const int right = std::min({kMapCellSize, atlas.width() - srcX, target.width - x});
    const int bottom = std::min({kMapCellSize, atlas.height() - srcY, target.height - y});
    if (right <= left)
        return;
    const auto* const from = reinterpret_cast<const QRgb*>(atlas.constBits());
    const qsizetype fromStride = atlas.bytesPerLine() / qsizetype(sizeof(QRgb));
    const std::size_t bytes = static_cast<std::size_t>(right - left) * sizeof(QRgb);
    for (int row = top; row < bottom; ++row)
        std::memcpy(target.Row(y + row) + x + left, from + (srcY + row) * fromStride + srcX + left, bytes);
}

// A solid rectangle, the part of it inside the picture: what
// QPainter::fillRect leaves with an opaque colour on an RGB32 picture.
void FillRect(const Pixels& target, int x, int y, int width, int height, QRgb colour)
{
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = static_cast<int>(std::min<long long>(0LL + x + width, target.width));
    const int bottom = static_cast<int>(std::min<long long>(0LL + y + height, target.height));
    for (int row = top; row < bottom && left < right; ++row)
        std::fill(target.Row(row) + left, target.Row(row) + right, colour);
}

// ZMapPainter::FrameRect, straight into the pixels.
void FrameRect(const Pixels& target, const GridCell& cell, QRgb colour)
{
    if (cell.right <= cell.left || cell.bottom <= cell.top)
        return;
    const int width = cell.right - cell.left;
    const int height = cell.bottom - cell.top;
    FillRect(target, cell.left, cell.top, width, 1, colour);
    FillRect(target, cell.left, cell.bottom - 1, width, 1, colour);
    FillRect(target, cell.left, cell.top, 1, height, colour);
    FillRect(target, cell.right - 1, cell.top, 1, height, colour);
}

// True when the tiles alone cover every pixel of the map: every atlas
// entry (they run to the atlas's full 800 x 600) lies wholly inside the
// atlas. Each map cell stands at its own 20 x 20 square (ResetMapCells), so
// the black page under them is then never seen.
bool TilesCoverTheMap(const QImage& atlas)
{
    return atlas.width() >= kAtlasWidth && atlas.height() >= kAtlasHeight;
}
} // namespace

const QImage& ZTerrainCache::Terrain(const CZovraneDoc& doc)
{
    if (m_image.isNull() || m_bStale || m_nAtlasKey != ZMapImages::Tiles().cacheKey())
        Rebuild(doc);
    return m_image;
}

void ZTerrainCache::Release()
{
    m_image = QImage();
}

bool ZTerrainCache::IsEmptyMap(const CZovraneDoc& doc)
{
    return std::all_of(std::begin(doc.m_mapCells), std::end(doc.m_mapCells), [&doc](const MapCell& cell) {
        return cell.tile == kEmptyTile || !doc.AtlasEntry(cell.tile);
    });
}

void ZTerrainCache::DrawEmptyMap(QPainter& painter)
{
    // Black under the grey frames of the grid cells. Each cell's frame is
    // its own outermost pixels, so the frames make whole lines across the
    // map: one pixel wide at its edges, two where cells meet. Plain colour
    // fills keep no picture in memory; a texture brush would be quicker, but
    // Qt spreads large texture fills over a pool of eight threads.
    painter.fillRect(QRect(0, 0, kMapWidth, kMapHeight), QColor(0, 0, 0));
    const QColor grid = QColor::fromRgb(kGridColour);
    for (int col = 0; col <= kGridColumns; ++col) {
        const int left = col == 0 ? 0 : col * kGridCellSize - 1;
        const int right = col == kGridColumns ? kMapWidth : col * kGridCellSize + 1;
        painter.fillRect(QRect(left, 0, right - left, kMapHeight), grid);
    }
    for (int row = 0; row <= kGridRows; ++row) {
        const int top = row == 0 ? 0 : row * kGridCellSize - 1;
        const int bottom = row == kGridRows ? kMapHeight : row * kGridCellSize + 1;
        painter.fillRect(QRect(0, top, kMapWidth, bottom - top), grid);
    }
}

void ZTerrainCache::Rebuild(const CZovraneDoc& doc)
{
    m_bStale = false;
    if (m_image.isNull())
        m_image = QImage(kMapWidth, kMapHeight, QImage::Format_RGB32);
    const QImage& atlas = ZMapImages::Tiles();
    m_nAtlasKey = atlas.cacheKey();
    const Pixels pixels = PixelsOf(m_image);
    if (!TilesCoverTheMap(atlas))
        FillRect(pixels, 0, 0, pixels.width, pixels.height, qRgb(0, 0, 0));
    const TileAtlasEntry* empty = doc.AtlasEntry(kEmptyTile);
    for (const MapCell& cell : doc.m_mapCells) {
        const TileAtlasEntry* entry = doc.AtlasEntry(cell.tile);
        if (!entry)
            entry = empty;
        CopyTile(atlas, entry->srcX, entry->srcY, pixels, cell.x, cell.y);
    }
    for (const GridCell& cell : kGridCells)
        FrameRect(pixels, cell, kGridColour);
}
