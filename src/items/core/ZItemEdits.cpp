/*
 * Carries out single edits on a document's victory locations and placed units, and tells by its
 * result whether the edit took effect. Each edit first checks that its item exists, and the two
 * removals also refuse while an armed mode could still act on it. A removal changes the record
 * first and only then takes down marks, because a mark stays while another item stands on the same
 * cell.
 */
#include "ZItemEdits.h"

#include "doc/ZEditMode.h"
#include "doc/ZGridPlace.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZTextNumber.h"
#include "doc/ZWindows1252.h"
#include "doc/ZovraneDoc.h"

#include <algorithm>
#include <optional>

using namespace ZGeometry;

namespace {
bool IsListedVictory(const CZovraneDoc& doc, int v)
{
    // The range test comes first, so any index may be passed in.
    return v >= 0 && v < kVictoryCount && !IsEmptyLocation(doc.m_victory[v]);
}

bool IsUnit(const CZovraneDoc& doc, int s, int i)
{
    return s >= 0 && s < kSectionCount && i >= 0 && i < kSlotCount
        && doc.m_deploySlots[s][i].unitType != ZRosterTexts::kFreeSlot;
}

// Whether a unit of the same kind (unit or hypothetical) as section stands on cell.
bool UnitStandsOn(const CZovraneDoc& doc, bool hypothetical, int cell)
{
    for (int s = 0; s < kSectionCount; ++s) {
        if (ZRosterTexts::IsHypothetical(s) != hypothetical)
            continue;
        // Testing IsUnit in the loop condition skips free slots, whose positions may still name
        // cells. An unplaced position yields no cell and so equals none.
        for (int i = 0; i < kSlotCount; ++i)
            for (int p = 0; IsUnit(doc, s, i) && p < ZRosterTexts::PositionsOf(s); ++p)
                if (PlacedCell(doc.m_slotPositions[s][i][p]) == cell)
                    return true;
    }
    return false;
}
} // namespace

bool ZItemEdits::IsFlagArmed(const CZovraneDoc& doc)
{
    return doc.m_nFlagMode == ZEditMode::kFlagPlace || doc.m_nFlagMode == ZEditMode::kFlagClear;
}

bool ZItemEdits::IsPlacing(const CZovraneDoc& doc, int section, int slot)
{
    const bool armed
        = doc.m_nUnitPlaceMode == ZEditMode::kPlaceArmed || doc.m_nHypoPlaceMode == ZEditMode::kPlaceArmed;
    // Both kinds of placement share the one section and slot pair.
    return armed && doc.m_nPlaceSection == section && doc.m_nPlaceSlot == slot;
}

bool ZItemEdits::DeleteVictory(CZovraneDoc& doc, int v)
{
    if (!IsListedVictory(doc, v) || IsFlagArmed(doc))
        return false;
    const VictoryLocation& gone = doc.m_victory[v];
    // Read before the shift below, since gone refers to the array element that the move
    // overwrites.
    const std::optional<int> cell = GridCellOf(gone.rowText.View(), gone.colText.View());
    // Closes the gap: with v = 1, location 2 moves to 1 and so on, and the last one, now a
    // leftover, is cleared. For the last v the move does nothing.
    std::move(doc.m_victory + v + 1, doc.m_victory + kVictoryCount, doc.m_victory + v);
    doc.ClearVictory(kVictoryCount - 1);
    // The first m_nFlagsPlaced locations count as placed. With 3 placed and 12 left, deleting v =
    // 1 gives 2 and 13, while deleting v = 3 changes neither.
    if (v < doc.m_nFlagsPlaced)
        doc.SetFlagCounts(doc.m_nFlagsLeft + 1, doc.m_nFlagsPlaced - 1);
    if (cell)
        doc.DropFlagMark(*cell);
    return true;
}

bool ZItemEdits::ClearUnitPositions(CZovraneDoc& doc, int section, int slot)
{
    if (!IsUnit(doc, section, slot) || IsPlacing(doc, section, slot))
        return false;
    const bool hypothetical = ZRosterTexts::IsHypothetical(section);
    std::optional<int> cells[kPositionCount];
    bool any = false;
    // All positions are reset, but only those the section uses are remembered for the markers. The
    // cells are saved first because the reset erases them, and the unit must be off the table
    // before UnitStandsOn searches it.
    for (int p = 0; p < kPositionCount; ++p) {
        SlotPosition& pos = doc.m_slotPositions[section][slot][p];
        if (p < ZRosterTexts::PositionsOf(section))
            cells[p] = PlacedCell(pos);
        any = any || PlacedCell(pos).has_value();
        pos = UnplacedPosition();
    }
    if (!any)
        return false;
    // Two positions on one cell merely clear its marker twice.
    for (const std::optional<int>& cell : cells) {
        if (!cell || UnitStandsOn(doc, hypothetical, *cell))
            continue;
        if (hypothetical) {
            doc.m_hypoMarkers[*cell].shown = 0;
        } else {
            doc.m_unitMarkers[*cell].shown = 0;
            doc.m_unitMarkers[*cell].highlighted = 0;
        }
    }
    return true;
}

bool ZItemEdits::SetVictoryName(CZovraneDoc& doc, int v, std::string_view name)
{
    // The name goes on one line of the scenario file, between tabs.
    const bool control = std::any_of(name.begin(), name.end(), [](char c) {
        // The decoded character is tested, not the byte: 0x80 is the euro sign in Windows-1252 and
        // passes, while a tab (0x09) is refused.
        const char32_t decoded = ZWindows1252::DecodeByte(static_cast<unsigned char>(c));
        return decoded < 0x20 || (decoded >= 0x7F && decoded <= 0x9F);
    });
    if (!IsListedVictory(doc, v) || name.size() > std::size_t(kVictoryNameLimit) || control)
        return false;
    doc.m_victory[v].name = name;
    return true;
}

bool ZItemEdits::SetVictoryPoints(CZovraneDoc& doc, int v, unsigned points)
{
    // The limit itself is allowed; being unsigned, points needs no lower bound.
    if (!IsListedVictory(doc, v) || points > kVictoryPointsLimit)
        return false;
    doc.m_victory[v].pointsText = ToDecimal(points);
    return true;
}
