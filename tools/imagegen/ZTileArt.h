#pragma once

#include <QImage>

class ZArtCanvas;

/// The terrain of the tile atlas: 39 columns of 30 related tiles (one
/// family per column: grass, fields, woods, hedgerows, roads, water,
/// buildings, rubble, ...) and a fortieth column of solid black.
class ZTileArt {
public:
    static constexpr int kFamilyCount = 39;

    /// Draws tile number t (0..1169) on a 20 x 20 canvas.
    static void DrawTile(int t, ZArtCanvas& canvas);
    /// The whole 800 x 600 atlas in 32-bit colour; tiles 1170..1199 black.
    static QImage Atlas();
};
