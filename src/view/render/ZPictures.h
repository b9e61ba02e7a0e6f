#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

/// The built-in pictures (":/images/*.png"), read with the PNG reader alone.
/// Letting Qt guess the format makes it load and ask every image plugin
/// (GIF, ICO, JPEG) first, which costs time and memory for pictures that are
/// known to be PNG. Pictures decoded ahead of time on another thread are
/// kept here until their first use on the GUI thread.
class ZPictures {
public:
    /// The pictures that more than one place names: the two form
    /// backgrounds (read ahead at start-up and shown by the forms) and the
    /// window icon's sizes (the 256-pixel picture is for launchers).
    static constexpr const char* kDeployBackground = ":/images/BACK2.png";
    static constexpr const char* kScenarioBackground = ":/images/BACK.png";
    static constexpr int kWindowIconSizes[] = {32, 64, 128};
    /// The window icon's picture at size pixels.
    static QString IconPath(int size);

    /// Decodes the PNG picture at path now; a null image when it cannot be
    /// read. Safe on any thread, also before the application object exists.
    static QImage Read(const QString& path);

    /// Keeps image as the picture at path, for Pixmap to hand out once.
    /// GUI thread only.
    static void Keep(const QString& path, QImage image);

    /// The picture at path as decoded (an 8-bit palette picture stays one):
    /// the kept one if there is one (it is then no longer kept), else read
    /// now. GUI thread only.
    static QImage Image(const QString& path);

    /// The picture at path as a pixmap, taken as Image takes it.
    static QPixmap Pixmap(const QString& path);
};
