// Each rule of the deployment check, shown by the smallest change to a
// sound deployment: the change must give exactly the findings listed.
#include "check/core/ZDeploymentCheck.h"

#include "CheckTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {
using Change = std::function<void(CZovraneDoc&, ZCheckInput&)>;

// Short names keep the rows of the case table readable; E is also what the test compares with to
// work out whether a case expects an error.
constexpr ZSeverity E = ZSeverity::kError;
constexpr ZSeverity W = ZSeverity::kWarning;

// Zones 0 to 3 are US 1 to US 4 and zones 4 to 7 are GE 1 to GE 4, so Zone(5) is the one the texts
// call GE 2.
ZRecordRef Zone(int z) { return {ZRecordKind::kZone, z}; }
// Counted from 0, while the texts count from 1: Victory(1) is "victory location 2".
ZRecordRef Victory(int v) { return {ZRecordKind::kVictory, v}; }
// Section, slot and position all count from 0, while the texts show slot and position from 1:
// Unit(0, 3, 0) is AMERICAN SIDE 0 slot 04, position 1 of 3.
ZRecordRef Unit(int s, int i, int p) { return {ZRecordKind::kUnit, s, i, p}; }

// The cells are compared in order, and the table lists them by ascending cell index without
// repeats. A zone finding has the corners that lie on the grid, an overlap has each shared cell,
// and a position off the grid or never placed has none. Three positions on row 5, column 9 give
// that cell once.
struct Expected {
    ZSeverity severity;
    ZRecordRef record;
    std::vector<int> cells;
    std::string text; ///< empty: a finding of another rule, its text is shown elsewhere
};

// The findings stand in the order the check must return them. An empty list is a rule too: the
// change must be accepted. US 2 widened to columns 10 to 16 shares columns 10 to 12 with US 1, for
// instance, and gives nothing because both belong to one side.
struct RuleCase {
    const char* name;
    Change change;
    std::vector<Expected> expected;
};

// GoogleTest finds this function by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

// Both ends are included. For the overlap of US 2 (rows 0 to 4, columns 13 to 16) with GE 2 moved
// to rows 3 to 14, columns 16 to 24, the call with 3, 4, 16, 16 gives cells 3 * 25 + 16 = 91 and 4
// * 25 + 16 = 116.
std::vector<int> CellRange(int top, int bottom, int left, int right)
{
    std::vector<int> cells;
    // Rows form the outer loop, which yields ascending cell indexes; swapping the loops would give
    // the same cells in an order that fails the comparison.
    for (int row = top; row <= bottom; ++row)
        for (int col = left; col <= right; ++col)
            cells.push_back(Cell(row, col));
    return cells;
}

