/*
 * Lays out the editor's tables, resets parts of them and makes and compares the copies the edit
 * history keeps. The constructor fixes the pixel positions of flags and markers, and the resets
 * here only switch their marks off, so those positions outlast them. Texts, marks, rectangles and
 * modes are cleared by separate methods, and callers combine them to reach a consistent state.
 * Corner texts are the source for zone rectangles, and victory locations decide which flag marks
 * may go.
 */
#include "ZovraneDoc.h"

#include "ZEditMode.h"
#include "ZGridPlace.h"
#include "ZTextNumber.h"
#include "ZRosterTexts.h"

#include <algorithm>
#include <tuple>

using namespace ZGeometry;

namespace {
// The tables copies of a document share while they hold the same values.
template <class Doc>
auto SharedTables(Doc& doc)
{
    // Both walkers at the end of the class take their tables from this list, so a ZShared member
    // left out of it is neither shared again nor visited. As a template it yields const or
    // writable references, as doc is.
    return std::tie(doc.m_mapCells, doc.m_flagCells, doc.m_deploySlots, doc.m_slotPositions, doc.m_unitMarkers,
                    doc.m_hypoMarkers);
}
} // namespace

CZovraneDoc::CZovraneDoc()
{
    for (int row = 0; row < kGridRows; ++row) {
        for (int col = 0; col < kGridColumns; ++col) {
            FlagCell& flag = m_flagCells[GridCellIndex(row, col)];
            flag.row = row;
            flag.col = col;
            flag.hasFlag = 0;
            // The flag of cell (0, 0) stands at (20, 20), while the markers of that cell stand at
            // (25, 25).
            flag.y = row * kGridCellSize + 20;
            flag.x = col * kGridCellSize + 20;
        }
    }
    ResetMapCells();
    for (auto& zone : m_zoneText)
        for (auto& text : zone)
            text.Clear();
    DisarmEditModes();
    // Cells are numbered row by row: k = kGridColumns is row 1, column 0, so its y is one cell
    // size plus 25 and its x is 25.
    for (int k = 0; k < kGridCellCount; ++k) {
        const int y = (k / kGridColumns) * kGridCellSize + 25;
        const int x = (k % kGridColumns) * kGridCellSize + 25;
        m_unitMarkers[k] = UnitMarker{y, x, 0, 0};
        m_hypoMarkers[k] = HypoMarker{y, x, 0};
    }
    ResetSlotPositions();
}

bool CZovraneDoc::OnNewDocument()
{
    ResetMapCells();
    return true;
}

void CZovraneDoc::ResetMapCells()
{
    for (int col = 0; col < kMapColumns; ++col) {
        for (int row = 0; row < kMapRows; ++row) {
            MapCell& cell = m_mapCells[MapCellIndex(col, row)];
            cell.tile = kEmptyTile;
            cell.x = col * kMapCellSize;
            cell.y = row * kMapCellSize;
        }
    }
}

void CZovraneDoc::ResetSlotPositions()
{
    // Covers every position of a slot, including those beyond what its section uses.
    for (auto& section : m_slotPositions)
        for (auto& slot : section)
            for (auto& pos : slot)
                pos = UnplacedPosition();
}

void CZovraneDoc::DisarmEditModes()
{
    for (ZEditMode::Zone& mode : m_zoneMode)
        mode = ZEditMode::kZoneIdle;
    m_nFlagMode = ZEditMode::kFlagIdle;
    m_nUnitPlaceMode = ZEditMode::kPlaceIdle;
    m_nHypoPlaceMode = ZEditMode::kPlaceIdle;
    // m_nPlaceSection and m_nPlaceSlot keep their old values, which ZItemEdits::IsPlacing heeds
    // only while a placement is armed.
    m_nPlaceCount = 0;
}

void CZovraneDoc::ClearFlagsAndZones()
{
    for (FlagCell& flag : m_flagCells)
        flag.hasFlag = 0;
    for (ZRect& rect : m_zoneRect)
        rect = ZRect{};
}

void CZovraneDoc::HideMarkers()
{
    for (UnitMarker& marker : m_unitMarkers) {
        marker.shown = 0;
        marker.highlighted = 0;
    }
    for (HypoMarker& marker : m_hypoMarkers)
        marker.shown = 0;
}

void CZovraneDoc::ClearMapEdits()
{
    // Victory locations and flag counts are not touched, so the record matches the bare map only
    // once ApplyScenarioDefaults or ResetScenarioRecord has run as well.
    ClearFlagsAndZones();
    HideMarkers();
    ResetSlotPositions();
    DisarmEditModes();
}

void CZovraneDoc::ApplyDeployDefaults()
{
    for (int s = 0; s < kSectionCount; ++s)
        m_deploySections[s].title = ZRosterTexts::kSectionTitles[s];
    m_szEndDeploy = ZRosterTexts::kEndDeploy;
    // Later sections keep the value text they had.
    for (int s = 0; s < 4; ++s)
        m_deploySections[s].value = ZRosterTexts::kDefaultValue;
    // Only the unit type marks a slot as free; its positions may still name cells, so code that
    // looks for units must test the type first.
    for (auto& section : m_deploySlots)
        for (auto& slot : section)
            slot.unitType = ZRosterTexts::kFreeSlot;
    for (int s = 0; s < kSectionCount; ++s)
        m_deploySections[s].yesNo = ZRosterTexts::kDefaultYesNo[s];
}

