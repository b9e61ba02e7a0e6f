#pragma once

#include "ZFixedText.h"

/// The most characters (Windows-1252 bytes) a victory location's name holds.
inline constexpr int kVictoryNameLimit = 25;
/// The most points a victory location is worth.
inline constexpr unsigned kVictoryPointsLimit = 100;

/// One victory location; an empty one holds "None", "0", "0", "0".
struct VictoryLocation {
    ZFixedText<26> name;
    ZFixedText<3> rowText;
    ZFixedText<3> colText;
    ZFixedText<4> pointsText;

    bool operator==(const VictoryLocation&) const = default;
};

/// Whether loc is the empty victory location ("None", "0", "0", "0"): the
/// scenario file carries it as no victory location, and it stands nowhere.
inline bool IsEmptyLocation(const VictoryLocation& loc)
{
    return loc.name == "None" && loc.rowText == "0" && loc.colText == "0" && loc.pointsText == "0";
}
