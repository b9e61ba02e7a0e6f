// Reading the built-in pictures: the PNG reader alone gives the pixels Qt's
// own format guessing gives, also on another thread, and a picture kept for
// later is handed out once.
#include "view/render/ZPictures.h"

#include <QImage>

#include <gtest/gtest.h>

#include <thread>

namespace {
const char* const kPictures[] = {":/images/SMALL.png",  ":/images/FLAG.png",       ":/images/BACK.png",
                                 ":/images/BACK2.png",  ":/images/DIALOG.png",     ":/images/DIALOG2.png",
                                 ":/images/LOGO.png",   ":/images/zovrane-32.png", ":/images/zovrane-256.png"};

QImage Rgb(const QImage& image) { return image.convertToFormat(QImage::Format_ARGB32); }
} // namespace

TEST(Pictures, ReadGivesThePixelsOfTheGeneralReader)
{
    for (const char* path : kPictures) {
        const QString name = QString::fromLatin1(path);
        const QImage read = ZPictures::Read(name);
        ASSERT_FALSE(read.isNull()) << path;
        EXPECT_EQ(Rgb(read), Rgb(QImage(name))) << path;
    }
}

TEST(Pictures, ReadOnAnotherThreadGivesTheSamePixels)
{
    QImage elsewhere;
    std::thread reader([&] { elsewhere = ZPictures::Read(QStringLiteral(":/images/BACK2.png")); });
    reader.join();
    EXPECT_EQ(elsewhere, ZPictures::Read(QStringLiteral(":/images/BACK2.png")));
}

TEST(Pictures, MissingPictureIsNull)
{
    EXPECT_TRUE(ZPictures::Read(QStringLiteral(":/images/none.png")).isNull());
    EXPECT_TRUE(ZPictures::Pixmap(QStringLiteral(":/images/none.png")).isNull());
}

TEST(Pictures, KeptPictureIsHandedOutOnceThenReadAgain)
{
    const QString path = QStringLiteral(":/images/FLAG.png");
    QImage marked(5, 5, QImage::Format_RGB32);
    marked.fill(qRgb(1, 2, 3));
    ZPictures::Keep(path, marked);
    EXPECT_EQ(ZPictures::Image(path), marked);
    EXPECT_EQ(ZPictures::Image(path).size(), QSize(22, 16)) << "no longer kept: read from the resources";
}