void CZovraneDoc::ApplyScenarioDefaults()
{
    m_strScenarioName = "Empty Name";
    m_szScenarioNumber = "999";
    m_szMapLoaded = "Map???";
    m_szScenarioMap = "Map???";
    // Row and column of the first corner, then of the second, in the order ZoneRectFromTexts reads
    // them: US 1 spans rows 0 to 14 and columns 8 to 12.
    static constexpr std::string_view kUs1[4] = {"0", "8", "14", "12"};
    static constexpr std::string_view kGe1[4] = {"0", "0", "14", "4"};
    for (int z = 0; z < kZoneCount; ++z)
        for (int t = 0; t < 4; ++t)
            m_zoneText[z][t] = z == 0 ? kUs1[t] : z == 4 ? kGe1[t] : "-1";
    for (int v = 0; v < kVictoryCount; ++v)
        ClearVictory(v);
    SetFlagCounts(15, 0);
    m_nFlagMode = ZEditMode::kFlagIdle;
}

void CZovraneDoc::ResetScenarioRecord()
{
    m_strScenarioName.clear();
    m_szScenarioNumber.Clear();
    // Unlike ApplyScenarioDefaults, this leaves m_szMapLoaded alone, so the name of the loaded map
    // survives the reset.
    m_szScenarioMap = "None";
    for (auto& zone : m_zoneText)
        for (auto& text : zone)
            text = "-1";
    for (int v = 0; v < kVictoryCount; ++v)
        ClearVictory(v);
    SetFlagCounts(15, 0);
}

void CZovraneDoc::SetFlagCounts(int left, int placed)
{
    // Numbers and texts must change together; setting a count directly would leave its text stale.
    m_nFlagsLeft = left;
    m_nFlagsPlaced = placed;
    m_szFlagsLeft = ToDecimal(left);
    m_szFlagsPlaced = ToDecimal(placed);
}

void CZovraneDoc::ClearVictory(int v)
{
    VictoryLocation& loc = m_victory[v];
    loc.name = "None";
    loc.rowText = "0";
    loc.colText = "0";
    loc.pointsText = "0";
}

void CZovraneDoc::DropFlagMark(int cell)
{
    // The location must already be gone from m_victory, or it would hold its own mark. Empty ones
    // are skipped first because their "0", "0" would otherwise read as row 0, column 0. With two
    // locations on one cell, removing the first keeps the mark and removing the second clears it.
    const bool held = std::any_of(std::begin(m_victory), std::end(m_victory), [&](const VictoryLocation& loc) {
        return !IsEmptyLocation(loc) && GridCellOf(loc.rowText.View(), loc.colText.View()) == cell;
    });
    if (!held)
        m_flagCells[cell].hasFlag = 0;
}

void CZovraneDoc::ZoneRectFromTexts(int z)
{
    const int row1 = ParseDecimal(m_zoneText[z][0].View());
    const int col1 = ParseDecimal(m_zoneText[z][1].View());
    const int row2 = ParseDecimal(m_zoneText[z][2].View());
    const int col2 = ParseDecimal(m_zoneText[z][3].View());
    ZRect& rect = m_zoneRect[z];
    // The first corner sets only top and left, the second only bottom and right, so the texts must
    // name the upper left cell first. With "0", "8", "14", "12", top and left come from cell (0,
    // 8), bottom and right from cell (14, 12).
    if (IsGridCell(row1, col1)) {
        rect.top = kGridCells[GridCellIndex(row1, col1)].top;
        rect.left = kGridCells[GridCellIndex(row1, col1)].left;
    }
    if (IsGridCell(row2, col2)) {
        rect.bottom = kGridCells[GridCellIndex(row2, col2)].bottom;
        rect.right = kGridCells[GridCellIndex(row2, col2)].right;
    }
}

const TileAtlasEntry* CZovraneDoc::AtlasEntry(int tile)
{
    if (tile < 0 || tile >= kTileCount)
        return nullptr;
    return &kTileAtlas[tile];
}

std::shared_ptr<CZovraneDoc> CZovraneDoc::HistoryCopy() const
{
    return std::make_shared<CZovraneDoc>(*this);
}

void CZovraneDoc::PutBack(const CZovraneDoc& copy)
{
    *this = copy;
}

void CZovraneDoc::ShareUnchanged(const CZovraneDoc& other)
{
    // The outer call unpacks this document's tables and the inner one other's; the fold then pairs
    // them by position, which works because both come from SharedTables. No value changes, only
    // which piece holds it.
    std::apply(
        [&](auto&... mine) {
            std::apply([&](const auto&... theirs) { (mine.ShareIfEqual(theirs), ...); }, SharedTables(other));
        },
        SharedTables(*this));
}

void CZovraneDoc::ForEachSharedTable(const std::function<void(const void* piece, std::size_t bytes)>& visit) const
{
    // A piece held by two documents is reported by both with the same address, so a caller adding
    // up memory has to count each address once.
    std::apply([&](const auto&... table) { (visit(table.Address(), table.kBytes), ...); }, SharedTables(*this));
}