// clang-format off
const RuleCase kCases[] = {
    // Unit positions (sections 0 to 3)
    {"GermanTankOutsideTheRedZone",
     [](CZovraneDoc& d, ZCheckInput&) { PlaceAt(d, 1, 0, 1, 3, 20); },
     {{E, Unit(1, 0, 1), {Cell(3, 20)}, "TANK, GERMAN SIDE 0 slot 01, position 2 of 3 (row 3, column 20) "
                                        "lies outside every switched-on GE setup zone"}}},
    {"UsUnitInAGermanZoneOnly",
     [](CZovraneDoc& d, ZCheckInput&) { PlaceAt(d, 0, 3, 0, 7, 2); },
     {{E, Unit(0, 3, 0), {Cell(7, 2)}, "MACHINEGUN, AMERICAN SIDE 0 slot 04, position 1 of 3 (row 7, column 2) "
                                       "lies outside every switched-on US setup zone"}}},
    {"GermanSide1UsesTheGermanZones",
     [](CZovraneDoc& d, ZCheckInput&) { d.m_deploySections[3].yesNo = kSectionYes; PutUnit(d, 3, 0, kRifle, 1, 1, 1, 2, 1, 10); },
     {{E, Unit(3, 0, 2), {Cell(1, 10)}, "RIFLE, GERMAN SIDE 1 slot 01, position 3 of 3 (row 1, column 10) "
                                        "lies outside every switched-on GE setup zone"}}},
    {"UnitInASwitchedOffZone",
     [](CZovraneDoc&, ZCheckInput& in) { in.zoneOn[1] = false; },
     {{W, Zone(1), {Cell(0, 13), Cell(4, 16)}, ""},
      {E, Unit(0, 3, 0), {Cell(2, 14)}, ""},
      {E, Unit(0, 3, 1), {Cell(2, 15)}, ""},
      {E, Unit(0, 3, 2), {Cell(3, 15)}, ""}}},
    {"UnitInAZoneWithOnlyItsFirstCorner",
     [](CZovraneDoc& d, ZCheckInput&) { SetZone(d, 1, "2", "14", "", ""); },
     {{E, Zone(1), {Cell(2, 14)}, ""},
      {E, Unit(0, 3, 0), {Cell(2, 14)}, ""},
      {E, Unit(0, 3, 1), {Cell(2, 15)}, ""},
      {E, Unit(0, 3, 2), {Cell(3, 15)}, ""}}},
    {"UnitInAReversedZoneCountsAsInside",
     [](CZovraneDoc& d, ZCheckInput&) { SetZone(d, 1, "4", "16", "0", "13"); },
     {{W, Zone(1), {Cell(0, 13), Cell(4, 16)}, "US 2 was clicked from its far corner first: its second corner "
                                               "(row 0, column 13) lies above or left of its first (row 4, "
                                               "column 16), so it is saved but never drawn"}}},
    {"UnitPositionNeverPlaced",
     [](CZovraneDoc& d, ZCheckInput&) { d.m_slotPositions[1][0][2].rowText = "-2"; d.m_slotPositions[1][0][2].colText = "-2"; },
     {{E, Unit(1, 0, 2), {}, "TANK, GERMAN SIDE 0 slot 01: position 3 of 3 was never placed (saved as -2 -2)"}}},
    {"UnitNeverPlacedAtAll",
     [](CZovraneDoc& d, ZCheckInput&) { d.m_deploySlots[0][29].unitType = ZRosterTexts::kUnitTypes[4]; },
     {{E, Unit(0, 29, 0), {}, "SNIPER, AMERICAN SIDE 0 slot 30: positions 1, 2 and 3 of 3 were never placed "
                              "(saved as -2 -2)"}}},
    {"UnitPositionOffTheGrid",
     [](CZovraneDoc& d, ZCheckInput&) { d.m_slotPositions[0][0][1].rowText = "15"; },
     {{E, Unit(0, 0, 1), {}, "RIFLE, AMERICAN SIDE 0 slot 01, position 2 of 3 stands at row \"15\", column \"10\", "
                             "which is not on the grid"}}},
    {"UnitsInANoSection", // the unplaced tank is no error there: the section is not read as one
     [](CZovraneDoc& d, ZCheckInput&) { PutUnit(d, 2, 4, kRifle, 5, 9, 5, 9, 5, 9); d.m_deploySlots[2][7].unitType = ZRosterTexts::kUnitTypes[kTank]; },
     {{W, {ZRecordKind::kSection, 2, 4}, {Cell(5, 9)}, "AMERICAN SIDE 1 is set to NO but holds 2 units: saved "
                                                        "without the section's header and closing line"}}},
    {"UnitInANoSectionOutsideItsZones",
     [](CZovraneDoc& d, ZCheckInput&) { PutUnit(d, 3, 0, kTank, 0, 20, 1, 20, 2, 20); },
     {{E, Unit(3, 0, 0), {Cell(0, 20)}, ""},
      {E, Unit(3, 0, 1), {Cell(1, 20)}, ""},
      {E, Unit(3, 0, 2), {Cell(2, 20)}, ""},
      {W, {ZRecordKind::kSection, 3, 0}, {Cell(0, 20), Cell(1, 20), Cell(2, 20)}, ""}}},
    {"FreedSlotKeepsItsPositionsUnchecked",
     [](CZovraneDoc& d, ZCheckInput&) { PlaceAt(d, 1, 0, 0, 3, 20); d.m_deploySlots[1][0].unitType = ZRosterTexts::kFreeSlot; },
     {}},
    // Hypothetical positions (sections 4 and 5)
    {"HypotheticalNeverPlaced",
     [](CZovraneDoc& d, ZCheckInput&) { d.m_deploySlots[5][9].unitType = ZRosterTexts::kRifle; },
     {{E, Unit(5, 9, 0), {}, "RIFLE, GERMAN HYPOTHETICAL slot 10: its hypothetical position was never placed "
                             "(saved as -2 -2)"}}},
    {"HypotheticalOutsideItsSidesZones",
     [](CZovraneDoc& d, ZCheckInput&) { PlaceAt(d, 4, 0, 0, 9, 3); },
     {{W, Unit(4, 0, 0), {Cell(9, 3)}, "RIFLE, AMERICAN HYPOTHETICAL slot 01, hypothetical position (row 9, "
                                       "column 3) lies outside every switched-on US setup zone"}}},
    // Setup zones
    {"ZoneSavedBetweenItsTwoClicks",
     [](CZovraneDoc& d, ZCheckInput&) { SetZone(d, 5, "10", "20", "", ""); },
     {{E, Zone(5), {Cell(10, 20)}, "GE 2 has only its first corner (row 10, column 20): its second corner was "
                                   "never clicked, so the game gets no rectangle"},
      {W, Unit(5, 1, 0), {Cell(12, 22)}, ""}}},
    {"ZoneSavedBetweenItsTwoClicksAsReadBack",
     [](CZovraneDoc& d, ZCheckInput&) { SetZone(d, 5, "10", "20", "-1", "1"); },
     {{E, Zone(5), {Cell(10, 20)}, "GE 2 has only its first corner (row 10, column 20): its second corner was "
                                   "never clicked, so the game gets no rectangle"},
      {W, Unit(5, 1, 0), {Cell(12, 22)}, ""}}},
    {"ZoneTextsOutOfRange",
     [](CZovraneDoc& d, ZCheckInput& in) { SetZone(d, 2, "3", "30", "4", "31"); in.zoneOn[2] = true; },
     {{E, Zone(2), {}, "US 3 is switched on, but its corner texts \"3\", \"30\", \"4\", \"31\" name no rectangle "
                       "on the grid (rows 0 to 14, columns 0 to 24)"}}},
    {"UnsetZoneWithAColumnText", // saved as the zone line "5" alone
     [](CZovraneDoc& d, ZCheckInput& in) { SetZone(d, 2, "-1", "5", "-1", "-1"); in.zoneOn[2] = true; },
     {{E, Zone(2), {}, "US 3 is switched on, but its corner texts \"-1\", \"5\", \"-1\", \"-1\" name no "
                       "rectangle on the grid (rows 0 to 14, columns 0 to 24)"}}},
    {"SwitchedOnZoneNeverDrawn",
     [](CZovraneDoc&, ZCheckInput& in) { in.zoneOn[6] = true; },
     {{W, Zone(6), {}, "GE 3 is switched on but has no corners: it is saved as unset"}}},
    {"SwitchedOffZoneStillSaved",
     [](CZovraneDoc& d, ZCheckInput&) { SetZone(d, 7, "0", "20", "3", "24"); },
     {{W, Zone(7), {Cell(0, 20), Cell(3, 24)}, "GE 4 is switched off, but its corners are still saved: the game "
                                               "reads it as a zone"}}},
    {"ReversedInColumnsOnly",
     [](CZovraneDoc& d, ZCheckInput&) { SetZone(d, 5, "10", "24", "14", "20"); },
     {{W, Zone(5), {Cell(10, 24), Cell(14, 20)}, "GE 2 was clicked from its far corner first: its second corner "
                                                 "(row 14, column 20) lies above or left of its first (row 10, "
                                                 "column 24), so it is saved but never drawn"}}},
    {"UsAndGeZonesOverlap",
     [](CZovraneDoc& d, ZCheckInput&) { SetZone(d, 5, "3", "16", "14", "24"); },
     {{W, Zone(5), CellRange(3, 4, 16, 16), "US 2 and GE 2 overlap in rows 3 to 4, columns 16 to 16"}}},
    {"ZonesOfOneSideMayOverlap",
     [](CZovraneDoc& d, ZCheckInput&) { SetZone(d, 1, "0", "10", "4", "16"); },
     {}},
    // Victory locations and flag marks
    {"FlagWorthNoPoints",
     [](CZovraneDoc& d, ZCheckInput&) { d.m_victory[1].pointsText = "0"; },
     {{W, Victory(1), {Cell(10, 6)}, "victory location 2 (Mill) at row 10, column 6 is worth no points: read "
                                     "back it is no flag"}}},
    {"FlagNamedNone",
     [](CZovraneDoc& d, ZCheckInput&) { d.m_victory[0].name = "None"; },
     {{W, Victory(0), {Cell(5, 18)}, "victory location 1 (None) at row 5, column 18 is named \"None\", the name "
                                     "of an empty victory location"}}},
    {"FlagPlacedWithTheDialogCancelled",
     [](CZovraneDoc& d, ZCheckInput&) { SetVictory(d, 2, "None", "3", "3", "0"); d.m_flagCells[Cell(3, 3)].hasFlag = 1; },
     {{W, Victory(2), {Cell(3, 3)}, "victory location 3 (None) at row 3, column 3 is worth no points and named "
                                    "\"None\": read back it is no flag"}}},
    {"VictoryWithoutAName",
     [](CZovraneDoc& d, ZCheckInput&) { d.m_victory[1].name = ""; },
     {{E, Victory(1), {Cell(10, 6)}, "victory location 2 has no name: read back, its fields shift and it loses "
                                     "its points"}}},
    {"VictoryOffTheGrid",
     [](CZovraneDoc& d, ZCheckInput&) { SetVictory(d, 4, "Hill", "20", "7", "5"); },
     {{E, Victory(4), {}, "victory location 5 (Hill) stands at row \"20\", column \"7\", which is not on the "
                          "grid"}}},
    {"TwoVictoryLocationsOnOneCell",
     [](CZovraneDoc& d, ZCheckInput&) { SetVictory(d, 6, "Bridge", "5", "18", "30"); },
     {{W, Victory(6), {Cell(5, 18)}, "victory location 1 (Church) and victory location 7 (Bridge) both stand "
                                     "at row 5, column 18"}}},
    {"FlagMarkWithoutVictoryLocation",
     [](CZovraneDoc& d, ZCheckInput&) { d.ClearVictory(1); },
     {{W, {ZRecordKind::kFlagMark, Cell(10, 6)}, {Cell(10, 6)}, "the flag at row 10, column 6 has no victory "
                                                                "location behind it: it is not saved"}}},
    // Scenario name and map
    {"EmptyScenarioName",
     [](CZovraneDoc&, ZCheckInput& in) { in.scenarioName.clear(); },
     {{W, {ZRecordKind::kScenarioName}, {}, "the scenario has no name: read back it is named \"29\""}}},
    {"MapNameDiffers",
     [](CZovraneDoc&, ZCheckInput& in) { in.mapLoaded = "Map102"; },
     {{W, {ZRecordKind::kScenarioMap}, {}, "the scenario names the map \"Map101\", but the map loaded is "
                                           "\"Map102\""}}},
    {"NoMapLoadedComparesNothing",
     [](CZovraneDoc&, ZCheckInput& in) { in.mapLoaded.clear(); },
     {}},
};
// clang-format on

