/*
 * Turns a document into the plain entries the Placed Items list shows, and answers which of them
 * stand on a pressed cell. BuildPlacedList reads the document once and hands each zone, non-empty
 * location and occupied slot to its own helper, which fills the texts and the cells to ring.
 * ItemsAt searches that snapshot but asks the document again about zones, so the list and the
 * document passed to it must belong together.
 */
#include "ZPlacedList.h"

#include "check/core/ZCheckLabels.h"
#include "check/core/ZZoneCorners.h"
#include "doc/ZGridPlace.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"

#include <algorithm>
#include <optional>

using namespace ZGeometry;
using ZCheckLabels::CellName;

const char* const ZPlacedList::kZonesTitle = "Setup zones";
const char* const ZPlacedList::kVictoriesTitle = "Victory locations";
const char* const ZPlacedList::kUnitsTitle = "Units";

namespace {
// Drops an empty optional and a cell already held, so two positions on one cell are ringed once
// and the order of first appearance stays.
void AddCell(std::vector<int>& cells, std::optional<int> cell)
{
    if (cell && std::find(cells.begin(), cells.end(), *cell) == cells.end())
        cells.push_back(*cell);
}

ZPlacedItem ZoneItem(const CZovraneDoc& doc, int z)
{
    ZPlacedItem item;
    item.kind = ZPlacedItem::Kind::kZone;
    item.index = z;
    item.label = ZCheckLabels::ZoneName(z);
    const ZZoneCorners corners(doc, z);
    std::string where = doc.m_zoneOn[static_cast<std::size_t>(z)] ? "on; " : "off; ";
    if (corners.HasRectangle())
        where += CellName(*corners.First()) + " to " + CellName(*corners.Second());
    else if (corners.First())
        where += "first corner " + CellName(*corners.First());
    else
        where += "no corners";
    // Drawn needs both a width and a height above zero: a rectangle whose left equals its right
    // counts as not drawn.
    const ZRect& rect = doc.m_zoneRect[z];
    where += rect.right > rect.left && rect.bottom > rect.top ? "; drawn" : "; not drawn";
    item.where = where;
    item.accessible = "Setup zone " + item.label + ": " + where;
    AddCell(item.cells, corners.First());
    AddCell(item.cells, corners.Second());
    return item;
}

ZPlacedItem VictoryItem(const CZovraneDoc& doc, int v)
{
    const VictoryLocation& loc = doc.m_victory[v];
    ZPlacedItem item;
    item.kind = ZPlacedItem::Kind::kVictory;
    item.index = v;
    item.label = loc.name.Str();
    item.points = loc.pointsText.Str();
    const std::optional<int> cell = GridCellOf(loc.rowText.View(), loc.colText.View());
    // Row and column texts that give no grid cell are shown as they stand, and the entry then has
    // no cell to ring.
    item.where = cell ? CellName(*cell) : "row " + loc.rowText.Str() + ", column " + loc.colText.Str();
    item.accessible = "Victory location " + std::to_string(v + 1) + ": " + item.label + ", " + item.points
        + (item.points == "1" ? " point, " : " points, ") + item.where;
    AddCell(item.cells, cell);
    return item;
}

ZPlacedItem UnitItem(const CZovraneDoc& doc, int s, int i)
{
    ZPlacedItem item;
    item.kind = ZPlacedItem::Kind::kUnit;
    item.index = s;
    item.slot = i;
    std::string type = doc.m_deploySlots[s][i].unitType.Str();
    // For a type of blanks alone find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole text is erased.
    type.erase(type.find_last_not_of(' ') + 1);
    // Slot 8 becomes "09" and slot 9 becomes "10".
    item.label = (i < 9 ? "0" : "") + std::to_string(i + 1) + " " + type;
    const bool hypothetical = ZRosterTexts::IsHypothetical(s);
    // Unplaced positions still take their place in the text but add no cell, so a unit with
    // nothing placed ends with empty cells.
    for (int p = 0; p < ZRosterTexts::PositionsOf(s); ++p) {
        const std::optional<int> cell = PlacedCell(doc.m_slotPositions[s][i][p]);
        if (p > 0)
            item.where += "; ";
        item.where += hypothetical ? "hypothetical position " : "";
        item.where += cell ? CellName(*cell) : "not placed";
        AddCell(item.cells, cell);
    }
    item.accessible = ZCheckLabels::UnitName(doc, s, i) + ": " + item.where;
    return item;
}
} // namespace

std::string ZPlacedList::SectionTitle(int section)
{
    return ZCheckLabels::SectionName(section);
}

ZPlacedList BuildPlacedList(const CZovraneDoc& doc)
{
    ZPlacedList list;
    for (int z = 0; z < kZoneCount; ++z)
        list.zones.push_back(ZoneItem(doc, z));
    // The entry keeps the location's own number v, which differs from its row once an empty
    // location before it is skipped.
    for (int v = 0; v < kVictoryCount; ++v)
        if (!IsEmptyLocation(doc.m_victory[v]))
            list.victories.push_back(VictoryItem(doc, v));
    for (int s = 0; s < kSectionCount; ++s)
        for (int i = 0; i < kSlotCount; ++i)
            if (doc.m_deploySlots[s][i].unitType != ZRosterTexts::kFreeSlot)
                list.units[static_cast<std::size_t>(s)].push_back(UnitItem(doc, s, i));
    return list;
}

std::vector<ZPlacedItem> ItemsAt(const ZPlacedList& list, const CZovraneDoc& doc, int cell)
{
    std::vector<ZPlacedItem> items;
    auto standsOn = [cell](const ZPlacedItem& item) {
        return std::find(item.cells.begin(), item.cells.end(), cell) != item.cells.end();
    };
    for (const ZPlacedItem& item : list.victories)
        if (standsOn(item))
            items.push_back(item);
    for (const std::vector<ZPlacedItem>& section : list.units)
        for (const ZPlacedItem& item : section)
            if (standsOn(item))
                items.push_back(item);
    // A zone's cells are only its corners, so the press is tested with Holds instead of standsOn.
    for (const ZPlacedItem& item : list.zones)
        if (doc.m_zoneOn[static_cast<std::size_t>(item.index)] && ZZoneCorners(doc, item.index).Holds(cell))
            items.push_back(item);
    return items;
}
