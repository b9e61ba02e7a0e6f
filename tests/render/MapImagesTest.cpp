// The built-in pictures: present in the resources, of the sizes the forms
// and the map drawing rely on, the atlas, flag and form backgrounds as 8-bit
// palette PNGs, the victory dialog's captions over its fields.
#include "ExpectedMap.h"

#include "view/render/ZMapImages.h"

#include <QFile>
#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include <vector>

namespace {
// The PNG header of the picture at path; -1 each when it cannot be read.
PngHeader ReadPngHeader(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? ReadPngHeader(file.read(26)) : PngHeader();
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

// Where a picture holds pixels as light as caption text within region, an
// empty rectangle when it holds none; the backgrounds stay far darker.
QRect InkWithin(const QImage& image, const QRect& region)
{
    QRect ink;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x)
            if (qGreen(image.pixel(x, y)) >= 140)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

TEST(VictoryDialogPicture, CaptionsStandAboveTheirFieldsInsideTheDialog)
{
    // The dialog (152 x 55 dialog units: 228 x 89 px) shows the picture's
    // top left. Its fields at 5,15 (117 x 12) and 130,15 (18 x 12) dialog
    // units, 1.5 px across and 1.625 px down, lie at these pixels.
    const QRect dialog(0, 0, 228, 89);
    const QRect nameField(8, 24, 176, 20);
    const QRect pointsField(195, 24, 27, 20);
    const QImage picture(QStringLiteral(":/images/DIALOG2.png"));
    ASSERT_EQ(picture.size(), QSize(300, 153));
    // Each caption is looked for on its side of the gap between the fields.
    const int gap = (nameField.right() + pointsField.left()) / 2;
    struct Caption {
        const char* name;
        QRect ink;
        QRect field;
    };
    const std::vector<Caption> captions = {
        {"Name", InkWithin(picture, QRect(0, 0, gap, picture.height())), nameField},
        {"Points", InkWithin(picture, QRect(gap, 0, picture.width() - gap, picture.height())), pointsField},
    };
    for (const Caption& c : captions) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.ink.isEmpty()) << "no caption over the field";
        EXPECT_TRUE(dialog.contains(c.ink)) << "cut off at the dialog's edge";
        EXPECT_GE(c.ink.top(), 4) << "on the picture's frame";
        EXPECT_LT(c.ink.bottom(), c.field.top()) << "runs into the field";
        EXPECT_NEAR(c.ink.left(), c.field.left(), 2) << "not over the field's left edge";
        EXPECT_GE(c.ink.width(), 20) << "too small to be a word";
    }
}
} // namespace
