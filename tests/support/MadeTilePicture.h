#pragma once

#include <QImage>
#include <QString>

/// The colour of tile t in MadeTilePicture: distinct for every tile, never
/// black and never the grid's grey (its blue is 200).
inline QRgb MadeTileColour(int t)
{
    return qRgb(20 + (t / 30) * 5, 20 + (t % 30) * 7, 200);
}

/// A tile picture of our own making: size (800 x 600 unless told), each
/// 20 x 20 tile filled with MadeTileColour, tiles numbered down the
/// columns. With blackEmptyColumn the rightmost column (tiles 1170 to 1199)
/// is black, as in the game's picture.
inline QImage MadeTilePicture(QSize size = QSize(800, 600), bool blackEmptyColumn = false)
{
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int t = (x / 20) * 30 + (y / 20) % 30;
            picture.setPixel(x, y, blackEmptyColumn && t >= 1170 ? qRgb(0, 0, 0) : MadeTileColour(t));
        }
    return picture;
}

/// MadeTilePicture saved at path in format ("BMP", "PNG"); false when it
/// could not be written.
inline bool SaveMadeTilePicture(const QString& path, const char* format, QSize size = QSize(800, 600),
                                bool blackEmptyColumn = false)
{
    return MadeTilePicture(size, blackEmptyColumn).save(path, format);
}