class DeploymentCheckRule : public testing::TestWithParam<RuleCase> {};

// Runs once for each row of kCases, and each run builds its own document and input, so a change
// cannot leak into another case.
TEST_P(DeploymentCheckRule, GivesExactlyItsFindings)
{
    const RuleCase& c = GetParam();
    auto doc = SoundDoc();
    ZCheckInput input = SoundInput();
    // A change may touch the document, the input or both, because a zone's corner texts are in the
    // document while its switch is in the input. Some rules are about the two disagreeing: corners
    // set for zone 7 with its switch left off give the warning that GE 4 is still saved.
    c.change(*doc, input);
    const std::vector<ZFinding> findings = CheckDeployment(*doc, input);
    // This has to be an ASSERT, since the loop below indexes both lists with the same n. It also
    // catches side effects: switching off US 2 must give four findings, one for the zone and one
    // for each position of the machine gun that stood in it.
    ASSERT_EQ(findings.size(), c.expected.size());
    bool error = false;
    // Comparing by index makes the order part of the test. For a tank outside its zones in a NO
    // section, the three position errors come first and the section warning last.
    for (std::size_t n = 0; n < findings.size(); ++n) {
        // The test name already tells the case; this adds which of its findings failed.
        SCOPED_TRACE(n);
        const Expected& e = c.expected[n];
        EXPECT_EQ(findings[n].severity, e.severity);
        // The record ties a finding to its place in the document. For a NO section it also holds
        // the first occupied slot: with units in slots 4 and 7 of section 2, the record names slot
        // 4.
        EXPECT_EQ(findings[n].record, e.record);
        EXPECT_EQ(findings[n].cells, e.cells);
        // An empty text skips only this comparison; severity, record and cells of such a finding
        // have been checked by now.
        if (!e.text.empty()) {
            EXPECT_EQ(findings[n].text, e.text);
        }
        // Taken from the expected severities and not from the findings, so that HasError is tested
        // against the table.
        error = error || e.severity == E;
    }
    // Cases with only warnings, or with no finding at all, must give false here.
    EXPECT_EQ(HasError(findings), error);
}

