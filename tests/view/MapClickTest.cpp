/*
 * Sends presses at map pixels to OnMapPress and checks both what changes in the document and what
 * the host is asked to do. The fixture holds a document at its defaults and a ScriptedClickHost,
 * whose log keeps the status, dialog, repaint, message and reset calls in order. A test arms modes
 * by writing document fields, presses, then compares texts, marks, modes and log. Modes and log
 * carry over from one press to the next, so the order of presses matters, and a test clears the
 * log when it wants to see a single press.
 */
#include "DocSnapshot.h"
#include "ScriptedClickHost.h"
#include "doc/ZEditMode.h"
#include "doc/ZGridPlace.h"
#include "doc/ZovraneDoc.h"
#include "view/core/ZMapClick.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace ZEditMode;
using Log = std::vector<std::string>;

namespace {

class MapClick : public ::testing::Test {
protected:
    MapClick() : m_doc(std::make_unique<CZovraneDoc>()), doc(*m_doc)
    {
        doc.ApplyDeployDefaults();
        doc.ApplyScenarioDefaults();
    }

    void Press(int x, int y) { OnMapPress(doc, host, x, y); }

    // Counts over the whole log, so the number covers the presses since the log was last cleared,
    // not just the latest one.
    int Repaints() const { return static_cast<int>(std::count(host.m_log.begin(), host.m_log.end(), "repaint")); }

    // Each row of a flag table starts from the record's defaults, no marks
    // and an empty log.
    void StartFlagRow()
    {
        doc.ApplyScenarioDefaults();
        // The marks are cleared here one by one, so that a mark left by the row before cannot pass
        // for one made by this row.
        for (auto& cell : doc.m_flagCells)
            cell.hasFlag = 0;
        host.m_log.clear();
    }

    // Readies the zone for its first corner with an empty rectangle. The texts are left alone; a
    // test that wants old texts in place sets them itself.
    void ArmZone(int z)
    {
        doc.m_zoneMode[z] = kZoneFirstArmed;
        doc.m_zoneRect[z] = ZRect{};
    }

    // texts holds row, column, row, column and must have four entries, as the loop reads all four
    // without checking the size.
    void ExpectZone(int z, const std::vector<std::string>& texts, ZRect rect, int mode)
    {
        SCOPED_TRACE("zone " + std::to_string(z));
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(doc.m_zoneText[z][t].Str(), texts[t]) << "text " << t;
        EXPECT_EQ(doc.m_zoneRect[z], rect);
        EXPECT_EQ(doc.m_zoneMode[z], mode);
    }

    // Checks the cell number along with the texts, since a press has to store the two so that they
    // agree.
    void ExpectPosition(int section, int slot, int position, const char* row, const char* col, int cell)
    {
        const SlotPosition& p = doc.m_slotPositions[section][slot][position];
        EXPECT_EQ(p.rowText.Str(), row);
        EXPECT_EQ(p.colText.Str(), col);
        EXPECT_EQ(p.cell, cell);
    }

    std::unique_ptr<CZovraneDoc> m_doc;
    // Bound to *m_doc in the constructor, so m_doc has to stay declared before it: members are
    // initialised in the order of declaration.
    CZovraneDoc& doc;
    ScriptedClickHost host;
};

TEST_F(MapClick, PressSelectsTheGridCellAndChangesNothingElseWhenIdle)
{
    struct Row {
        int x, y, cell;
    };
    // Cells are 60 pixels square, so the rows try both sides of a cell border: 59 is still cell 0
    // and 60 starts the next. Example: 310 / 60 = 5 and 130 / 60 = 2 give 2 * 25 + 5 = 55.
    const Row rows[] = {{59, 59, 0}, {60, 0, 1}, {0, 60, 25}, {1499, 899, 374}, {310, 130, 55}, {0, 0, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.x) + "," + std::to_string(row.y));
        const std::string before = DocSnapshot(doc);
        host.m_log.clear();
        Press(row.x, row.y);
        EXPECT_EQ(DocSnapshot(doc), before);
        EXPECT_EQ(host.m_log, Log({"status " + std::to_string(row.cell) + " " + std::to_string(row.x) + " "
                                   + std::to_string(row.y)}));
    }
}

