#pragma once

#include "FixedText.h"

/// One map position of a unit slot; "-2", "-2", 0 until placed.
struct SlotPosition {
    FixedText<4> rowText;
    FixedText<4> colText;
    int cell = 0; ///< grid cell index row * 25 + column
};
