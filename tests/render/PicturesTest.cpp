// Reading the built-in pictures: the PNG reader alone gives the pixels Qt's
// own format guessing gives.
#include "view/render/ZPictures.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {
const char* const kPictures[] = {":/images/SMALL.png",  ":/images/FLAG.png",       ":/images/BACK.png",
                                 ":/images/BACK2.png",  ":/images/DIALOG.png",     ":/images/DIALOG2.png",
                                 ":/images/LOGO.png",   ":/images/zovrane-32.png", ":/images/zovrane-256.png"};

// QImage's == takes pictures of different formats as unequal, so both sides are first brought to
// one format, which also keeps alpha.
QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }
} // namespace

TEST(Pictures, ImageGivesThePixelsOfTheGeneralReader)
{
    for (const char* path : kPictures) {
        const QString name = QString::fromLatin1(path);
        const QImage read = ZPictures::Image(name);
        // Checked first, since two null pictures would compare equal below.
        ASSERT_FALSE(read.isNull()) << path;
        EXPECT_EQ(Rgb(read), Rgb(QImage(name))) << path;
    }
}

TEST(Pictures, MissingPictureIsNull)
{
    // A null result is the sign of a missing picture, for Image and Pixmap alike, so callers can
    // test for it.
    EXPECT_TRUE(ZPictures::Image(QStringLiteral(":/images/none.png")).isNull());
    EXPECT_TRUE(ZPictures::Pixmap(QStringLiteral(":/images/none.png")).isNull());
}
