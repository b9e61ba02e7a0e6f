/*
 * Works out from tile numbers alone which pixels a map picture must have, and compares two
 * pictures by colour. Tiles are taken from the document first, then drawn from the atlas; the PNG
 * header reader works apart from this, on raw file bytes.
 */
#include "ExpectedMap.h"

#include "doc/ZovraneDoc.h"

std::array<int, 3375> TilesOf(const CZovraneDoc& doc)
{
    std::array<int, 3375> tiles{};
    for (int i = 0; i < 3375; ++i)
        tiles[static_cast<std::size_t>(i)] = doc.m_mapCells[i].tile;
    return tiles;
}

QImage ExpectedTerrain(const std::array<int, 3375>& tiles, const QImage& given)
{
    const QImage atlas
        = (given.isNull() ? QImage(QStringLiteral(":/images/SMALL.png")) : given).convertToFormat(QImage::Format_RGB32);
    QImage image(1500, 900, QImage::Format_RGB32);
    for (int y = 0; y < 900; ++y)
        for (int x = 0; x < 1500; ++x) {
            // Cells run down each column of 45: pixel (47, 25) is column 2, row 1, so cell 91.
            int t = tiles[static_cast<std::size_t>((x / 20) * 45 + y / 20)];
            if (t < 0 || t >= 1200)
                t = 1170;
            // The atlas runs down columns of 30 tiles: tile 65 starts at (40, 100). It must
            // measure at least 800 by 600.
            QRgb colour = atlas.pixel((t / 30) * 20 + x % 20, (t % 30) * 20 + y % 20);
            if (x % 60 == 0 || x % 60 == 59 || y % 60 == 0 || y % 60 == 59)
                colour = qRgb(90, 90, 90);
            image.setPixel(x, y, colour);
        }
    return image;
}

bool SamePixels(const QImage& a, const QImage& b, QString* where)
{
    if (a.size() != b.size()) {
        if (where)
            *where = QStringLiteral("sizes differ");
        return false;
    }
    // The mask drops alpha, so images of different formats can match.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF)) {
                if (where)
                    *where = QStringLiteral("first difference at (%1, %2): %3 vs %4")
                                 .arg(x).arg(y).arg(a.pixel(x, y) & 0xFFFFFF, 6, 16).arg(b.pixel(x, y) & 0xFFFFFF, 6, 16);
                return false;
            }
    return true;
}

PngHeader ReadPngHeader(const QByteArray& png)
{
    PngHeader header;
    // Depth and colour type follow the signature, chunk length, IHDR and two sizes; other input
    // returns the default header.
    if (png.size() >= 26 && png.startsWith("\x89PNG\r\n\x1a\n") && png.mid(12, 4) == "IHDR") {
        header.depth = static_cast<unsigned char>(png[24]);
        header.colourType = static_cast<unsigned char>(png[25]);
    }
    return header;
}
