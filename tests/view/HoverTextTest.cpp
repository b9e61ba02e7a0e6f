// What the map tells about a hovered cell and about the next placement:
// plain text from the document, checked on small documents.
#include "doc/ZEditMode.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"
#include "view/core/ZHoverText.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace ZEditMode;

namespace {

// The small documents: the forms' defaults (US 1 columns 8..12, GE 1
// columns 0..4, all rows), then what a row sets.
class Sketch {
public:
    Sketch() { Reset(); }

    // Makes a whole new document, so nothing from an earlier row of a table remains. Any pointer
    // or reference into the former document is invalid after this call.
    void Reset()
    {
        m_pDoc = std::make_unique<CZovraneDoc>();
        m_pDoc->ApplyDeployDefaults();
        m_pDoc->ApplyScenarioDefaults();
    }

    // Sets the corner texts in the order row, column, row, column and nothing else: the zone's
    // pixel rectangle and mode keep their values. An empty text stands for a corner not yet given.
    void SetZone(int z, const char* r1, const char* c1, const char* r2, const char* c2)
    {
        const char* texts[4] = { r1, c1, r2, c2 };
        for (int t = 0; t < 4; ++t)
            m_pDoc->m_zoneText[z][t] = texts[t];
    }

    // Writes the texts of one position but the type of the whole slot, so a second call for the
    // same slot replaces the type for its other positions too. The position's cell number is left
    // as it was, so the hover text has to come from the row and column texts.
    void SetUnit(int section, int slot, std::string_view type, int position, const char* row, const char* col)
    {
        m_pDoc->m_deploySlots[section][slot].unitType = type;
        m_pDoc->m_slotPositions[section][slot][position].rowText = row;
        m_pDoc->m_slotPositions[section][slot][position].colText = col;
    }

    void SetVictory(int v, const char* name, const char* row, const char* col, const char* points)
    {
        VictoryLocation& loc = m_pDoc->m_victory[v];
        loc.name = name;
        loc.rowText = row;
        loc.colText = col;
        loc.pointsText = points;
    }

