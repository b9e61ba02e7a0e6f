#include "ZMapClick.h"

#include "ZMapClickHost.h"
#include "doc/ZTextNumber.h"
#include "doc/ZEditMode.h"
#include "doc/ZGridPlace.h"
#include "doc/ZovraneDoc.h"

#include <optional>
#include <string>

using namespace ZEditMode;
using namespace ZGeometry;

namespace {

bool InsideMap(int mapX, int mapY)
{
    return mapX >= 0 && mapY >= 0 && mapX < kMapWidth && mapY < kMapHeight;
}

// Flag placing fills the location counted last by "PLACE FLAG". A mode left
// armed while a scenario read recounted the flags to 0 has no location to
// fill: the press then only returns the mode to idle and sets no mark, so
// the map never shows a flag without a victory location behind it.
void PlaceFlag(CZovraneDoc& doc, ZMapClickHost& host, int k, ZPressOutcome& outcome)
{
    FlagCell& flag = doc.m_flagCells[k];
    doc.m_nFlagMode = kFlagIdle;
    const int v = doc.m_nFlagsPlaced - 1;
    if (v < 0 || v >= kVictoryCount)
        return;
    flag.hasFlag = 1;

    VictoryLocation& location = doc.m_victory[v];
    std::string name = location.name.Str();
    unsigned points = static_cast<unsigned>(ParseDecimal(location.pointsText.View()));
    // OK hands back the edited values, Cancel the preset ones: both are taken.
    host.RunVictoryDialog(name, points);

    location.name = name;
    // A preset read from a file can be out of range ("-1" comes back as
    // 4294967295): a value whose text does not fit the field keeps the text
    // it had rather than a cut-off number.
    const std::string pointsText = ToDecimal(points);
    if (pointsText.size() < location.pointsText.Capacity())
        location.pointsText = pointsText;
    location.rowText = ToDecimal(flag.row);
    location.colText = ToDecimal(flag.col);
    host.RequestRepaint();
    outcome.flagPlaced = true;
    outcome.flagName = location.name.Str();
}

// Clearing empties the location counted off by "CLEAR FLAG", the most
// recently placed one, whichever cell was pressed, and takes down that
// location's own mark unless another victory location still stands on its
// cell: the marks stay those of the locations the file will hold. With all
// 15 counted as placed there is none, and the press only returns the mode
// to idle, leaving the flag marks as they are.
void ClearFlag(CZovraneDoc& doc, ZMapClickHost& host, ZPressOutcome& outcome)
{
    doc.m_nFlagMode = kFlagIdle;
    const int v = doc.m_nFlagsPlaced;
    if (v < 0 || v >= kVictoryCount)
        return;
    const VictoryLocation& cleared = doc.m_victory[v];
    const std::optional<int> cell = GridCellOf(cleared.rowText.View(), cleared.colText.View());
    outcome.flagCleared = true;
    outcome.flagName = cleared.name.Str();
    doc.ClearVictory(v);
    if (cell)
        doc.DropFlagMark(*cell);
    host.RequestRepaint();
}

void TakeZoneCorners(CZovraneDoc& doc, ZMapClickHost& host, int k, ZPressOutcome& outcome)
{
    const GridCell& cell = kGridCells[k];
    for (int z = 0; z < kZoneCount; ++z) {
        ZEditMode::Zone& mode = doc.m_zoneMode[z];
        ZFixedText<3>* texts = doc.m_zoneText[z];
        ZRect& rect = doc.m_zoneRect[z];
        if (mode == kZoneFirstArmed) {
            for (int i = 0; i < 4; ++i)
                texts[i].Clear();
            rect.top = cell.top;
            rect.left = cell.left;
            mode = kZoneFirstTaken;
            texts[0] = ToDecimal(cell.row);
            texts[1] = ToDecimal(cell.col);
        }
        if (mode == kZoneSecondArmed) {
            rect.bottom = cell.bottom;
            rect.right = cell.right;
            mode = kZoneIdle;
            texts[2] = ToDecimal(cell.row);
            texts[3] = ToDecimal(cell.col);
            host.RequestRepaint();
            outcome.zonesCaptured |= 1u << z;
        }
        // The corner taken above waits for the next press.
        if (mode == kZoneFirstTaken)
            mode = kZoneSecondArmed;
    }
}

// The slot being placed, or nullptr when the armed section or slot lies
// outside the roster.
SlotPosition* PlacePosition(CZovraneDoc& doc, int position)
{
    if (doc.m_nPlaceSection < 0 || doc.m_nPlaceSection >= kSectionCount || doc.m_nPlaceSlot < 0
        || doc.m_nPlaceSlot >= kSlotCount || position < 0 || position >= kPositionCount)
        return nullptr;
    return &doc.m_slotPositions[doc.m_nPlaceSection][doc.m_nPlaceSlot][position];
}

void WritePosition(CZovraneDoc& doc, int position, int k)
{
    SlotPosition* target = PlacePosition(doc, position);
    if (!target)
        return;
    const GridCell& cell = kGridCells[k];
    target->rowText = ToDecimal(cell.row);
    target->colText = ToDecimal(cell.col);
    target->cell = k;
}

void PlaceUnit(CZovraneDoc& doc, ZMapClickHost& host, int k, ZPressOutcome& outcome)
{
    const int c = doc.m_nPlaceCount;
    if (c >= 0 && c <= 2) {
        WritePosition(doc, c, k);
        doc.m_unitMarkers[k].shown = 1;
        host.RequestRepaint();
        if (c == 2) {
            host.ShowMessage("3 unit setup positions created.", kMessageOk);
            host.ResetDeployForm();
            outcome.unitPlaced = true;
        }
    }
    ++doc.m_nPlaceCount;
    if (doc.m_nPlaceCount > 2) {
        doc.m_nPlaceCount = 0;
        doc.m_nUnitPlaceMode = kPlaceIdle;
    }
}

void PlaceHypothetical(CZovraneDoc& doc, ZMapClickHost& host, int k, ZPressOutcome& outcome)
{
    WritePosition(doc, 0, k);
    doc.m_hypoMarkers[k].shown = 1;
    host.RequestRepaint();
    host.ShowMessage("Hypothetical position created.", kMessageOk);
    host.ResetDeployForm();
    doc.m_nHypoPlaceMode = kPlaceIdle;
    outcome.hypoPlaced = true;
}

} // namespace

ZPressOutcome OnMapPress(CZovraneDoc& doc, ZMapClickHost& host, int mapX, int mapY)
{
    ZPressOutcome outcome;
    const int k = mapX / kGridCellSize + (mapY / kGridCellSize) * kGridColumns;
    // A press beside the map (the pane may be wider or taller than it) names
    // no grid cell: it is reported and leaves the document and modes alone.
    if (!InsideMap(mapX, mapY)) {
        host.ShowTileSelected(k, mapX, mapY);
        return outcome;
    }
    host.ShowTileSelected(k, mapX, mapY);

    if (doc.m_nFlagMode == kFlagPlace)
        PlaceFlag(doc, host, k, outcome);
    if (doc.m_nFlagMode == kFlagClear)
        ClearFlag(doc, host, outcome);
    TakeZoneCorners(doc, host, k, outcome);
    if (doc.m_nUnitPlaceMode == kPlaceArmed)
        PlaceUnit(doc, host, k, outcome);
    if (doc.m_nHypoPlaceMode == kPlaceArmed)
        PlaceHypothetical(doc, host, k, outcome);
    return outcome;
}
