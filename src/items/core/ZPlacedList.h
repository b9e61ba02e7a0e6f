#pragma once

#include "ZPlacedItem.h"

#include "doc/ZGeometry.h"

#include <array>
#include <string>
#include <vector>

class CZovraneDoc;

/// What the Placed Items list shows of a document: the eight setup zones,
/// the victory locations the scenario file will hold, and the units of each
/// deploy section with their positions.
struct ZPlacedList {
    std::vector<ZPlacedItem> zones;
    std::vector<ZPlacedItem> victories;
    std::array<std::vector<ZPlacedItem>, ZGeometry::kSectionCount> units;

    /// The group titles: "Setup zones", "Victory locations", "Units"; and a
    /// section's: "AMERICAN SIDE 0" ...
    static const char* const kZonesTitle;
    static const char* const kVictoriesTitle;
    static const char* const kUnitsTitle;
    static std::string SectionTitle(int section);

    bool operator==(const ZPlacedList&) const = default;
};

/// The list for doc: every zone (on or off, its corners, drawn or not),
/// every victory location that is not empty, every slot holding a unit.
ZPlacedList BuildPlacedList(const CZovraneDoc& doc);

/// The entries standing on grid cell cell, in the order a press on it
/// chooses among them: victory locations, units, then zones switched on.
std::vector<ZPlacedItem> ItemsAt(const ZPlacedList& list, const CZovraneDoc& doc, int cell);
