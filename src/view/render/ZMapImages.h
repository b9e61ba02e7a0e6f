#pragma once

#include <QImage>

/// The two built-in pictures the map is drawn from: the tile atlas "SMALL"
/// (800 x 600) and the flag "FLAG" (22 x 16). Decoded from the resources
/// once, on first use, and kept in a 32-bit format for plain copies.
class ZMapImages {
public:
    /// The atlas, converted to Format_RGB32.
    static const QImage& Tiles();
    /// The flag, converted to Format_RGB32.
    static const QImage& Flag();
};
