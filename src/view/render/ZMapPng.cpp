#include "ZMapPng.h"

#include "view/render/ZExactPalette.h"

#include <QBuffer>
#include <QImageWriter>

QByteArray EncodePng(const QImage& picture, int zlibLevel)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QImageWriter writer(&buffer, "png");
    // Qt's PNG writer takes a compression of 0 to 100 and hands zlib
    // value * 9 / 91: the smallest value that gives the level.
    writer.setCompression((zlibLevel * 91 + 8) / 9);
    if (!writer.write(picture))
        return {};
    return png;
}

QByteArray EncodeMapPng(const QImage& map)
{
    const QImage palette = ToExactPalette(map);
    return palette.isNull() ? EncodePng(map, kTrueColourPngLevel) : EncodePng(palette, kPalettePngLevel);
}
