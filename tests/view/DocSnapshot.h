#pragma once

#include "doc/ZovraneDoc.h"

#include <sstream>
#include <string>

/// Everything a map press may change in the document, as one text, so a
/// test can show that a press changed nothing, or only what it names.
inline std::string DocSnapshot(const CZovraneDoc& doc)
{
    std::ostringstream out;
    out << "flags " << doc.m_nFlagsLeft << "/" << doc.m_nFlagsPlaced
        << " modes " << doc.m_nFlagMode << " " << doc.m_nUnitPlaceMode << " " << doc.m_nHypoPlaceMode << " "
        << doc.m_nPlaceCount << "\n";
    for (int z = 0; z < ZGeometry::kZoneCount; ++z) {
        const ZRect& r = doc.m_zoneRect[z];
        out << "zone " << z << " " << doc.m_zoneMode[z] << " " << r.left << "," << r.top << "," << r.right << ","
            << r.bottom;
        for (const auto& text : doc.m_zoneText[z])
            out << " [" << text.View() << "]";
        out << "\n";
    }
    for (const VictoryLocation& v : doc.m_victory)
        out << "victory " << v.name.View() << "|" << v.rowText.View() << "|" << v.colText.View() << "|"
            << v.pointsText.View() << "\n";
    for (int k = 0; k < ZGeometry::kGridCellCount; ++k)
        out << doc.m_flagCells[k].hasFlag << doc.m_unitMarkers[k].shown << doc.m_hypoMarkers[k].shown;
    out << "\n";
    for (const auto& section : doc.m_slotPositions)
        for (const auto& slot : section)
            for (const SlotPosition& p : slot)
                out << p.rowText.View() << "," << p.colText.View() << "," << p.cell << ";";
    return out.str();
}
