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
#include "ZShared.h"
#include "ZZoneSwitches.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// The editor's one document: every table the editor works on, as fixed-size
/// arrays addressed by index, and what the forms show. The forms, the map
/// view and the file readers and writers read and write the members
/// directly. The pictures and open files live with the code that draws and
/// opens them; the document keeps the data.
///
/// A copy is how the edit history keeps a state: the big tables are shared
/// pieces (ZShared) that a copy holds until one side writes to them. The
/// document itself is about 4 KB besides them; create it on the heap.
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

    /// Takes down the flag mark of grid cell (0..374) unless a victory
    /// location still stands on it: after a location goes, the marks stay
    /// those of the locations the file will hold.
    void DropFlagMark(int cell);

    /// Rebuilds m_zoneRect[z] from its corner texts: a corner naming no grid
    /// cell leaves its two coordinates as they were.
    void ZoneRectFromTexts(int z);

    /// The atlas entry of a tile number (ZGeometry::kTileAtlas), or nullptr
    /// for a number outside 0..1199 (such a cell is drawn as the empty black
    /// tile).
    static const TileAtlasEntry* AtlasEntry(int tile);

    /// The same values in every member.
    bool operator==(const CZovraneDoc&) const = default;
    /// A copy for the edit history; its big tables share their pieces with
    /// this document until one side changes them.
    std::shared_ptr<CZovraneDoc> HistoryCopy() const;
    /// Puts a history copy back, every member.
    void PutBack(const CZovraneDoc& copy);
    /// Takes other's piece for each shared table (ZShared) that holds the
    /// same values, so that a history of copies holds each version once.
    void ShareUnchanged(const CZovraneDoc& other);
    /// Calls visit with the address and the size of each shared table's
    /// piece.
    void ForEachSharedTable(const std::function<void(const void* piece, std::size_t bytes)>& visit) const;

    int m_nFlagsLeft = 0;
    int m_nFlagsPlaced = 0;
    ZFixedText<3> m_szFlagsLeft;
    ZFixedText<3> m_szFlagsPlaced;
    ZShared<MapCell[ZGeometry::kMapCellCount]> m_mapCells;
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
    ZShared<FlagCell[ZGeometry::kGridCellCount]> m_flagCells;
    DeploySection m_deploySections[ZGeometry::kSectionCount];
    ZShared<DeploySlot[ZGeometry::kSectionCount][ZGeometry::kSlotCount]> m_deploySlots;
    ZShared<SlotPosition[ZGeometry::kSectionCount][ZGeometry::kSlotCount][ZGeometry::kPositionCount]> m_slotPositions;
    ZShared<UnitMarker[ZGeometry::kGridCellCount]> m_unitMarkers;
    ZShared<HypoMarker[ZGeometry::kGridCellCount]> m_hypoMarkers;
    ZFixedText<12> m_szEndDeploy;
    int m_nPlaceSlot = 0;
    int m_nPlaceSection = 0;
    ZEditMode::Place m_nUnitPlaceMode = ZEditMode::kPlaceIdle;
    ZEditMode::Place m_nHypoPlaceMode = ZEditMode::kPlaceIdle;
    int m_nPlaceCount = 0;

    /// What the scenario form's fields show, as UTF-8: the name and the
    /// number the user types (copied into the record at SAVE) and the map
    /// name.
    std::string m_strNameText;
    std::string m_strNumberText;
    std::string m_strMapNameText;
    /// The zone boxes: US 1 and GE 1 always on, zones 2 to 4 of a side as
    /// switched. Switching a zone off keeps its corner texts.
    ZZoneSwitches m_zoneOn = kDefaultZoneSwitches;

    /// What the deployment form shows beyond the roster: the section chosen
    /// (-1 before the form is filled) and the YES/NO word shown, the value
    /// text (UTF-8), the slot list's m_nShownSlotCount entries (the roster's
    /// bytes; a NO section keeps those of the section shown before), the
    /// selected entry (-1 for none) and the option button on.
    int m_nShownSection = -1;
    int m_nShownYesNo = -1;
    std::string m_strValueText;
    ZFixedText<17> m_shownSlots[ZGeometry::kSlotCount];
    int m_nShownSlotCount = 0;
    int m_nSelectedSlot = -1;
    ZEditMode::DeployOption m_nDeployOption = ZEditMode::kNoOption;

private:
    void ResetMapCells();
    void ResetSlotPositions();
    void DisarmEditModes();
};
