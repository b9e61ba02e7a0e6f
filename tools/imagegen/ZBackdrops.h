#pragma once

#include <QImage>

/// The form and dialog backgrounds, the About logo, the flag and the
/// application icon: calm, dark olive pictures without text (the forms lay
/// their own labels over them), except the logo's title and the captions of
/// the victory dialog, whose template has no labels of its own.
class ZBackdrops {
public:
    /// A background of width x height: textured olive with faint contour
    /// lines and a bevelled frame; seed varies the contours.
    static QImage Background(int width, int height, unsigned seed);
    /// The 300 x 153 background of the victory dialog: a background with the
    /// captions "Name" and "Points" over its two fields.
    static QImage VictoryDialog();
    /// The 290 x 240 title picture of the About box.
    static QImage Logo();
    /// The 22 x 16 victory flag on its pole, in 32-bit colour.
    static QImage Flag();
    /// The application icon at size x size pixels.
    static QImage Icon(int size);
};
