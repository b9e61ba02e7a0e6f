#pragma once

#include "ZRgb.h"

#include <QImage>

#include <cstdint>
#include <vector>

/// A floating-point drawing surface with the few operations the terrain and
/// the backgrounds need: noise fills, soft discs, thick lines and boxes.
class ZArtCanvas {
public:
    ZArtCanvas(int width, int height);

    int Width() const { return m_nWidth; }
    int Height() const { return m_nHeight; }
    ZRgb& At(int x, int y) { return m_pixels[static_cast<std::size_t>(y * m_nWidth + x)]; }
    const ZRgb& At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y * m_nWidth + x)]; }

    /// Lays colour over pixel (x, y) with opacity alpha (0..1); off-canvas is ignored.
    void Blend(int x, int y, const ZRgb& colour, double alpha);
    /// A disc centred on (cx, cy) with an anti-aliased rim.
    void Disc(double cx, double cy, double radius, const ZRgb& colour, double alpha = 1.0);
    /// A line of the given width with round ends.
    void Line(double x0, double y0, double x1, double y1, double width, const ZRgb& colour, double alpha = 1.0);
    /// An axis-aligned box [x0, x1) x [y0, y1).
    void Box(double x0, double y0, double x1, double y1, const ZRgb& colour, double alpha = 1.0);
    /// Darkens (k < 1) or lightens (k > 1) the box.
    void Shade(double x0, double y0, double x1, double y1, double k);

    /// Value noise in [0, 1) that repeats every `period` pixels in x and y,
    /// on a lattice of `cells` cells per period.
    static double Noise(double x, double y, int period, int cells, std::uint64_t seed);

    /// Copies the canvas to image at (left, top), rounded to 8 bits.
    void CopyTo(QImage& image, int left, int top) const;

private:
    int m_nWidth;
    int m_nHeight;
    std::vector<ZRgb> m_pixels;
};
