/*
 * Builds icon paths and decodes PNG pictures; Pixmap converts what Image returns, so a failed read
 * gives a null pixmap.
 */
#include "ZPictures.h"

#include <QImageReader>

QString ZPictures::IconPath(int size)
{
    return QStringLiteral(":/images/zovrane-%1.png").arg(size);
}

QImage ZPictures::Image(const QString& path)
{
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QPixmap ZPictures::Pixmap(const QString& path)
{
    return QPixmap::fromImage(Image(path));
}