    std::unique_ptr<CZovraneDoc> m_pDoc;
};

// The fixture is itself a Sketch, which lets a test hand *this to a row's setUp and then read the
// same document through m_pDoc.
class HoverText : public ::testing::Test, public Sketch { };

const std::string_view kMachinegun = ZRosterTexts::kUnitTypes[1];
const std::string_view kTank = ZRosterTexts::kUnitTypes[8];
const std::string_view kRifle = ZRosterTexts::kRifle;

TEST_F(HoverText, NamesTheCellAndWhatTheFilesPutOnIt)
{
    // The default switches with US 2 turned on as well. Zone indexes 0 to 3 belong to the US side
    // and 4 to 7 to the GE side, so index 1 is US 2 and index 4 is GE 1.
    ZZoneSwitches us2On = kDefaultZoneSwitches;
    us2On[1] = true;
    struct Row {
        const char* name;
        std::function<void(Sketch&)> setUp;
        ZZoneSwitches zones;
        int cell;
        std::string expected;
    };
    // Cells count along the rows, 25 to a row: cell 185 is row 7, column 10, since 7 * 25 + 10 =
    // 185. The expected text lists zones first, then victory locations, then unit positions,
    // separated by semicolons.
    const Row rows[] = {
        { "an empty cell", [](Sketch&) {}, kDefaultZoneSwitches, 374, "Row 14, Column 24 (cell 374)" },
        { "the empty victory locations stand nowhere, not on cell 0", [](Sketch&) {}, kDefaultZoneSwitches, 0,
            "Row 0, Column 0 (cell 0): GE 1" },
        { "the default US 1 by its corner texts, though not yet drawn", [](Sketch&) {}, kDefaultZoneSwitches,
            185, "Row 7, Column 10 (cell 185): US 1" },
        { "the example: zone, victory location, unit position",
            [](Sketch& t) {
                // US 1 covers cell 185 by default; shrinking it to cell 0 leaves US 2 as the one
                // zone named there.
                t.SetZone(0, "0", "0", "0", "0");
                t.SetZone(1, "5", "8", "9", "12");
                t.SetVictory(3, "Crossroads", "7", "10", "25");
                // Slot and position are counted from 0 here and from 1 in the text: slot 0,
                // position 1 reads "slot 01, position 2 of 3".
                t.SetUnit(0, 0, kMachinegun, 1, "7", "10");
            },
            us2On, 185,
            "Row 7, Column 10 (cell 185): US 2; Crossroads, 25 points; MACHINEGUN, AMERICAN SIDE 0 slot 01, "
            "position 2 of 3" },
        { "a zone switched off is not named", [](Sketch& t) { t.SetZone(1, "5", "8", "9", "12"); },
            kDefaultZoneSwitches, 185, "Row 7, Column 10 (cell 185): US 1" },
        { "a zone clicked bottom-right first holds the cells between its corners",
            [](Sketch& t) { t.SetZone(5, "9", "12", "5", "8"); },
            { true, false, false, false, true, true, false, false }, 185,
            "Row 7, Column 10 (cell 185): US 1; GE 2" },
        { "a zone with only its first corner holds nothing, not even that cell",
            [](Sketch& t) { t.SetZone(0, "7", "10", "", ""); }, kDefaultZoneSwitches, 185,
            "Row 7, Column 10 (cell 185)" },
        { "overlapping zones of both sides", [](Sketch& t) { t.SetZone(4, "0", "0", "14", "24"); },
            kDefaultZoneSwitches, 185, "Row 7, Column 10 (cell 185): US 1; GE 1" },
        { "one point, and a name in the game's bytes",
            [](Sketch& t) { t.SetVictory(0, "Caf\xE9", "14", "24", "1"); }, kDefaultZoneSwitches, 374,
            "Row 14, Column 24 (cell 374): Caf\xE9, 1 point" },
        { "a location placed on cell 0 with the dialog cancelled",
            [](Sketch& t) { t.SetVictory(0, "None", "0", "0", "5"); }, kDefaultZoneSwitches, 0,
            "Row 0, Column 0 (cell 0): GE 1; None, 5 points" },
        { "every position on the cell, in roster order",
            [](Sketch& t) {
                // Two positions of one slot on the same cell are named one by one, and the skipped
                // middle position is not. The order goes by section, then slot, then position.
                t.SetUnit(1, 9, kTank, 0, "14", "24");
                t.SetUnit(1, 9, kTank, 2, "14", "24");
                t.SetUnit(3, 29, kTank, 1, "14", "24");
                t.SetUnit(5, 0, kRifle, 0, "14", "24");
            },
            kDefaultZoneSwitches, 374,
            "Row 14, Column 24 (cell 374): TANK, GERMAN SIDE 0 slot 10, position 1 of 3; TANK, GERMAN SIDE 0 "
            "slot 10, "
            "position 3 of 3; TANK, GERMAN SIDE 1 slot 30, position 2 of 3; RIFLE, GERMAN HYPOTHETICAL slot "
            "01, "
            "hypothetical position" },
        { "a freed slot's positions are not saved and not named",
            [](Sketch& t) {
                // The position does name cell 374, so only the slot's free type can keep it out of
                // the text. One slot is of an ordinary section and one of a hypothetical section,
                // as the two are described differently.
                t.SetUnit(0, 0, ZRosterTexts::kFreeSlot, 0, "14", "24");
                t.SetUnit(4, 0, ZRosterTexts::kFreeSlot, 0, "14", "24");
            },
            kDefaultZoneSwitches, 374, "Row 14, Column 24 (cell 374)" },
        { "a hypothetical slot names only its one position",
            [](Sketch& t) {
                // Sections 4 and 5 are the hypothetical ones, where position 0 alone counts; texts
                // in positions 1 and 2 must be passed over even when they name the cell.
                t.SetUnit(4, 1, kRifle, 1, "14", "24");
                t.SetUnit(4, 1, kRifle, 2, "14", "24");
            },
            kDefaultZoneSwitches, 374, "Row 14, Column 24 (cell 374)" },
        { "positions that name no cell stand nowhere",
            [](Sketch& t) {
                // "-2" is the text of a position not yet placed, whose stored cell is 0, so
                // reading the stored cell would wrongly name such units on cell 0. The row "x"
                // checks in the same way that a text which is no number is not taken for 0.
                t.SetUnit(0, 0, kRifle, 0, "-2", "-2");
                t.SetUnit(0, 1, kRifle, 0, "0", "-1");
                t.SetVictory(1, "Hill", "x", "0", "5");
            },
            kDefaultZoneSwitches, 0, "Row 0, Column 0 (cell 0): GE 1" },
        { "outside the grid", [](Sketch&) {}, kDefaultZoneSwitches, 375, "" },
        { "before the grid", [](Sketch&) {}, kDefaultZoneSwitches, -1, "" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The document is renewed before setUp, since the rows share one fixture and change
        // different zones, slots and locations.
        Reset();
        row.setUp(*this);
        EXPECT_EQ(DescribeCell(*m_pDoc, row.zones, row.cell), row.expected);
    }
}

TEST_F(HoverText, TellsWhatTheNextPressDoes)
{
    struct Row {
        const char* name;
        Place unitMode, hypoMode;
        // The count is of positions already placed, so the text asks for position count + 1: a
        // count of 2 gives "position 3 of 3".
        int section, slot, count;
        std::string expected;
    };
    // With both modes armed one press serves both, so the text joins the two requests, the unit
    // position first. The last row uses section 6, one past the last section, and must give an
    // empty text rather than read outside the roster.
    const Row rows[] = {
        { "nothing armed", kPlaceIdle, kPlaceIdle, 1, 4, 0, "" },
        { "first of three", kPlaceArmed, kPlaceIdle, 1, 4, 0, "Click position 1 of 3 for TANK, GERMAN SIDE 0 slot 05" },
        { "last of three", kPlaceArmed, kPlaceIdle, 1, 4, 2, "Click position 3 of 3 for TANK, GERMAN SIDE 0 slot 05" },
        { "a hypothetical position", kPlaceIdle, kPlaceArmed, 5, 0, 0,
            "Click the hypothetical position for RIFLE, GERMAN HYPOTHETICAL slot 01" },
        { "both armed place into the slot armed last", kPlaceArmed, kPlaceArmed, 1, 4, 1,
            "Click position 2 of 3 for TANK, GERMAN SIDE 0 slot 05; the hypothetical position for TANK, GERMAN "
            "SIDE 0 slot 05" },
        { "only the exact armed value counts", static_cast<Place>(1), static_cast<Place>(99), 1, 4, 0, "" },
        { "a slot outside the roster places nothing", kPlaceArmed, kPlaceArmed, 6, 4, 0, "" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Reset();
        // Two slots get a known type, one ordinary and one hypothetical, and the rows choose
        // between them through the section and slot set below.
        m_pDoc->m_deploySlots[1][4].unitType = kTank;
        m_pDoc->m_deploySlots[5][0].unitType = kRifle;
        m_pDoc->m_nUnitPlaceMode = row.unitMode;
        m_pDoc->m_nHypoPlaceMode = row.hypoMode;
        m_pDoc->m_nPlaceSection = row.section;
        m_pDoc->m_nPlaceSlot = row.slot;
        m_pDoc->m_nPlaceCount = row.count;
        EXPECT_EQ(DescribeNextPress(*m_pDoc), row.expected);
    }
}

TEST_F(HoverText, TellsWhichCornerOrFlagTheNextPressTakes)
{
    struct Row {
        const char* name;
        Flag flagMode;
        // The number of locations counted as placed. Placing fills the one counted last, so 3 asks
        // for location 3; clearing comes after one was counted off, so 2 means that location 3 is
        // to be cleared.
        int placed;
        std::vector<std::pair<int, Zone>> zones;
        std::string expected;
    };
    // The limits differ between the modes: placing has no location at a count of 0, clearing has
    // none at a count of 15. The last row lists zone 6 before zone 1, yet the text must name them
    // by index, after the flag, because a press serves them in that order.
    const Row rows[] = {
        { "flag placing fills the location counted last", kFlagPlace, 3, {}, "Click the cell for victory location 3" },
        { "flag placing of the fifteenth", kFlagPlace, 15, {}, "Click the cell for victory location 15" },
        { "flag placing with none counted fills nothing", kFlagPlace, 0, {}, "" },
        { "flag clearing takes the location counted off", kFlagClear, 2, {},
            "Click any cell to clear victory location 3" },
        { "flag clearing with all counted clears nothing", kFlagClear, 15, {}, "" },
        { "only the exact armed flag value counts", static_cast<Flag>(5), 3, {}, "" },
        { "a first corner", kFlagIdle, 0, { { 0, kZoneFirstArmed } }, "Click the first corner of US 1" },
        { "a second corner", kFlagIdle, 0, { { 0, kZoneSecondArmed } }, "Click the second corner of US 1" },
        { "a captured zone asks for nothing", kFlagIdle, 0, { { 6, kZoneIdle } }, "" },
        { "everything in the order a press serves it", kFlagPlace, 1,
            { { 6, kZoneSecondArmed }, { 1, kZoneFirstArmed } },
            "Click the cell for victory location 1; the first corner of US 2; the second corner of GE 3" },
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Reset();
        // The first count is of flags left and the second of flags placed; together they make the
        // 15 victory locations.
        m_pDoc->SetFlagCounts(15 - row.placed, row.placed);
        m_pDoc->m_nFlagMode = row.flagMode;
        // Zones not listed keep the mode the new document gave them, which asks for nothing.
        for (const auto& [z, mode] : row.zones)
            m_pDoc->m_zoneMode[z] = mode;
        EXPECT_EQ(DescribeNextPress(*m_pDoc), row.expected);
    }
}

} // namespace
