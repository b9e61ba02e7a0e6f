/*
 * Builds the pictures in two stages: per-pixel texture on a ZArtCanvas, then crisp shapes and text
 * with QPainter on the QImage made from it. Background runs both stages, and VictoryDialog and
 * Logo draw on top of its result; Flag and Icon skip the canvas and paint straight onto a QImage.
 * Later strokes cover earlier ones, so the order of the paint calls is part of each picture. The
 * two pictures with text use fonts, for which Qt needs a QGuiApplication to exist first.
 */
#include "ZBackdrops.h"

#include "ZArtCanvas.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {
const ZRgb kOlive{50, 56, 44};

// Field-map contours: the level lines of a smooth noise, drawn as faint
// lighter strokes over a fine canvas grain.
void Texture(ZArtCanvas& c, unsigned seed)
{
    const int w = c.Width();
    const int h = c.Height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Lattice points lie 2 pixels apart (64 / 32), and subtracting 0.5 centres the grain
            // on zero, so it brightens as much as it darkens.
            const double grain = ZArtCanvas::Noise(x, y, 64, 32, seed) - 0.5;
            // The weights add up to 1, so heights stay between 0 and 14 and the level lines fall
            // on the whole numbers. The separate seeds keep the two layers and the grain from
            // sharing a pattern.
            const auto height = [seed](double px, double py) {
                return (ZArtCanvas::Noise(px, py, 512, 4, seed + 1) * 0.7 + ZArtCanvas::Noise(px, py, 512, 9, seed + 2) * 0.3) * 14;
            };
            const double level = height(x, y);
            // Distance to the nearest level line in pixels, so every line is
            // equally thin whatever the slope.
            const double slope = std::hypot(height(x + 1, y) - level, height(x, y + 1) - level) + 1e-6;
            const double frac = std::fabs(level - std::round(level)) / slope;
            // A line fades out 1.25 pixels from its centre. Height 3.1 with slope 0.1 is 1 pixel
            // from level 3 and gives 0.2 * 0.10 = 0.02; with slope 0.05 it is 2 pixels away and
            // gives 0.
            const double contour = std::clamp(1.0 - frac * 0.8, 0.0, 1.0) * 0.10;
            // Brightness is 1 at the centre and about 0.73 in the corners, whatever the picture's
            // proportions, since each axis is divided by its own length.
            const double vignette = 1.0 - 0.28 * std::pow(std::hypot((x - w / 2.0) / w, (y - h / 2.0) / h) * 1.4, 2);
            ZRgb p = kOlive * (vignette * (1.0 + grain * 0.09));
            p = p.Mix(ZRgb{150, 160, 120}, contour);
            c.At(x, y) = p;
        }
}

// The outer ring is light at the top left and dark at the bottom right; the ring 3 pixels further
// in reverses this, so the frame between them looks raised. The painter ends on return, before the
// caller uses the image again.
void Bevel(QImage& image)
{
    QPainter p(&image);
    const int w = image.width();
    const int h = image.height();
    p.fillRect(0, 0, w, 1, QColor(96, 104, 84));
    p.fillRect(0, 0, 1, h, QColor(96, 104, 84));
    p.fillRect(0, h - 1, w, 1, QColor(22, 25, 19));
    p.fillRect(w - 1, 0, 1, h, QColor(22, 25, 19));
    p.fillRect(3, 3, w - 6, 1, QColor(30, 34, 26));
    p.fillRect(3, 3, 1, h - 6, QColor(30, 34, 26));
    p.fillRect(3, h - 4, w - 6, 1, QColor(78, 86, 68));
    p.fillRect(w - 4, 3, 1, h - 6, QColor(78, 86, 68));
}

QImage FromCanvas(const ZArtCanvas& c)
{
    // A new QImage holds undefined pixels; the canvas has the same size, so CopyTo sets them all.
    QImage image(c.Width(), c.Height(), QImage::Format_RGB32);
    c.CopyTo(image, 0, 0);
    return image;
}

