#pragma once

#include "ZFixedText.h"
#include "ZGeometry.h"

#include <optional>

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

/// The grid cell a placed position stands on, as the deploy file and the
/// dots take it: neither text "-2" and a cell on the grid; none otherwise.
inline std::optional<int> PlacedCell(const SlotPosition& pos)
{
    if (pos.rowText == "-2" || pos.colText == "-2" || pos.cell < 0 || pos.cell >= ZGeometry::kGridCellCount)
        return std::nullopt;
    return pos.cell;
}
