#pragma once

#include "DeploySection.h"
#include "DeploySlot.h"
#include "ZEditMode.h"
#include "ZFixedText.h"
#include "FlagCell.h"
#include "HypoMarker.h"
#include "MapCell.h"
#include "SlotPosition.h"
#include "TileAtlasEntry.h"
#include "UnitMarker.h"
#include "VictoryLocation.h"
#include "ZGeometry.h"
#include "ZRect.h"

#include <string>
#include <string_view>

/// The editor's one document: every table the editor works on, as fixed-size
/// arrays addressed by index. The forms, the map view and the file readers
/// and writers read and write the members directly. The pictures and open
/// files live with the code that draws and opens them; the document keeps
/// the data.
///
/// It is about 100 KB: create it on the heap.
class CZovraneDoc {
public:
    /// Builds the tables: black map, flag cells, markers, idle modes and
    /// unplaced slot positions ("-2", "-2", cell 0). The atlas and the grid
    /// are the constants ZGeometry::kTileAtlas and ZGeometry::kGridCells.
    CZovraneDoc();

    /// The new-document reset: gives every map cell tile 1170 again.
    /// Changes nothing else.
    bool OnNewDocument();

    /// The deployment form's roster defaults: titles, "END-DEPLOY", value
    /// "50" for sections 0..3, every slot "FREE SLOT *", YES/NO 0,0,1,1,0,0.
    /// Positions, markers and modes stay.
    void ApplyDeployDefaults();

    /// The scenario form's record defaults: "Empty Name", "999", "Map???"
    /// as loaded and scenario map, the default corner texts, empty victory
    /// locations, 15 flags left and 0 placed, flag mode idle. Zone
    /// rectangles, flag marks and zone modes stay.
    void ApplyScenarioDefaults();

    /// The reset before a scenario file's lines are applied: empty name and
    /// number, scenario map "None", all corner texts "-1", empty victory
    /// locations, 15 left and 0 placed. Modes, rectangles and marks stay.
    void ResetScenarioRecord();

    /// The clean map a scenario file is read onto: no flag marks and every
    /// zone rectangle all 0. Nothing else changes.
    void ClearFlagsAndZones();

    /// Every unit and hypothetical marker off: shown and highlighted 0.
    void HideMarkers();

    /// The clean map New and the document Open start from, besides the
    /// forms' defaults: no flag marks, every zone rectangle all 0, every
    /// unit and hypothetical marker off (shown and highlighted 0), every
    /// slot position unplaced ("-2", "-2", cell 0) and every edit mode
    /// idle (zone modes, flag mode, both placements, place count 0).
    void ClearMapEdits();

    /// Sets both flag counts and rewrites their texts.
    void SetFlagCounts(int left, int placed);

    /// Empties victory location v: "None", "0", "0", "0".
    void ClearVictory(int v);

    /// Rebuilds m_zoneRect[z] from its corner texts: a corner naming no grid
    /// cell leaves its two coordinates as they were.
    void ZoneRectFromTexts(int z);

    /// The atlas entry of a tile number (ZGeometry::kTileAtlas), or nullptr
    /// for a number outside 0..1199 (such a cell is drawn as the empty black
    /// tile).
    static const TileAtlasEntry* AtlasEntry(int tile);

    int m_nFlagsLeft = 0;
    int m_nFlagsPlaced = 0;
    ZFixedText<3> m_szFlagsLeft;
    ZFixedText<3> m_szFlagsPlaced;
    MapCell m_mapCells[ZGeometry::kMapCellCount];
    ZEditMode::Zone m_zoneMode[ZGeometry::kZoneCount];
    ZEditMode::Flag m_nFlagMode = ZEditMode::kFlagIdle;
    ZRect m_zoneRect[ZGeometry::kZoneCount];
    std::string m_strMapName;
    ZFixedText<8> m_szMapLoaded;
    std::string m_strScenarioName;
    ZFixedText<4> m_szScenarioNumber;
    ZFixedText<7> m_szScenarioMap;
    VictoryLocation m_victory[ZGeometry::kVictoryCount];
    ZFixedText<60> m_scenarioLines[26];
    ZFixedText<3> m_zoneText[ZGeometry::kZoneCount][4];
    FlagCell m_flagCells[ZGeometry::kGridCellCount];
    DeploySection m_deploySections[ZGeometry::kSectionCount];
    DeploySlot m_deploySlots[ZGeometry::kSectionCount][ZGeometry::kSlotCount];
    SlotPosition m_slotPositions[ZGeometry::kSectionCount][ZGeometry::kSlotCount][ZGeometry::kPositionCount];
    UnitMarker m_unitMarkers[ZGeometry::kGridCellCount];
    HypoMarker m_hypoMarkers[ZGeometry::kGridCellCount];
    ZFixedText<12> m_szEndDeploy;
    int m_nPlaceSlot = 0;
    int m_nPlaceSection = 0;
    ZEditMode::Place m_nUnitPlaceMode = ZEditMode::kPlaceIdle;
    ZEditMode::Place m_nHypoPlaceMode = ZEditMode::kPlaceIdle;
    int m_nPlaceCount = 0;

private:
    void ResetMapCells();
    void ResetSlotPositions();
    void DisarmEditModes();
};