// GoogleTest builds the test names from these strings, so each name in the table must be unique
// and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, DeploymentCheckRule, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });
} // namespace

TEST(DeploymentCheck, SoundDeploymentHasNoFinding)
{
    // The table relies on this state being free of findings: a finding given by SoundDoc and
    // SoundInput themselves would turn up in its cases as well and break their counts.
    auto doc = SoundDoc();
    EXPECT_TRUE(CheckDeployment(*doc, SoundInput()).empty());
}

// Right after start-up: the default zones US 1 and GE 1, no unit, no flag.
TEST(DeploymentCheck, StartUpStateHasNoFinding)
{
    // Built by hand and not with SoundDoc, which adds zones, units and flags on top of these two
    // sets of defaults.
    auto doc = std::make_unique<CZovraneDoc>();
    doc->ApplyScenarioDefaults();
    doc->ApplyDeployDefaults();
    // The zone switches keep their initial values, which have to agree with the default zones: one
    // switched on without corners, or off with corners, would be reported. The map names are left
    // unset, so there is no loaded map to compare.
    ZCheckInput input;
    // An empty name is a finding of its own, so the input takes over the name the defaults gave
    // the document.
    input.scenarioName = doc->m_strScenarioName;
    EXPECT_TRUE(CheckDeployment(*doc, input).empty());
}
