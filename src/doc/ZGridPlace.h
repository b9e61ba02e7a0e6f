#pragma once

#include <optional>
#include <string_view>

/// The grid cell (row * 25 + column) that a row text and a column text
/// name, as the game's files hold them: plain decimal digits, row 0..14,
/// column 0..24. Anything else ("-1", "-2", "", "x", "30") names no cell.
std::optional<int> GridCellOf(std::string_view rowText, std::string_view colText);
