/*
 * Builds the heavily filled document that the benchmarks time, and checks that it really is full.
 * Generated map text goes through the real map reader into a fresh document, then zones, flags and
 * units are written straight into its fields, display markers included. The check afterwards
 * counts what arrived and reports the first shortfall as text.
 */
#include "BenchDocument.h"

#include "doc/ZStringLineSource.h"
#include "doc/ZTextNumber.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"

using namespace ZGeometry;

namespace {
// Serves as the limit on slots filled, the modulus that wraps positions, and the number of marked
// cells the check expects.
constexpr int kBusyCells = 180;
} // namespace

std::string FullMapFileBytes(int variant)
{
    std::string bytes = "Map101 benchmark\r\n75\r\n45\r\n\r\n\r\n\r\n\r\n\r\n";
    for (int row = 0; row < kMapRows; ++row) {
        for (int col = 0; col < kMapColumns; ++col) {
            // A separator goes only between numbers, so no row starts or ends with a space.
            if (col)
                bytes += ' ';
            // Never 1170, the empty tile, so every cell is drawn from the atlas.
            bytes += ToDecimal((row * 131 + col * 17 + variant * 7) % kEmptyTile);
        }
        // The remainder stays in 0..1169: row 0, column 69, variant 0 gives 1173, which wraps to
        // 3.
        bytes += "\r\n";
    }
    bytes += "END\r\n";
    return bytes;
}

void FillBusyDocument(CZovraneDoc& doc)
{
    // Defaults go in first, so the values below are laid over them.
    doc.ApplyDeployDefaults();
    doc.ApplyScenarioDefaults();
    for (int z = 0; z < kZoneCount; ++z) {
        // Zones take three columns each and share none: zone 0 gets 0 to 2, zone 7 gets 21 to 23.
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
        // Each location needs a cell of its own: two in one cell would set a single flag, and the
        // count in BusyDocumentProblem would fall short.
        doc.m_flagCells[GridCellIndex(row, col)].hasFlag = 1;
    }
    doc.SetFlagCounts(0, kVictoryCount);
    // 180 slots: 120 units of sections 0..3 with three positions each cover
    // cells 0..179; 60 hypothetical ones with one position cover 120..179.
    int placed = 0;
    for (int s = 0; s < kSectionCount && placed < kBusyCells; ++s) {
        const int positions = ZRosterTexts::IsHypothetical(s) ? 1 : kPositionCount;
        for (int i = 0; i < kSlotCount && placed < kBusyCells; ++i, ++placed) {
            doc.m_deploySlots[s][i].unitType = ZRosterTexts::kUnitTypes[placed % 10];
            for (int p = 0; p < positions; ++p) {
                // Positions lie 60 cells apart and wrap: slot 0 takes 0, 60 and 120, while slot
                // 119 takes 119, 179 and 59.
                const int cell = (placed + p * 60) % kBusyCells;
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
    // Show One Unit on the first slot of section 0.
    for (const SlotPosition& pos : doc.m_slotPositions[0][0])
        doc.m_unitMarkers[pos.cell].highlighted = 1;
}

std::unique_ptr<CZovraneDoc> LoadedBusyDocument(int variant)
{
    auto doc = std::make_unique<CZovraneDoc>();
    const std::string bytes = FullMapFileBytes(variant);
    ZStringLineSource source(bytes);
    // The reset precedes the tiles and the filling, which both build on the new document.
    doc->OnNewDocument();
    ApplyMapTiles(*doc, ReadMapFile(source));
    FillBusyDocument(*doc);
    return doc;
}

std::string BusyDocumentProblem(const CZovraneDoc& doc)
{
    for (int z = 0; z < kZoneCount; ++z) {
        const ZRect& r = doc.m_zoneRect[z];
        if (r.right <= r.left || r.bottom <= r.top)
            return "zone " + ToDecimal(z) + " is not drawn";
    }
    int flags = 0;
    for (const FlagCell& cell : doc.m_flagCells)
        flags += cell.hasFlag == 1;
    if (flags != kVictoryCount)
        return ToDecimal(flags) + " flags instead of 15";
    int dotted = 0;
    // A cell with both a unit and a hypothetical marker, as in 120..179, counts once.
    for (int k = 0; k < kGridCellCount; ++k)
        dotted += doc.m_unitMarkers[k].shown == 1 || doc.m_hypoMarkers[k].shown == 1
            || doc.m_unitMarkers[k].highlighted == 1;
    if (dotted != kBusyCells)
        return "dots in " + ToDecimal(dotted) + " cells instead of 180";
    // The generated file never contains the empty tile, so finding one means that cell was not
    // filled from it.
    for (const MapCell& cell : doc.m_mapCells)
        if (cell.tile == kEmptyTile)
            return "a map cell was not read from the map file";
    return {};
}
