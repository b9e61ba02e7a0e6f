#include "ZHoverText.h"

#include "doc/ZEditMode.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"

#include <optional>
#include <string_view>
#include <vector>

using namespace ZGeometry;

namespace {

// The grid cell a row text and a column text name as the game reads them:
// plain digits, row 0..14, column 0..24. "-1", "-2" and "" name none.
std::optional<int> CellOf(std::string_view rowText, std::string_view colText)
{
    const auto digits = [](std::string_view text) {
        if (text.empty() || text.size() > 3)
            return -1;
        int value = 0;
        for (const char c : text) {
            if (c < '0' || c > '9')
                return -1;
            value = value * 10 + (c - '0');
        }
        return value;
    };
    const int row = digits(rowText);
    const int col = digits(colText);
    if (row < 0 || row >= kGridRows || col < 0 || col >= kGridColumns)
        return std::nullopt;
    return GridCellIndex(row, col);
}

// A zone holds the cells between the cells its two corners name, whichever
// corner was taken first: the file carries both.
bool ZoneHolds(const CZovraneDoc& doc, int z, int cell)
{
    const auto& texts = doc.m_zoneText[z];
    const std::optional<int> first = CellOf(texts[0].View(), texts[1].View());
    const std::optional<int> second = CellOf(texts[2].View(), texts[3].View());
    if (!first || !second)
        return false;
    const auto within = [](int value, int a, int b) {
        return a <= b ? a <= value && value <= b : b <= value && value <= a;
    };
    return within(cell / kGridColumns, *first / kGridColumns, *second / kGridColumns)
        && within(cell % kGridColumns, *first % kGridColumns, *second % kGridColumns);
}

std::string ZoneName(int z)
{
    return (z < 4 ? "US " : "GE ") + std::to_string(z % 4 + 1);
}

std::string SectionName(int section)
{
    static const char* const kNames[kSectionCount] = {
        "AMERICAN SIDE 0",
        "GERMAN SIDE 0",
        "AMERICAN SIDE 1",
        "GERMAN SIDE 1",
        "AMERICAN HYPOTHETICAL",
        "GERMAN HYPOTHETICAL",
    };
    return kNames[section];
}

// "MACHINEGUN, AMERICAN SIDE 0 slot 01": the type without its padding, the
// slot counted from 1.
std::string UnitName(const CZovraneDoc& doc, int section, int slot)
{
    std::string type = doc.m_deploySlots[section][slot].unitType.Str();
    type.erase(type.find_last_not_of(' ') + 1);
    const std::string number = std::to_string(slot + 1);
    return type + ", " + SectionName(section) + " slot " + (number.size() < 2 ? "0" : "") + number;
}

std::string PositionName(int section, int position)
{
    return ZRosterTexts::IsHypothetical(section) ? "hypothetical position"
                                                 : "position " + std::to_string(position + 1) + " of 3";
}

// The empty victory location ("None", "0", "0", "0") stands nowhere.
bool IsUsed(const VictoryLocation& loc)
{
    return !(loc.name == "None" && loc.rowText == "0" && loc.colText == "0" && loc.pointsText == "0");
}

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
    const std::string where = "Row " + std::to_string(cell / kGridColumns) + ", Column "
        + std::to_string(cell % kGridColumns) + " (cell " + std::to_string(cell) + ")";
    std::vector<std::string> parts;
    for (int z = 0; z < kZoneCount; ++z)
        if (zonesOn[static_cast<std::size_t>(z)] && ZoneHolds(doc, z, cell))
            parts.push_back(ZoneName(z));
    for (const VictoryLocation& loc : doc.m_victory)
        if (IsUsed(loc) && CellOf(loc.rowText.View(), loc.colText.View()) == cell)
            parts.push_back(loc.name.Str() + ", " + loc.pointsText.Str()
                + (loc.pointsText == "1" ? " point" : " points"));
    for (int s = 0; s < kSectionCount; ++s) {
        const int positions = ZRosterTexts::IsHypothetical(s) ? 1 : kPositionCount;
        for (int i = 0; i < kSlotCount; ++i) {
            if (doc.m_deploySlots[s][i].unitType == ZRosterTexts::kFreeSlot)
                continue;
            for (int p = 0; p < positions; ++p) {
                const SlotPosition& pos = doc.m_slotPositions[s][i][p];
                if (CellOf(pos.rowText.View(), pos.colText.View()) == cell)
                    parts.push_back(UnitName(doc, s, i) + ", " + PositionName(s, p));
            }
        }
    }
    return parts.empty() ? where : where + ": " + Joined(parts);
}

std::string DescribePlacement(const CZovraneDoc& doc)
{
    const int s = doc.m_nPlaceSection;
    const int i = doc.m_nPlaceSlot;
    if (s < 0 || s >= kSectionCount || i < 0 || i >= kSlotCount)
        return {};
    std::vector<std::string> parts;
    const int c = doc.m_nPlaceCount;
    if (doc.m_nUnitPlaceMode == ZEditMode::kPlaceArmed && c >= 0 && c < kPositionCount)
        parts.push_back(UnitName(doc, s, i) + ", position " + std::to_string(c + 1) + " of 3");
    // Both modes armed place into the slot armed last: a hypothetical press
    // then writes position 1 of a unit slot.
    if (doc.m_nHypoPlaceMode == ZEditMode::kPlaceArmed)
        parts.push_back(UnitName(doc, s, i) + ", " + PositionName(s, 0));
    return parts.empty() ? std::string() : "Next click: " + Joined(parts);
}
