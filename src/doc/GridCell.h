#pragma once

/// One 60 x 60 editing-grid cell; index = row * 25 + column. Right and
/// bottom lie one pixel past the cell.
struct GridCell {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    int row = 0;
    int col = 0;
};
