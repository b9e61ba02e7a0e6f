#pragma once

#include <string>
#include <vector>

/// One entry of the Placed Items list: what it is, what its three columns
/// show (Windows-1252 bytes, as the document holds names) and the grid
/// cells it stands on.
struct ZPlacedItem {
    enum class Kind { kZone, kVictory, kUnit };

    Kind kind = Kind::kZone;
    /// The zone (0..7), the victory location (0..14) or the unit's section (0..5).
    int index = 0;
    /// The unit's slot (0..29); -1 for zones and victory locations.
    int slot = -1;
    /// "US 1", the location's name, "01 RIFLE".
    std::string label;
    /// A victory location's points text; empty for the others.
    std::string points;
    /// "on; row 0, column 0 to row 14, column 4; drawn", "row 7, column 10",
    /// "row 3, column 4; not placed; ...".
    std::string where;
    /// What a screen reader reads for the entry.
    std::string accessible;
    /// The cells to ring on the map: a zone's corners, a location's cell,
    /// a unit's placed positions (each once).
    std::vector<int> cells;

    /// The same thing in the document (not necessarily the same texts).
    bool SameThing(const ZPlacedItem& other) const
    {
        return kind == other.kind && index == other.index && slot == other.slot;
    }
    bool operator==(const ZPlacedItem&) const = default;
};
