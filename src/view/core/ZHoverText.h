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

/// What the next press on the map does while an edit is armed, in the
/// order the press serves the modes: "Click the first corner of US 1",
/// "Click the second corner of US 1", "Click the cell for victory location
/// 3", "Click any cell to clear victory location 3", "Click position 2 of 3
/// for RIFLE, AMERICAN SIDE 0 slot 01", "Click the hypothetical position for
/// ..."; several armed at once are joined by "; " after one "Click ". Empty
/// when no press would do anything beyond selecting a cell.
std::string DescribeNextPress(const CZovraneDoc& doc);
