/*
 * Checks the roster: where the positions of each unit lie, and whether a section set to NO still
 * holds units. CheckUnits walks the sections and slots and hands each used slot to CheckUnit,
 * which reports on its positions and returns the cells it could place. Those cells are gathered
 * per section for the section's own warning, which follows the findings of its units. The document
 * is only read; results are appended to the caller's findings.
 */
#include "ZCheckRules.h"

#include "ZCheckLabels.h"
#include "ZZoneCorners.h"

#include "doc/ZGridPlace.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"

#include <algorithm>
#include <optional>

using namespace ZGeometry;
using ZCheckLabels::CellName;
using ZCheckLabels::PositionName;
using ZCheckLabels::SideName;
using ZCheckLabels::UnitName;

namespace ZCheckRules {

namespace {
/// Whether cell lies in a switched-on zone of the section's side: US
/// sections 0, 2, 4 use zones 0..3, GE sections 1, 3, 5 zones 4..7.
bool InSideZone(const CZovraneDoc& doc, const ZCheckInput& input, int section, int cell)
{
    const int first = section % 2 == 0 ? 0 : 4;
    // A switched-on zone without two valid corners holds no cell, so it admits no unit, while a
    // zone with reversed corners counts like any other.
    for (int z = first; z < first + 4; ++z)
        if (input.zoneOn[z] && ZZoneCorners(doc, z).Holds(cell))
            return true;
    return false;
}

/// "position 2 of 3 was" / "positions 1 and 3 of 3 were" / "its hypothetical position was".
std::string UnplacedText(int section, const std::vector<int>& unplaced)
{
    if (ZRosterTexts::IsHypothetical(section))
        return "its hypothetical position was";
    std::string text = unplaced.size() == 1 ? "position " : "positions ";
    for (std::size_t n = 0; n < unplaced.size(); ++n) {
        // With three entries the text becomes "positions 1, 2 and 3 of 3 were": the comma stands
        // before the second number and " and " before the last.
        if (n > 0)
            text += n + 1 == unplaced.size() ? " and " : ", ";
        text += std::to_string(unplaced[n] + 1);
    }
    return text + (unplaced.size() == 1 ? " of 3 was" : " of 3 were");
}

/// Checks the positions of the unit in slot i; returns its placed cells.
std::vector<int> CheckUnit(
    const CZovraneDoc& doc, const ZCheckInput& input, int s, int i, std::vector<ZFinding>& findings)
{
    const bool hypothetical = ZRosterTexts::IsHypothetical(s);
    const int positions = ZRosterTexts::PositionsOf(s);
    std::vector<int> cells;
    std::vector<int> unplaced;
    for (int p = 0; p < positions; ++p) {
        const SlotPosition& pos = doc.m_slotPositions[s][i][p];
        const ZRecordRef record { ZRecordKind::kUnit, s, i, p };
        // Only the pair counts as not placed. A lone "-2" goes on to the grid test below with its
        // partner.
        if (pos.rowText == "-2" && pos.colText == "-2") {
            unplaced.push_back(p);
            continue;
        }
        const std::optional<int> cell = GridCellOf(pos.rowText.View(), pos.colText.View());
        if (!cell) {
            // There is no cell to point at, so the finding carries an empty cell list and the
            // position is left out of the returned cells.
            Add(findings, ZSeverity::kError,
                UnitName(doc, s, i) + ", " + PositionName(s, p) + " stands at row \"" + pos.rowText.Str()
                    + "\", column \"" + pos.colText.Str() + "\", which is not on the grid",
                {}, record);
            continue;
        }
        // Added before the zone test, so a position outside its zones still appears among the
        // section's cells.
        cells.push_back(*cell);
        if (!InSideZone(doc, input, s, *cell))
            Add(findings, hypothetical ? ZSeverity::kWarning : ZSeverity::kError,
                UnitName(doc, s, i) + ", " + PositionName(s, p) + " (" + CellName(*cell)
                    + ") lies outside every switched-on " + SideName(s) + " setup zone",
                { *cell }, record);
    }
    // A NO section gets no such error, only the section warning of CheckUnits. A unit gets one
    // finding however many positions are missing, and its record points at the first of them.
    if (!unplaced.empty() && doc.m_deploySections[s].yesNo == kSectionYes)
        Add(findings, ZSeverity::kError,
            UnitName(doc, s, i) + ": " + UnplacedText(s, unplaced) + " never placed (saved as -2 -2)", {},
            { ZRecordKind::kUnit, s, i, unplaced.front() });
    return cells;
}
} // namespace

void CheckUnits(const CZovraneDoc& doc, const ZCheckInput& input, std::vector<ZFinding>& findings)
{
    for (int s = 0; s < kSectionCount; ++s) {
        int units = 0;
        int firstSlot = -1;
        std::vector<int> cells;
        for (int i = 0; i < kSlotCount; ++i) {
            if (doc.m_deploySlots[s][i].unitType == ZRosterTexts::kFreeSlot)
                continue;
            // Slots may have gaps, so the section's record needs the first slot in use, which need
            // not be slot 0.
            if (units++ == 0)
                firstSlot = i;
            for (int cell : CheckUnit(doc, input, s, i, findings))
                cells.push_back(cell);
        }
        if (units == 0 || doc.m_deploySections[s].yesNo == kSectionYes)
            continue;
        // std::unique drops only equal neighbours, so the cells must be sorted first. Units that
        // share a cell then mark it once, while the count in the message still counts units.
        std::sort(cells.begin(), cells.end());
        cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
        Add(findings, ZSeverity::kWarning,
            ZCheckLabels::SectionName(s) + " is set to NO but holds " + std::to_string(units)
                + (units == 1 ? " unit" : " units") + ": saved without the section's header and closing line",
            std::move(cells), { ZRecordKind::kSection, s, firstSlot });
    }
}

} // namespace ZCheckRules
