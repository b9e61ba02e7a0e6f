#pragma once

#include "doc/ZZoneSwitches.h"

#include <string>

class CZovraneDoc;

/// What a person hovering grid cell cell (0..374) should read about it, as
/// the files will carry it: "Row 7, Column 10 (cell 185)", then after ": "
/// and separated by "; " the switched-on setup zones whose corner texts hold the cell ("US
/// 2"), the victory locations standing on it ("Crossroads, 25 points"), and
/// every unit and hypothetical position placed on it ("MACHINEGUN, AMERICAN
/// SIDE 0 slot 01, position 2 of 3"). Names are the document's bytes.
/// Empty for a cell outside the grid.
std::string DescribeCell(const CZovraneDoc& doc, const ZZoneSwitches& zonesOn, int cell);

/// What the next press on the map places while a unit or a hypothetical
/// placement is armed: "Next click: MACHINEGUN, AMERICAN SIDE 0 slot 01,
/// position 2 of 3" (both, after "; ", when both are armed); empty when
/// neither is.
std::string DescribePlacement(const CZovraneDoc& doc);
