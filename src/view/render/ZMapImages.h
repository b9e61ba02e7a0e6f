#pragma once

#include <QImage>

/// The pictures the map is drawn from: the tile atlas (800 x 600, the
/// built-in "SMALL" unless a picture of the user's own is in use) and the
/// flag "FLAG" (22 x 16). The built-in ones are decoded from the resources
/// once, on first use; all are kept in a 32-bit format for plain copies.
class ZMapImages {
public:
    /// The atlas in use, Format_RGB32.
    static const QImage& Tiles();
    /// The flag, converted to Format_RGB32.
    static const QImage& Flag();

    /// Draws the map from atlas instead of the built-in tiles, until the
    /// next call or UseBuiltInTiles. False, and nothing changes, unless
    /// atlas is 800 x 600. Any transparency is dropped: tiles are opaque.
    static bool UseTiles(const QImage& atlas);
    /// Back to the built-in atlas.
    static void UseBuiltInTiles();
    static bool UsesBuiltInTiles();
    /// True when tile 1170 of the atlas in use is solid black, as in the
    /// built-in one (known without decoding it).
    static bool EmptyTileIsBlack();
};
