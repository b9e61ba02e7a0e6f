#pragma once

#include <QByteArray>
#include <QImage>

#include <array>

class CZovraneDoc;

/// The tile numbers of doc's 3375 map cells, as ExpectedTerrain takes them.
std::array<int, 3375> TilesOf(const CZovraneDoc& doc);

/// The terrain and grid a map must show, built pixel by pixel straight from
/// the atlas (the built-in PNG unless one is given), independently of the
/// painter and its cache: tile of map cell i is tiles[i] (a number outside
/// 0..1199 shows tile 1170, black in the built-in atlas), then grey
/// wherever x or y is the first or last pixel of a 60-pixel grid cell.
QImage ExpectedTerrain(const std::array<int, 3375>& tiles, const QImage& atlas = QImage());

/// Bit depth and colour type (3 palette, 2 RGB, 6 RGBA) from the IHDR
/// chunk at the start of a PNG's bytes; -1 each when png does not start so.
struct PngHeader {
    int depth = -1;
    int colourType = -1;
};
PngHeader ReadPngHeader(const QByteArray& png);

/// True when a and b have the same size and the same RGB in every pixel;
/// otherwise says where they first differ in *where.
bool SamePixels(const QImage& a, const QImage& b, QString* where = nullptr);