TEST_F(MapClick, PressBesideTheMapOnlyReportsTheComputedCell)
{
    struct Row {
        // The cell number as computed from the pixels with no check against the grid. At x 1500 it
        // is column 25 of row 0, which gives 25, also the number of a real cell, so the number
        // alone cannot tell that a press missed the map. At x -61 integer division towards zero
        // gives column -1.
        int x, y, shownCell;
    };
    // Right of the map, below it, both, and left of it.
    const Row rows[] = {{1500, 0, 25}, {0, 900, 375}, {1600, 950, 401}, {-61, 10, -1}, {1499, 900, 399}};
    // Zone, flag, unit and hypothetical placing are all armed, so a press that wrongly reached one
    // of them would show in the snapshot or in the log.
    ArmZone(0);
    doc.m_nFlagMode = kFlagPlace;
    doc.SetFlagCounts(14, 1);
    doc.m_nUnitPlaceMode = kPlaceArmed;
    doc.m_nHypoPlaceMode = kPlaceArmed;
    doc.m_nPlaceSection = 4;
    const std::string before = DocSnapshot(doc);
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.x) + "," + std::to_string(row.y));
        host.m_log.clear();
        Press(row.x, row.y);
        EXPECT_EQ(DocSnapshot(doc), before);
        EXPECT_EQ(host.m_log, Log({"status " + std::to_string(row.shownCell) + " " + std::to_string(row.x) + " "
                                   + std::to_string(row.y)}));
    }
}

TEST_F(MapClick, ZoneTakesFirstCornerThenSecondCorner)
{
    ArmZone(0);
    // Old texts for the second corner, which the first press has to empty so that they are not
    // taken for the new zone's corner.
    doc.m_zoneText[0][2] = "9";
    doc.m_zoneText[0][3] = "9";
    // Column 490 / 60 = 8, row 0. The first corner fills only left and top, with the upper left
    // pixel of the cell (8 * 60 = 480), and asks for no repaint as the zone is not complete.
    Press(490, 10);
    ExpectZone(0, {"0", "8", "", ""}, ZRect{480, 0, 0, 0}, kZoneSecondArmed);
    EXPECT_EQ(Repaints(), 0);

    // Column 12, row 14. The second corner stores the far edge of its cell, so the rectangle takes
    // in the whole cell: 13 * 60 = 780 and 15 * 60 = 900.
    Press(770, 890);
    ExpectZone(0, {"0", "8", "14", "12"}, ZRect{480, 0, 780, 900}, kZoneIdle);
    EXPECT_EQ(Repaints(), 1);

    // The zone went idle with its second corner, so a further press must leave it as it is.
    Press(10, 10);
    ExpectZone(0, {"0", "8", "14", "12"}, ZRect{480, 0, 780, 900}, kZoneIdle);
}

TEST_F(MapClick, TwoArmedZonesShareEachPress)
{
    ArmZone(0);
    ArmZone(5);
    Press(770, 890);
    ExpectZone(0, {"14", "12", "", ""}, ZRect{720, 840, 0, 0}, kZoneSecondArmed);
    ExpectZone(5, {"14", "12", "", ""}, ZRect{720, 840, 0, 0}, kZoneSecondArmed);
    // Corners kept as clicked: the second lies above and left of the first.
    Press(490, 10);
    // The second press is on column 8, row 0, and its far edges are 540 and 60. Right is then less
    // than left and bottom less than top, so whoever reads the rectangle cannot count on its
    // corners being in order.
    ExpectZone(0, {"14", "12", "0", "8"}, ZRect{720, 840, 540, 60}, kZoneIdle);
    ExpectZone(5, {"14", "12", "0", "8"}, ZRect{720, 840, 540, 60}, kZoneIdle);
    for (int z : {1, 2, 3, 4, 6, 7})
        EXPECT_EQ(doc.m_zoneMode[z], kZoneIdle);
}

