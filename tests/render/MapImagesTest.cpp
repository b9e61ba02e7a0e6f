// The built-in pictures: present in the resources, of the sizes the forms
// and the map drawing rely on, the atlas, flag and form backgrounds as 8-bit
// palette PNGs.
#include "view/render/ZMapImages.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

namespace {
// Bit depth and colour type from the PNG's IHDR chunk.
struct PngHeader {
    int depth = -1;
    int colourType = -1;
};

PngHeader ReadPngHeader(const QString& path)
{
    QFile file(path);
    PngHeader header;
    if (!file.open(QIODevice::ReadOnly))
        return header;
    const QByteArray bytes = file.read(26);
    if (bytes.size() == 26 && bytes.startsWith("\x89PNG\r\n\x1a\n") && bytes.mid(12, 4) == "IHDR") {
        header.depth = static_cast<unsigned char>(bytes[24]);
        header.colourType = static_cast<unsigned char>(bytes[25]);
    }
    return header;
}

struct PictureCase {
    const char* path;
    int width;
    int height;
};

class PictureSize : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureSize, LoadsFromTheResourcesAtItsSize)
{
    const PictureCase& c = GetParam();
    const QImage image(QString::fromLatin1(c.path));
    ASSERT_FALSE(image.isNull()) << c.path;
    EXPECT_EQ(image.width(), c.width) << c.path;
    EXPECT_EQ(image.height(), c.height) << c.path;
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, PictureSize,
    testing::Values(PictureCase{":/images/SMALL.png", 800, 600}, PictureCase{":/images/FLAG.png", 22, 16},
        PictureCase{":/images/BACK.png", 153, 476}, PictureCase{":/images/BACK2.png", 230, 700},
        PictureCase{":/images/DIALOG.png", 350, 450}, PictureCase{":/images/DIALOG2.png", 300, 153},
        PictureCase{":/images/LOGO.png", 290, 240}, PictureCase{":/images/zovrane-32.png", 32, 32},
        PictureCase{":/images/zovrane-64.png", 64, 64}, PictureCase{":/images/zovrane-128.png", 128, 128},
        PictureCase{":/images/zovrane-256.png", 256, 256}));

TEST(PalettePictures, AtlasFlagAndFormBackgroundsAreEightBitPalettePngs)
{
    // The form backgrounds are kept as decoded for as long as the editor
    // runs: as palette pictures they take a quarter of the memory.
    for (const char* path : {":/images/SMALL.png", ":/images/FLAG.png", ":/images/BACK.png", ":/images/BACK2.png"}) {
        const PngHeader header = ReadPngHeader(QString::fromLatin1(path));
        EXPECT_EQ(header.colourType, 3) << path << " is not a palette PNG";
        EXPECT_EQ(header.depth, 8) << path;
        EXPECT_EQ(QImage(QString::fromLatin1(path)).format(), QImage::Format_Indexed8) << path;
    }
}

TEST(Atlas, RightmostColumnTiles1170To1199AreSolidBlack)
{
    const QImage atlas(QStringLiteral(":/images/SMALL.png"));
    ASSERT_FALSE(atlas.isNull());
    for (int y = 0; y < 600; ++y)
        for (int x = 780; x < 800; ++x)
            ASSERT_EQ(atlas.pixel(x, y), qRgb(0, 0, 0)) << "tile " << 1170 + y / 20 << " at (" << x << ", " << y << ")";
}

TEST(Atlas, EveryTileBefore1170IsDrawnTerrain)
{
    // 1200 tiles of 20 x 20 in 40 columns of 30; all but the black column
    // carry terrain, so no tile number a map uses shows an unintended hole.
    const QImage atlas(QStringLiteral(":/images/SMALL.png"));
    ASSERT_EQ(atlas.size(), QSize(40 * 20, 30 * 20));
    for (int t = 0; t < 1170; ++t) {
        const int left = (t / 30) * 20;
        const int top = (t % 30) * 20;
        int black = 0;
        for (int y = top; y < top + 20; ++y)
            for (int x = left; x < left + 20; ++x)
                black += (atlas.pixel(x, y) & 0xFFFFFF) == 0;
        EXPECT_LT(black, 40) << "tile " << t << " is mostly black";
    }
}

TEST(MapImages, DecodedPicturesKeepThePngPixelsInThirtyTwoBits)
{
    const QImage tiles = ZMapImages::Tiles();
    const QImage flag = ZMapImages::Flag();
    EXPECT_EQ(tiles.format(), QImage::Format_RGB32);
    EXPECT_EQ(flag.format(), QImage::Format_RGB32);
    const QImage png(QStringLiteral(":/images/SMALL.png"));
    ASSERT_EQ(tiles.size(), png.size());
    for (int y = 0; y < 600; y += 7)
        for (int x = 0; x < 800; x += 3)
            ASSERT_EQ(tiles.pixel(x, y), png.pixel(x, y)) << x << ", " << y;
    EXPECT_EQ(flag.size(), QSize(22, 16));
}
} // namespace
