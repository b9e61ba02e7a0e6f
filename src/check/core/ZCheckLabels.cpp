/*
 * Builds the phrases that findings are made of, turning indexes counted from 0 into the names a
 * reader sees. Zones, slots, positions and victory locations are counted from 1, while grid rows
 * and columns stay counted from 0.
 */
#include "ZCheckLabels.h"

#include "doc/ZGeometry.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"

using namespace ZGeometry;

namespace ZCheckLabels {

std::string ZoneName(int z)
{
    // Zone 5 gives "GE " and 5 % 4 + 1 = 2, so "GE 2".
    return (z < 4 ? "US " : "GE ") + std::to_string(z % 4 + 1);
}

std::string SideName(int section)
{
    return section % 2 == 0 ? "US" : "GE";
}

std::string SectionName(int section)
{
    return ZRosterTexts::SectionLabel(section);
}

std::string UnitName(const CZovraneDoc& doc, int section, int slot)
{
    std::string type = doc.m_deploySlots[section][slot].unitType.Str();
    // For a text of spaces alone the search gives npos, which wraps to 0 when 1 is added, so the
    // whole text is erased.
    type.erase(type.find_last_not_of(' ') + 1);
    std::string number = std::to_string(slot + 1);
    if (number.size() < 2)
        number.insert(0, "0");
    return type + ", " + SectionName(section) + " slot " + number;
}

std::string PositionName(int section, int position)
{
    return ZRosterTexts::IsHypothetical(section) ? "hypothetical position"
                                                 : "position " + std::to_string(position + 1) + " of 3";
}

std::string CellName(int cell)
{
    return "row " + std::to_string(cell / kGridColumns) + ", column " + std::to_string(cell % kGridColumns);
}

std::string VictoryName(const CZovraneDoc& doc, int v)
{
    return "victory location " + std::to_string(v + 1) + " (" + doc.m_victory[v].name.Str() + ")";
}

} // namespace ZCheckLabels