TEST_F(MapClick, FlagPlacingFillsTheLastCountedLocationThroughTheDialog)
{
    struct Row {
        const char* name;
        int placed;
        const char* presetPoints;
        bool ok;
        std::string answerName;
        // The number given back by the scripted dialog; on Cancel it must be ignored, along with
        // the name.
        unsigned answerPoints;
        std::string expectName;
        const char* expectPoints;
        // The log entry for opening the dialog, which shows the name and the number made from the
        // preset text before the user changes anything.
        const char* expectPreset;
    };
    const std::string longName(30, 'W');
    // On Cancel the points text is written back from the number that was read, so "ab" becomes "0"
    // and " 7" becomes "7". "-1" is read as an unsigned 4294967295, which the text has no room
    // for, and so the old text stays.
    const Row rows[] = {
        {"OK takes the edited values", 3, "40", true, "Church", 75, "Church", "75", "victory Hill 40"},
        {"Cancel keeps the preset", 3, "40", false, "", 0, "Hill", "40", "victory Hill 40"},
        {"Cancel rewrites a non-number as 0", 3, "ab", false, "", 0, "Hill", "0", "victory Hill 0"},
        {"Cancel rewrites leading blanks", 3, " 7", false, "", 0, "Hill", "7", "victory Hill 7"},
        {"Cancel keeps a negative text whose value does not fit", 3, "-1", false, "", 0, "Hill", "-1",
         "victory Hill 4294967295"},
        {"points of 100", 3, "5", true, "Hill", 100, "Hill", "100", "victory Hill 5"},
        {"a long name is cut to 25", 3, "5", true, longName, 5, longName.substr(0, 25), "5", "victory Hill 5"},
        {"fifteenth location", 15, "5", true, "Bridge", 9, "Bridge", "9", "victory Hill 5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StartFlagRow();
        // Locations are counted from 1 and stored from 0: with 3 placed the press fills index 2.
        const int v = row.placed - 1;
        doc.SetFlagCounts(15 - row.placed, row.placed);
        // The presets go in after StartFlagRow, which puts the defaults back and would overwrite
        // them.
        doc.m_victory[v].name = "Hill";
        doc.m_victory[v].pointsText = row.presetPoints;
        doc.m_nFlagMode = kFlagPlace;
        host.Answer(row.ok, row.answerName, row.answerPoints);

        Press(310, 130); // row 2, column 5
        EXPECT_EQ(doc.m_victory[v].name.Str(), row.expectName);
        EXPECT_EQ(doc.m_victory[v].pointsText.Str(), row.expectPoints);
        EXPECT_EQ(doc.m_victory[v].rowText.Str(), "2");
        EXPECT_EQ(doc.m_victory[v].colText.Str(), "5");
        EXPECT_EQ(doc.m_flagCells[55].hasFlag, 1);
        EXPECT_EQ(doc.m_nFlagMode, kFlagIdle);
        // The order is part of the check: the repaint comes after the dialog has closed, when the
        // location has its final values.
        EXPECT_EQ(host.m_log, Log({"status 55 310 130", row.expectPreset, "repaint"}));
        for (int other = 0; other < 15; ++other) {
            if (other != v) {
                EXPECT_EQ(doc.m_victory[other].name.Str(), "None") << other;
            }
        }
    }
}

TEST_F(MapClick, FlagPlacingOpensWithTheDefaultsAfterInitialisation)
{
    doc.SetFlagCounts(14, 1);
    doc.m_nFlagMode = kFlagPlace;
    Press(0, 0);
    EXPECT_EQ(host.m_log, Log({"status 0 0 0", "victory None 0", "repaint"}));
    EXPECT_EQ(doc.m_victory[0].name.Str(), "None");
    EXPECT_EQ(doc.m_victory[0].pointsText.Str(), "0");
}

TEST_F(MapClick, FlagClearingTakesTheLastPlacedLocationAndItsOwnMark)
{
    // Two flags were placed, "Mill" first, then "Church"; "CLEAR FLAG"
    // counted one off. The press clears "Church" wherever it lands, and its
    // mark goes unless "Mill" stands on the same cell.
    struct Row {
        const char* name;
        const char* millRow;
        const char* millCol;
        const char* churchRow;
        const char* churchCol;
        int pressX, pressY;
        std::vector<int> marksAfter; // cells 0, 55, 185
    };
    // The pressed cell varies in the first three rows while the result stays the same, since
    // clearing goes by the location and not by the press. In the last row "99" is no row of the
    // grid, so there is no mark to remove and Mill's stays.
    const Row rows[] = {
        {"press on the first flag's cell", "0", "0", "2", "5", 10, 10, {1, 0, 0}},
        {"press on the last flag's cell", "0", "0", "2", "5", 310, 130, {1, 0, 0}},
        {"press on a cell without a flag", "0", "0", "2", "5", 610, 430, {1, 0, 0}},
        {"both locations on one cell keep it marked", "2", "5", "2", "5", 10, 10, {0, 1, 0}},
        {"a location naming no cell takes no mark", "2", "5", "99", "5", 10, 10, {0, 1, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StartFlagRow();
        // One flag counted as placed although two locations are filled: this is the state after
        // one was counted off, and it makes index 1 the location to clear.
        doc.SetFlagCounts(14, 1);
        doc.m_victory[0].name = "Mill";
        doc.m_victory[0].rowText = row.millRow;
        doc.m_victory[0].colText = row.millCol;
        doc.m_victory[0].pointsText = "10";
        doc.m_victory[1].name = "Church";
        doc.m_victory[1].rowText = row.churchRow;
        doc.m_victory[1].colText = row.churchCol;
        doc.m_victory[1].pointsText = "75";
        // Marks are set from the texts, so a location whose texts name no cell gets none, and two
        // locations on one cell share a single mark.
        for (const VictoryLocation& placed : {doc.m_victory[0], doc.m_victory[1]})
            if (const std::optional<int> cell = GridCellOf(placed.rowText.View(), placed.colText.View()))
                doc.m_flagCells[*cell].hasFlag = 1;
        doc.m_nFlagMode = kFlagClear;

        Press(row.pressX, row.pressY);
        const std::vector<int> marks = {doc.m_flagCells[0].hasFlag, doc.m_flagCells[55].hasFlag,
                                        doc.m_flagCells[185].hasFlag};
        EXPECT_EQ(marks, row.marksAfter);
        const VictoryLocation& cleared = doc.m_victory[1];
        // The defaults read in one string: the name "None", then row, column and points, each "0".
        EXPECT_EQ(cleared.name.Str() + cleared.rowText.Str() + cleared.colText.Str() + cleared.pointsText.Str(),
                  "None000");
        EXPECT_EQ(doc.m_victory[0].name.Str(), "Mill");
        EXPECT_EQ(doc.m_nFlagMode, kFlagIdle);
        EXPECT_EQ(host.m_log.back(), "repaint");
    }

    // A second press with the mode idle clears nothing.
    doc.m_flagCells[0].hasFlag = 1;
    Press(10, 10);
    EXPECT_EQ(doc.m_flagCells[0].hasFlag, 1);
    EXPECT_EQ(doc.m_victory[0].name.Str(), "Mill");
}

TEST_F(MapClick, FlagPressWithoutALocationOnlyDisarms)
{
    struct Row {
        const char* name;
        Flag mode;
        int placed;
    };
    const Row rows[] = {{"placing with none placed", kFlagPlace, 0}, {"clearing with all placed", kFlagClear, 15}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host.m_log.clear();
        doc.SetFlagCounts(15 - row.placed, row.placed);
        // A name other than the default in each location, so that either filling or clearing any
        // one of them would change the snapshot.
        for (VictoryLocation& v : doc.m_victory)
            v.name = "Kept";
        // For clearing, the pressed cell starts with a mark that must survive; for placing it
        // starts without one, and none may appear.
        doc.m_flagCells[55].hasFlag = row.mode == kFlagClear ? 1 : 0;
        doc.m_nFlagMode = row.mode;
        std::string before = DocSnapshot(doc);

        host.Answer(true, "Never", 1);
        Press(310, 130);
        EXPECT_EQ(doc.m_nFlagMode, kFlagIdle);
        // The snapshot includes the flag mode, which the press has rightly set to idle. Putting
        // the armed value back leaves any other change as the only possible difference.
        doc.m_nFlagMode = row.mode;
        EXPECT_EQ(DocSnapshot(doc), before);
        EXPECT_EQ(host.m_log, Log({"status 55 310 130"}));
        doc.m_nFlagMode = kFlagIdle;
        // The dialog was not opened, so the answer given above is still waiting; a new host keeps
        // it from reaching the next row.
        ScriptedClickHost fresh;
        host = fresh;
    }
}

TEST_F(MapClick, UnitPlacementTakesThreePressesThenReportsAndResets)
{
    doc.m_nPlaceSection = 2;
    doc.m_nPlaceSlot = 7;
    doc.m_nPlaceCount = 0;
    doc.m_nUnitPlaceMode = kPlaceArmed;

    Press(65, 5);    // row 0, column 1: cell 1
    // A cell may be taken twice: each press counts as a position of its own, even where an earlier
    // one already stands.
    Press(65, 5);    // the same cell again
    EXPECT_EQ(host.m_log, Log({"status 1 65 5", "repaint", "status 1 65 5", "repaint"}));
    EXPECT_EQ(doc.m_nPlaceCount, 2);
    EXPECT_EQ(doc.m_nUnitPlaceMode, kPlaceArmed);

    host.m_log.clear();
    Press(1499, 899); // row 14, column 24: cell 374
    // The message comes after the third position is stored and painted, and the form is reset
    // last.
    EXPECT_EQ(host.m_log,
              Log({"status 374 1499 899", "repaint", "message 3 unit setup positions created. 0", "reset"}));
    ExpectPosition(2, 7, 0, "0", "1", 1);
    ExpectPosition(2, 7, 1, "0", "1", 1);
    ExpectPosition(2, 7, 2, "14", "24", 374);
    // The neighbouring slot still has its unplaced values, so the presses wrote to the armed slot
    // alone.
    ExpectPosition(2, 6, 0, "-2", "-2", 0);
    EXPECT_EQ(doc.m_unitMarkers[1].shown, 1);
    EXPECT_EQ(doc.m_unitMarkers[374].shown, 1);
    EXPECT_EQ(doc.m_hypoMarkers[374].shown, 0);
    EXPECT_EQ(doc.m_nPlaceCount, 0);
    EXPECT_EQ(doc.m_nUnitPlaceMode, kPlaceIdle);

    // The mode went idle with the third position, so a fourth press reports its cell and places
    // nothing.
    host.m_log.clear();
    Press(310, 130);
    EXPECT_EQ(host.m_log, Log({"status 55 310 130"}));
    EXPECT_EQ(doc.m_unitMarkers[55].shown, 0);
}

TEST_F(MapClick, HypotheticalPlacementTakesOnePress)
{
    doc.m_nPlaceSection = 4;
    doc.m_nPlaceSlot = 3;
    doc.m_nHypoPlaceMode = kPlaceArmed;
    Press(310, 130);
    EXPECT_EQ(host.m_log,
              Log({"status 55 310 130", "repaint", "message Hypothetical position created. 0", "reset"}));
    ExpectPosition(4, 3, 0, "2", "5", 55);
    // A hypothetical placement writes position 0 and leaves the others unplaced, with the texts
    // "-2" and cell 0.
    ExpectPosition(4, 3, 1, "-2", "-2", 0);
    EXPECT_EQ(doc.m_hypoMarkers[55].shown, 1);
    EXPECT_EQ(doc.m_unitMarkers[55].shown, 0);
    EXPECT_EQ(doc.m_nHypoPlaceMode, kPlaceIdle);
}

TEST_F(MapClick, UnitAndHypotheticalPlacementArmedTogetherBothTakeThePress)
{
    // Both refer to the slot armed last; the unit placement is at its third position.
    doc.m_nPlaceSection = 5;
    doc.m_nPlaceSlot = 1;
    // Two positions count as placed, so this press fills index 2 and completes the unit placement,
    // while the hypothetical placement writes index 0 of the same slot.
    doc.m_nPlaceCount = 2;
    doc.m_nUnitPlaceMode = kPlaceArmed;
    doc.m_nHypoPlaceMode = kPlaceArmed;
    Press(310, 130);
    // The unit placement runs through to its reset before the hypothetical one starts, and that
    // reset must not disarm the second placement.
    EXPECT_EQ(host.m_log, Log({"status 55 310 130", "repaint", "message 3 unit setup positions created. 0", "reset",
                               "repaint", "message Hypothetical position created. 0", "reset"}));
    ExpectPosition(5, 1, 0, "2", "5", 55);
    ExpectPosition(5, 1, 2, "2", "5", 55);
    EXPECT_EQ(doc.m_unitMarkers[55].shown, 1);
    EXPECT_EQ(doc.m_hypoMarkers[55].shown, 1);
    EXPECT_EQ(doc.m_nUnitPlaceMode, kPlaceIdle);
    EXPECT_EQ(doc.m_nHypoPlaceMode, kPlaceIdle);
}

TEST_F(MapClick, EveryModeArmedConsumesOnePressInOrder)
{
    doc.SetFlagCounts(14, 1);
    doc.m_nFlagMode = kFlagPlace;
    ArmZone(3);
    // This zone waits for its second corner while zone 3 waits for its first, so one press has to
    // complete one and begin the other.
    doc.m_zoneMode[6] = kZoneSecondArmed;
    doc.m_nPlaceSection = 0;
    doc.m_nPlaceSlot = 0;
    doc.m_nUnitPlaceMode = kPlaceArmed;
    host.Answer(true, "Ford", 20);
    Press(310, 130);
    // The three repaints come from the flag, from zone 6 being completed and from the unit
    // position; zone 3's first corner asks for none. There is no message, as only one of the three
    // unit positions is placed.
    EXPECT_EQ(host.m_log, Log({"status 55 310 130", "victory None 0", "repaint", "repaint", "repaint"}));
    // The flag press does not also clear: clearing is tested after placing.
    EXPECT_EQ(doc.m_flagCells[55].hasFlag, 1);
    EXPECT_EQ(doc.m_victory[0].name.Str(), "Ford");
    EXPECT_EQ(doc.m_zoneMode[3], kZoneSecondArmed);
    EXPECT_EQ(doc.m_zoneMode[6], kZoneIdle);
    EXPECT_EQ(doc.m_nPlaceCount, 1);
}

} // namespace
