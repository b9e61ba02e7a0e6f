#pragma once

#include "ZFixedText.h"

/// One map position of a unit slot; "-2", "-2", 0 until placed.
struct SlotPosition {
    ZFixedText<4> rowText;
    ZFixedText<4> colText;
    int cell = 0; ///< grid cell index row * 25 + column

    bool operator==(const SlotPosition&) const = default;
};

/// A position not placed: "-2", "-2", cell 0.
inline SlotPosition UnplacedPosition()
{
    SlotPosition pos;
    pos.rowText = "-2";
    pos.colText = "-2";
    return pos;
}
