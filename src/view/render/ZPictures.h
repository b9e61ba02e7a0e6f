#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

/// The built-in pictures (":/images/*.png"), read with the PNG reader alone.
/// Letting Qt guess the format makes it load and ask every image plugin
/// (GIF, ICO, JPEG) first, which costs time and memory for pictures that are
/// known to be PNG.
class ZPictures {
public:
    /// The pictures that more than one place names: the two form
    /// backgrounds and the window icon's sizes (the 256-pixel picture is
    /// for launchers).
    static constexpr const char* kDeployBackground = ":/images/BACK2.png";
    static constexpr const char* kScenarioBackground = ":/images/BACK.png";
    static constexpr int kWindowIconSizes[] = {32, 64, 128};
    /// The window icon's picture at size pixels.
    static QString IconPath(int size);

    /// The PNG picture at path as decoded (an 8-bit palette picture stays
    /// one); a null image when it cannot be read.
    static QImage Image(const QString& path);

    /// The picture at path as a pixmap, read as Image reads it.
    static QPixmap Pixmap(const QString& path);
};
