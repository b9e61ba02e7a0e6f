#pragma once

#include "ZFixedText.h"

/// One map position of a unit slot; "-2", "-2", 0 until placed.
struct SlotPosition {
    ZFixedText<4> rowText;
    ZFixedText<4> colText;
    int cell = 0; ///< grid cell index row * 25 + column
};
