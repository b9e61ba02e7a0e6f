#pragma once

#include <algorithm>

/// A colour in floating point, 0..255 per channel, for drawing before the
/// picture is cut down to its palette.
struct ZRgb {
    double r = 0;
    double g = 0;
    double b = 0;

    ZRgb operator*(double k) const { return {r * k, g * k, b * k}; }
    ZRgb operator+(const ZRgb& o) const { return {r + o.r, g + o.g, b + o.b}; }
    /// The mix of this colour and o: t = 0 gives this, t = 1 gives o.
    ZRgb Mix(const ZRgb& o, double t) const
    {
        t = std::clamp(t, 0.0, 1.0);
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t};
    }
    ZRgb Clamped() const
    {
        return {std::clamp(r, 0.0, 255.0), std::clamp(g, 0.0, 255.0), std::clamp(b, 0.0, 255.0)};
    }
};
