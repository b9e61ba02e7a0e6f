#pragma once

#include <QImage>

/// Cuts a 32-bit picture down to an 8-bit palette picture (Format_Indexed8
/// with 256 colours) by median cut. Entry 0 is pure black, so black areas
/// stay exactly (0, 0, 0). The same input always gives the same bytes.
class ZPaletteImage {
public:
    static QImage FromRgb(const QImage& rgb);
};
