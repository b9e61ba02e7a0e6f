#pragma once

#include <string>

class CZovraneDoc;

/// How the deployment check names what it reports, as a person reads it.
namespace ZCheckLabels {
/// "US 1" to "US 4" for zones 0..3, "GE 1" to "GE 4" for zones 4..7.
std::string ZoneName(int z);
/// "US" or "GE": the side of a deploy section (0, 2, 4 US; 1, 3, 5 GE).
std::string SideName(int section);
/// "AMERICAN SIDE 0" ... "GERMAN HYPOTHETICAL" for sections 0..5.
std::string SectionName(int section);
/// The unit in a slot: its type without the padding, section and slot
/// counted from 1, as "TANK, GERMAN SIDE 0 slot 01".
std::string UnitName(const CZovraneDoc& doc, int section, int slot);
/// A unit's position 0..2 in section 0..5: "position 2 of 3", or
/// "hypothetical position" in the hypothetical sections.
std::string PositionName(int section, int position);
/// A grid cell: "row 7, column 10" (rows and columns as the files hold them).
std::string CellName(int cell);
/// A victory location counted from 1 with its name: "victory location 4 (Church)".
std::string VictoryName(const CZovraneDoc& doc, int v);
} // namespace ZCheckLabels
