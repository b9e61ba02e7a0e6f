#pragma once

/// A rectangle in map pixels: left and top lie on it, right and bottom one
/// pixel past it. All four 0 is the empty rectangle.
struct ZRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const ZRect&) const = default;
};