void Star(QPainter& p, QPointF centre, double outer, const QColor& colour)
{
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? outer * 0.4 : outer;
        // Starts straight up, as y grows downwards, and turns 36 degrees per point. Even points
        // lie on the outer radius and odd ones at 0.4 of it: for outer = 30 the notches are 12
        // from the centre.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    p.fillPath(path, colour);
}
} // namespace

QImage ZBackdrops::Background(int width, int height, unsigned seed)
{
    ZArtCanvas c(width, height);
    Texture(c, seed);
    QImage image = FromCanvas(c);
    Bevel(image);
    return image;
}

QImage ZBackdrops::VictoryDialog()
{
    // The dialog's fields, in dialog units: name at 5,15, points at 130,15.
    // A dialog unit is 1.5 pixels across and 1.625 down, so both fields'
    // tops lie at 24 px; each caption stands on a baseline 4 px above its
    // field, from the field's left edge. At 10 px "Points" is as wide as its
    // field but for two pixels and stays clear of the dialog's right edge
    // (228 px), where the picture is cut off.
    const auto duX = [](int x) { return qRound(x * 1.5); };
    // Rounding to whole pixels gives duX(5) = 8 (from 7.5), duX(130) = 195 and duY(15) = 24 (from
    // 24.375), so the baseline is at 20.
    const auto duY = [](int y) { return qRound(y * 1.625); };
    QImage image = Background(300, 153, 53);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont caption(QStringLiteral("DejaVu Sans"));
    // A size in pixels keeps the captions independent of the image's DPI; the point sizes in Logo
    // do depend on it.
    caption.setPixelSize(10);
    p.setFont(caption);
    p.setPen(QColor(240, 232, 200));
    const int baseline = duY(15) - 4;
    p.drawText(QPointF(duX(5), baseline), QStringLiteral("Name"));
    p.drawText(QPointF(duX(130), baseline), QStringLiteral("Points"));
    return image;
}

