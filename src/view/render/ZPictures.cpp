#include "ZPictures.h"

#include <QHash>
#include <QImageReader>

namespace {
QHash<QString, QImage>& Kept()
{
    static QHash<QString, QImage> pictures;
    return pictures;
}
} // namespace

QString ZPictures::IconPath(int size)
{
    return QStringLiteral(":/images/zovrane-%1.png").arg(size);
}

QImage ZPictures::Read(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

void ZPictures::Keep(const QString& path, QImage image)
{
    Kept().insert(path, std::move(image));
}

QImage ZPictures::Image(const QString& path)
{
    QImage image = Kept().take(path);
    return image.isNull() ? Read(path) : image;
}

QPixmap ZPictures::Pixmap(const QString& path)
{
    return QPixmap::fromImage(Image(path));
}
