/*
 * Draws soft shapes and repeating noise into a buffer of floating-point colours, which becomes
 * 8-bit colour at the end. Disc, Line and Box work out how much of each pixel the shape covers and
 * pass that, times alpha, to Blend, which drops pixels off the canvas, so shapes may hang over its
 * edges. Shade writes through the unchecked At and so has to clip its own loops. Channels may
 * leave 0..255 while drawing, because CopyTo clamps them.
 */
#include "ZArtCanvas.h"

#include "ZRandom.h"

#include <cmath>

ZArtCanvas::ZArtCanvas(int width, int height)
    : m_nWidth(width), m_nHeight(height), m_pixels(static_cast<std::size_t>(width * height))
{
}

void ZArtCanvas::Blend(int x, int y, const ZRgb& colour, double alpha)
{
    if (x < 0 || y < 0 || x >= m_nWidth || y >= m_nHeight || alpha <= 0)
        return;
    ZRgb& p = At(x, y);
    p = p.Mix(colour, alpha);
}

void ZArtCanvas::Disc(double cx, double cy, double radius, const ZRgb& colour, double alpha)
{
    const int x0 = static_cast<int>(std::floor(cx - radius - 1));
    const int x1 = static_cast<int>(std::ceil(cx + radius + 1));
    const int y0 = static_cast<int>(std::floor(cy - radius - 1));
    const int y1 = static_cast<int>(std::ceil(cy + radius + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            // Coverage falls from 1 to 0 across one pixel at the rim: with radius 5, a pixel
            // centre at distance 4.5 counts fully, at 5 half and at 5.5 not at all.
            Blend(x, y, colour, alpha * std::clamp(radius - d + 0.5, 0.0, 1.0));
        }
}

void ZArtCanvas::Line(double x0, double y0, double x1, double y1, double width, const ZRgb& colour, double alpha)
{
    const double half = width / 2;
    const int left = static_cast<int>(std::floor(std::min(x0, x1) - half - 1));
    const int right = static_cast<int>(std::ceil(std::max(x0, x1) + half + 1));
    const int top = static_cast<int>(std::floor(std::min(y0, y1) - half - 1));
    const int bottom = static_cast<int>(std::ceil(std::max(y0, y1) + half + 1));
    const double dx = x1 - x0;
    const double dy = y1 - y0;
    const double len2 = dx * dx + dy * dy;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const double px = x + 0.5 - x0;
            const double py = y + 0.5 - y0;
            // Clamping the projection to 0..1 gives the round ends. A line of zero length takes t
            // = 0 instead of dividing by zero, and becomes a dot.
            const double t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0, 1.0) : 0.0;
            const double d = std::hypot(px - t * dx, py - t * dy);
            Blend(x, y, colour, alpha * std::clamp(half - d + 0.5, 0.0, 1.0));
        }
}

void ZArtCanvas::Box(double x0, double y0, double x1, double y1, const ZRgb& colour, double alpha)
{
    for (int y = static_cast<int>(std::floor(y0)); y < static_cast<int>(std::ceil(y1)); ++y)
        for (int x = static_cast<int>(std::floor(x0)); x < static_cast<int>(std::ceil(x1)); ++x) {
            // The overlap of pixel and box on each axis: a box starting at x0 = 2.25 covers 0.75
            // of column 2.
            const double cover = std::clamp(std::min(x + 1.0, x1) - std::max(double(x), x0), 0.0, 1.0)
                * std::clamp(std::min(y + 1.0, y1) - std::max(double(y), y0), 0.0, 1.0);
            Blend(x, y, colour, alpha * cover);
        }
}

void ZArtCanvas::Shade(double x0, double y0, double x1, double y1, double k)
{
    // Unlike Box, this gives partly covered edge pixels the full factor k.
    for (int y = std::max(0, static_cast<int>(std::floor(y0))); y < std::min(m_nHeight, static_cast<int>(std::ceil(y1))); ++y)
        for (int x = std::max(0, static_cast<int>(std::floor(x0))); x < std::min(m_nWidth, static_cast<int>(std::ceil(x1))); ++x)
            At(x, y) = At(x, y) * k;
}

double ZArtCanvas::Noise(double x, double y, int period, int cells, std::uint64_t seed)
{
    const double step = static_cast<double>(period) / cells;
    const double gx = x / step;
    const double gy = y / step;
    const int ix = static_cast<int>(std::floor(gx));
    const int iy = static_cast<int>(std::floor(gy));
    const double fx = gx - ix;
    const double fy = gy - iy;
    // Wraps lattice indices so that the noise repeats, negative ones too: with 4 cells, -1 and 3
    // reach the same value.
    const auto lattice = [&](int i, int j) {
        return ZRandom::Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
    };
    // Smoothstep weights have zero slope at both ends, so no creases show along the lattice lines.
    const double sx = fx * fx * (3 - 2 * fx);
    const double sy = fy * fy * (3 - 2 * fy);
    const double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * sx;
    const double bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

void ZArtCanvas::CopyTo(QImage& image, int left, int top) const
{
    for (int y = 0; y < m_nHeight; ++y)
        for (int x = 0; x < m_nWidth; ++x) {
            const ZRgb c = At(x, y).Clamped();
            image.setPixel(left + x, top + y,
                qRgb(static_cast<int>(std::lround(c.r)), static_cast<int>(std::lround(c.g)), static_cast<int>(std::lround(c.b))));
        }
}