QImage ZBackdrops::Logo()
{
    QImage image = Background(290, 240, 41);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // A square of map grid behind the emblem.
    p.setPen(QPen(QColor(120, 130, 100, 70), 1));
    // Seven lines each way, 20 pixels apart, span 85..205 by 20..140, which centres the grid on
    // the emblem at (145, 80).
    for (int i = 0; i <= 6; ++i) {
        p.drawLine(QPointF(85 + i * 20, 20), QPointF(85 + i * 20, 140));
        p.drawLine(QPointF(85, 20 + i * 20), QPointF(205, 20 + i * 20));
    }
    p.setPen(QPen(QColor(170, 150, 90), 2));
    p.setBrush(QColor(38, 44, 34));
    p.drawEllipse(QPointF(145, 80), 44, 44);
    p.setPen(QPen(QColor(170, 150, 90, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(145, 80), 38, 38);
    // The star reaches 30 pixels above its centre but only about 24 below it, so a centre 2 pixels
    // lower than the rings' makes it look centred.
    Star(p, QPointF(145, 82), 30, QColor(196, 176, 110));

    QFont title(QStringLiteral("DejaVu Serif"), 30, QFont::Bold);
    title.setLetterSpacing(QFont::AbsoluteSpacing, 6);
    p.setFont(title);
    p.setPen(QColor(18, 20, 16));
    // The dark copy, 2 pixels right and down, must come first to lie under the light title as its
    // shadow.
    p.drawText(QRectF(2, 134, 290, 50), Qt::AlignCenter, QStringLiteral("ZOVRANE"));
    p.setPen(QColor(214, 198, 140));
    p.drawText(QRectF(0, 132, 290, 50), Qt::AlignCenter, QStringLiteral("ZOVRANE"));
    p.fillRect(QRectF(45, 186, 200, 1), QColor(170, 150, 90));
    QFont sub(QStringLiteral("DejaVu Sans"), 9);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(sub);
    p.setPen(QColor(196, 200, 176));
    p.drawText(QRectF(0, 192, 290, 20), Qt::AlignCenter, QStringLiteral("SCENARIO AND DEPLOY EDITOR"));
    p.setPen(QColor(140, 148, 120));
    p.drawText(QRectF(0, 210, 290, 20), Qt::AlignCenter, QStringLiteral("for Close Combat"));
    return image;
}

QImage ZBackdrops::Flag()
{
    QImage image(22, 16, QImage::Format_RGB32);
    image.fill(QColor(176, 170, 140));
    QPainter p(&image);
    p.fillRect(0, 0, 22, 1, QColor(128, 122, 98));
    p.fillRect(0, 15, 22, 1, QColor(100, 96, 76));
    p.fillRect(0, 0, 1, 16, QColor(128, 122, 98));
    p.fillRect(21, 0, 1, 16, QColor(100, 96, 76));
    p.fillRect(4, 2, 2, 13, QColor(64, 48, 32));    // pole
    p.fillRect(2, 13, 6, 2, QColor(60, 56, 48));    // foot
    p.fillRect(4, 1, 2, 1, QColor(200, 170, 60));   // finial
    // The cloth, with a fold shaded darker.
    p.fillRect(6, 2, 13, 8, QColor(236, 232, 218));
    p.fillRect(10, 2, 3, 8, QColor(204, 200, 186));
    p.fillRect(16, 2, 3, 8, QColor(214, 210, 196));
    // The outline lies just outside the cloth, which fills columns 6 to 18 and rows 2 to 9. The
    // right edge runs on to row 10 to close the corner with the bottom edge.
    p.fillRect(6, 10, 13, 1, QColor(70, 64, 52));
    p.fillRect(19, 2, 1, 9, QColor(70, 64, 52));
    p.fillRect(6, 1, 13, 1, QColor(110, 104, 86));
    return image;
}

QImage ZBackdrops::Icon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // All coordinates below are on a 64-unit square, and pen widths scale with them: at size 32
    // the 2-unit border is 1 pixel wide.
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient ground(0, 0, 64, 64);
    ground.setColorAt(0, QColor(112, 128, 80));
    ground.setColorAt(1, QColor(66, 82, 52));
    p.setPen(QPen(QColor(30, 34, 26), 2));
    p.setBrush(ground);
    p.drawRoundedRect(QRectF(3, 3, 58, 58), 9, 9);
    p.setPen(QPen(QColor(40, 46, 34, 150), 1.4));
    for (int i = 1; i < 3; ++i) {
        p.drawLine(QPointF(3 + i * 58 / 3.0, 5), QPointF(3 + i * 58 / 3.0, 59));
        p.drawLine(QPointF(5, 3 + i * 58 / 3.0), QPointF(59, 3 + i * 58 / 3.0));
    }
    p.setPen(QPen(QColor(40, 80, 220), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(9, 34, 18, 20));
    p.setPen(QPen(QColor(220, 40, 36), 3));
    p.drawRect(QRectF(38, 9, 17, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(58, 40, 26));
    p.drawRect(QRectF(29, 14, 3.5, 38));
    p.setBrush(QColor(235, 220, 120));
    // The cloth starts at the pole's right edge (29 + 3.5 = 32.5). Its lower curve is the upper
    // one moved down 14 units and run backwards, so the flag keeps the same height along its wave;
    // change both together.
    QPainterPath cloth;
    cloth.moveTo(32.5, 15);
    cloth.cubicTo(40, 12, 44, 20, 52, 17);
    cloth.lineTo(52, 31);
    cloth.cubicTo(44, 34, 40, 26, 32.5, 29);
    cloth.closeSubpath();
    p.drawPath(cloth);
    p.setBrush(QColor(255, 255, 100));
    p.drawEllipse(QPointF(18, 44), 4.5, 4.5);
    return image;
}
