#include "BenchDocument.h"

#include "doc/TextNumber.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"

using namespace ZGeometry;

std::string FullMapFileBytes()
{
    std::string bytes = "Map101 benchmark\r\n75\r\n45\r\n\r\n\r\n\r\n\r\n\r\n";
    for (int row = 0; row < kMapRows; ++row) {
        for (int col = 0; col < kMapColumns; ++col) {
            if (col)
                bytes += ' ';
            bytes += ToDecimal((row * 131 + col * 17) % 1170);
        }
        bytes += "\r\n";
    }
    bytes += "END\r\n";
    return bytes;
}

void FillBusyDocument(CZovraneDoc& doc)
{
    doc.ApplyDeployDefaults();
    doc.ApplyScenarioDefaults();
    for (int z = 0; z < kZoneCount; ++z) {
        const int col = z * 3;
        doc.m_zoneText[z][0] = "1";
        doc.m_zoneText[z][1] = ToDecimal(col);
        doc.m_zoneText[z][2] = "13";
        doc.m_zoneText[z][3] = ToDecimal(col + 2);
        doc.ZoneRectFromTexts(z);
    }
    for (int v = 0; v < kVictoryCount; ++v) {
        const int row = v % kGridRows;
        const int col = (v * 7) % kGridColumns;
        VictoryLocation& loc = doc.m_victory[v];
        loc.name = "Crossroads " + ToDecimal(v);
        loc.rowText = ToDecimal(row);
        loc.colText = ToDecimal(col);
        loc.pointsText = ToDecimal(10 + v);
        doc.m_flagCells[GridCellIndex(row, col)].hasFlag = 1;
    }
    doc.SetFlagCounts(0, 15);
    // 180 units, each with three placed positions among 180 grid cells.
    int placed = 0;
    for (int s = 0; s < kSectionCount && placed < 180; ++s) {
        for (int i = 0; i < kSlotCount && placed < 180; ++i, ++placed) {
            doc.m_deploySlots[s][i].unitType = ZRosterTexts::kUnitTypes[placed % 10];
            for (int p = 0; p < kPositionCount; ++p) {
                const int cell = (placed + p * 60) % 180;
                SlotPosition& pos = doc.m_slotPositions[s][i][p];
                pos.rowText = ToDecimal(cell / kGridColumns);
                pos.colText = ToDecimal(cell % kGridColumns);
                pos.cell = cell;
                if (ZRosterTexts::IsHypothetical(s))
                    doc.m_hypoMarkers[cell].shown = 1;
                else
                    doc.m_unitMarkers[cell].shown = 1;
            }
        }
    }
    for (int k = 0; k < kGridCellCount; k += 9)
        doc.m_unitMarkers[k].highlighted = 1;
}
