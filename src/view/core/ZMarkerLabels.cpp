/*
 * Builds the map's marker texts from the row and column texts, not from the marker flags a press
 * sets. Units walks the slots once and files each under its cells, while FlagNames searches the
 * locations for a single cell.
 */
#include "ZMarkerLabels.h"

#include "doc/ZGridPlace.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"

#include <algorithm>
#include <optional>

using namespace ZGeometry;

namespace {
// Two digits hold for numbers up to 99: slot 0 gives "01", slot 29 gives "30".
std::string SlotNumber(int slot)
{
    const int number = slot + 1;
    return std::string(1, char('0' + number / 10)) + char('0' + number % 10);
}
} // namespace

ZMarkerLabels::Cells ZMarkerLabels::Units(const CZovraneDoc& doc, bool hypothetical)
{
    Cells cells;
    for (int s = hypothetical ? 4 : 0; s < (hypothetical ? kSectionCount : 4); ++s) {
        const int positions = ZRosterTexts::PositionsOf(s);
        for (int i = 0; i < kSlotCount; ++i) {
            if (doc.m_deploySlots[s][i].unitType == ZRosterTexts::kFreeSlot)
                continue;
            // Skipped positions leave their entry empty; that never matches, since only a cell
            // that exists is searched for.
            std::optional<int> taken[kPositionCount];
            for (int p = 0; p < positions; ++p) {
                const SlotPosition& pos = doc.m_slotPositions[s][i][p];
                const std::optional<int> cell = GridCellOf(pos.rowText.View(), pos.colText.View());
                // A unit with two positions in one cell is numbered there once.
                if (!cell || std::find(taken, taken + p, cell) != taken + p)
                    continue;
                taken[p] = cell;
                CellUnits& units = cells[std::size_t(*cell)];
                // Only the first unit sets the side; a later one from the other side still adds
                // its number.
                if (units.side < 0)
                    units.side = s % 2;
                units.numbers += (units.numbers.empty() ? "" : " ") + SlotNumber(i);
            }
        }
    }
    return cells;
}

std::string ZMarkerLabels::FlagNames(const CZovraneDoc& doc, int cell)
{
    std::string names;
    for (const VictoryLocation& loc : doc.m_victory)
        if (!IsEmptyLocation(loc) && GridCellOf(loc.rowText.View(), loc.colText.View()) == cell)
            names += (names.empty() ? "" : ", ") + loc.name.Str();
    return names;
}
