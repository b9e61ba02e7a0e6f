/*
 * Words what the pointer's cell holds and what the next press will do. Both functions only read
 * the document, collect one part per finding and join the parts. DescribeNextPress repeats the
 * mode and range checks by which OnMapPress serves a press, so a change to either has to be
 * matched in the other.
 */
#include "ZHoverText.h"

#include "check/core/ZCheckLabels.h"
#include "check/core/ZZoneCorners.h"
#include "doc/ZEditMode.h"
#include "doc/ZGridPlace.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"

#include <vector>

using namespace ZGeometry;

namespace {

using ZCheckLabels::PositionName;
using ZCheckLabels::UnitName;

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : "; ") + part;
    return text;
}

} // namespace

std::string DescribeCell(const CZovraneDoc& doc, const ZZoneSwitches& zonesOn, int cell)
{
    if (cell < 0 || cell >= kGridCellCount)
        return {};
    // Rows and columns count from 0, as in the files: cell 185 is row 185 / 25 = 7, column 185 %
    // 25 = 10.
    const std::string where = "Row " + std::to_string(cell / kGridColumns) + ", Column "
        + std::to_string(cell % kGridColumns) + " (cell " + std::to_string(cell) + ")";
    std::vector<std::string> parts;
    for (int z = 0; z < kZoneCount; ++z)
        // The cells between its two corners, whichever was taken first: the
        // file carries both.
        if (zonesOn[static_cast<std::size_t>(z)] && ZZoneCorners(doc, z).Holds(cell))
            parts.push_back(ZCheckLabels::ZoneName(z));
    // Texts that name no grid cell give an empty optional, which equals no cell, so such a
    // location is left out without a check of its own.
    for (const VictoryLocation& loc : doc.m_victory)
        if (!IsEmptyLocation(loc) && GridCellOf(loc.rowText.View(), loc.colText.View()) == cell)
            parts.push_back(loc.name.Str() + ", " + loc.pointsText.Str()
                + (loc.pointsText == "1" ? " point" : " points"));
    for (int s = 0; s < kSectionCount; ++s) {
        const int positions = ZRosterTexts::PositionsOf(s);
        for (int i = 0; i < kSlotCount; ++i) {
            if (doc.m_deploySlots[s][i].unitType == ZRosterTexts::kFreeSlot)
                continue;
            // Each position is its own part: a unit with two positions in this cell is listed
            // twice, with different position numbers.
            for (int p = 0; p < positions; ++p) {
                const SlotPosition& pos = doc.m_slotPositions[s][i][p];
                if (GridCellOf(pos.rowText.View(), pos.colText.View()) == cell)
                    parts.push_back(UnitName(doc, s, i) + ", " + PositionName(s, p));
            }
        }
    }
    return parts.empty() ? where : where + ": " + Joined(parts);
}

std::string DescribeNextPress(const CZovraneDoc& doc)
{
    // In the order a press serves the armed modes.
    std::vector<std::string> parts;
    // The count includes the location being placed: a count of 3 fills index 2, shown as location
    // 3. For clearing, the count itself is the index: a count of 2 empties index 2, again shown as
    // location 3.
    if (doc.m_nFlagMode == ZEditMode::kFlagPlace && doc.m_nFlagsPlaced >= 1 && doc.m_nFlagsPlaced <= kVictoryCount)
        parts.push_back("the cell for victory location " + std::to_string(doc.m_nFlagsPlaced));
    // Clearing takes the last placed location wherever the press lands.
    if (doc.m_nFlagMode == ZEditMode::kFlagClear && doc.m_nFlagsPlaced >= 0 && doc.m_nFlagsPlaced < kVictoryCount)
        parts.push_back("any cell to clear victory location " + std::to_string(doc.m_nFlagsPlaced + 1));
    for (int z = 0; z < kZoneCount; ++z) {
        if (doc.m_zoneMode[z] == ZEditMode::kZoneFirstArmed)
            parts.push_back("the first corner of " + ZCheckLabels::ZoneName(z));
        else if (doc.m_zoneMode[z] == ZEditMode::kZoneSecondArmed)
            parts.push_back("the second corner of " + ZCheckLabels::ZoneName(z));
    }
    // Checked before use because both indexes go into UnitName; with no valid slot, neither
    // placement mode adds a part.
    const int s = doc.m_nPlaceSection;
    const int i = doc.m_nPlaceSlot;
    if (s >= 0 && s < kSectionCount && i >= 0 && i < kSlotCount) {
        // Counts the positions already taken, so 1 announces position 2 of 3.
        const int c = doc.m_nPlaceCount;
        if (doc.m_nUnitPlaceMode == ZEditMode::kPlaceArmed && c >= 0 && c < kPositionCount)
            parts.push_back("position " + std::to_string(c + 1) + " of 3 for " + UnitName(doc, s, i));
        // Both modes armed place into the slot armed last: a hypothetical
        // press then writes position 1 of a unit slot.
        if (doc.m_nHypoPlaceMode == ZEditMode::kPlaceArmed)
            parts.push_back("the hypothetical position for " + UnitName(doc, s, i));
    }
    return parts.empty() ? std::string() : "Click " + Joined(parts);
}
