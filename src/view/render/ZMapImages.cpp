#include "ZMapImages.h"

#include "view/render/ZPictures.h"

namespace {
QImage Load(const char* path)
{
    return ZPictures::Image(QString::fromLatin1(path)).convertToFormat(QImage::Format_RGB32);
}
} // namespace

const QImage& ZMapImages::Tiles()
{
    static const QImage image = Load(":/images/SMALL.png");
    return image;
}

const QImage& ZMapImages::Flag()
{
    static const QImage image = Load(":/images/FLAG.png");
    return image;
}
