// The renderer's PNG: an 8-bit palette picture of exactly the map's colours
// when there are at most 256, the whole true-colour picture otherwise, and
// either decodes to exactly the pixels drawn.
#include "ExpectedMap.h"
#include "MadeTilePicture.h"

#include "doc/ZovraneDoc.h"
#include "view/render/ZMapImages.h"
#include "view/render/ZMapPainter.h"
#include "view/render/ZMapPng.h"

#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>

namespace {
std::size_t ColourCount(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y) | 0xFF000000);
    return colours.size();
}

// A map-sized picture of exactly n colours, in bands one pixel wide.
QImage Bands(int n)
{
    QImage image(1500, 900, QImage::Format_RGB32);
    for (int y = 0; y < 900; ++y)
        for (int x = 0; x < 1500; ++x)
            image.setPixel(x, y, qRgb((x % n) & 0xFF, ((x % n) >> 8) * 50, 7));
    return image;
}

// Every tile but the black column: the built-in ones hold 245 colours, and
// the grid adds its grey. The flag's 11 and a dot's one take it past 256.
QImage FullMap(bool userTiles, bool flagAndDot)
{
    auto doc = std::make_unique<CZovraneDoc>();
    for (int i = 0; i < 3375; ++i)
        doc->m_mapCells[i].tile = i % 1170;
    doc->m_unitMarkers[40].shown = flagAndDot ? 1 : 0;
    doc->m_flagCells[41].hasFlag = flagAndDot ? 1 : 0;
    if (userTiles)
        ZMapImages::UseTiles(MadeTilePicture());
    QImage map = ZMapPainter::Render(*doc);
    ZMapImages::UseBuiltInTiles();
    return map;
}

TEST(MapPng, PaletteWheneverTheColoursFitAndAlwaysTheSamePixels)
{
    struct Case {
        const char* name;
        std::function<QImage()> make;
        bool palette;
    };
    const Case cases[] = {
        {"full map, built-in tiles", [] { return FullMap(false, false); }, true},
        {"full map, built-in tiles, a flag and a dot", [] { return FullMap(false, true); }, false},
        {"one colour", [] { return Bands(1); }, true},
        {"exactly 256 colours", [] { return Bands(256); }, true},
        {"257 colours", [] { return Bands(257); }, false},
        {"full map, a tile picture of 1200 colours", [] { return FullMap(true, false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage picture = c.make();
        const QByteArray png = EncodeMapPng(picture);
        ASSERT_FALSE(png.isEmpty());
        EXPECT_EQ(ReadPngHeader(png).colourType, c.palette ? 3 : 2);
        const QImage decoded = QImage::fromData(png, "PNG");
        QString where;
        EXPECT_TRUE(SamePixels(decoded, picture, &where)) << where.toStdString();
        if (c.palette) {
            EXPECT_EQ(std::size_t(decoded.colorCount()), ColourCount(picture)) << "the palette holds only the colours used";
        }
    }
}
} // namespace
