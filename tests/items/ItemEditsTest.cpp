// The Placed Items edits on the document: what each leaves behind is what
// the editor's own steps reach, file bytes and map marks alike.
#include "DescribedSteps.h"

#include "deploy/core/DeployWriter.h"
#include "doc/ZGridPlace.h"
#include "items/core/ZItemEdits.h"
#include "scenario/core/ScenarioWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ZGeometry;

namespace {

// Checks the edits of ZItemEdits by building two documents: one is edited, the other is brought by
// DescribedSteps to the state the edit should leave. The two are then compared by file bytes, flag
// counts, marked cells or as whole documents. Refused edits are mostly tried on a single document
// and compared with a copy taken beforehand. A Flag holds the arguments of one PlaceFlag call, so
// a list of them reads as an order of placements.
struct Flag {
    std::string name;
    unsigned points;
    int row;
    int col;
};

// The three texts are the same for every call, so two results differ only through their documents.
std::string ScenarioBytes(const CZovraneDoc& doc)
{
    return WriteScenarioFile(doc, "Test", "1", "Map01");
}

// Cells come out in ascending order and once each, however many locations share one, so two lists
// compare directly.
std::vector<int> FlagMarks(const CZovraneDoc& doc)
{
    std::vector<int> cells;
    for (int k = 0; k < kGridCellCount; ++k)
        if (doc.m_flagCells[k].hasFlag)
            cells.push_back(k);
    return cells;
}

// Unit and hypothetical dots are kept in separate arrays, so one cell can hold both; the parameter
// picks the array to read.
std::vector<int> Dots(const CZovraneDoc& doc, bool hypothetical)
{
    std::vector<int> cells;
    for (int k = 0; k < kGridCellCount; ++k)
        if (hypothetical ? doc.m_hypoMarkers[k].shown : doc.m_unitMarkers[k].shown)
            cells.push_back(k);
    return cells;
}

TEST(ItemEdits, DeletingALocationLeavesWhatPlacingTheOthersInOrderLeaves)
{
    const Flag a { "Church", 10, 1, 1 }, b { "Bridge", 20, 2, 2 }, c { "Mill", 30, 3, 3 };
    // Same name and points as b but on a's cell (1, 1), so that two locations share one mark.
    const Flag bOnA { "Bridge", 20, 1, 1 };
    const struct {
        const char* what;
        std::vector<Flag> placed;
        int deleted;
        std::vector<Flag> left;
    } rows[] = {
        { "the first of three", { a, b, c }, 0, { b, c } },
        { "the middle one", { a, b, c }, 1, { a, c } },
        { "the last one", { a, b, c }, 2, { a, b } },
        { "the first of two on one cell: the mark stays", { a, bOnA, c }, 0, { bOnA, c } },
        { "the second of two on one cell: the mark stays", { a, bOnA, c }, 1, { a, c } },
        { "the only one", { a }, 0, {} },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        DescribedSteps edited, expected;
        for (const Flag& flag : row.placed)
            edited.PlaceFlag(flag.name, flag.points, flag.row, flag.col);
        for (const Flag& flag : row.left)
            expected.PlaceFlag(flag.name, flag.points, flag.row, flag.col);

        // Later locations move up. In the first row, deleting index 0 of Church, Bridge, Mill
        // leaves Bridge at 0 and Mill at 1, with two flags placed and one more left than before.
        ASSERT_TRUE(ZItemEdits::DeleteVictory(edited.Doc(), row.deleted));
        EXPECT_EQ(ScenarioBytes(edited.Doc()), ScenarioBytes(expected.Doc()));
        EXPECT_EQ(edited.Doc().m_nFlagsLeft, expected.Doc().m_nFlagsLeft);
        EXPECT_EQ(edited.Doc().m_nFlagsPlaced, expected.Doc().m_nFlagsPlaced);
        EXPECT_EQ(edited.Doc().m_szFlagsLeft.Str(), expected.Doc().m_szFlagsLeft.Str());
        EXPECT_EQ(FlagMarks(edited.Doc()), FlagMarks(expected.Doc()));
        // Nothing else differs either: the next PLACE FLAG fills the same location.
        EXPECT_TRUE(edited.Doc() == expected.Doc());
    }
}

TEST(ItemEdits, ALocationIsNotDeletedWhenEmptyOrWhileAFlagPressIsArmed)
{
    DescribedSteps steps;
    steps.PlaceFlag("Church", 10, 1, 1);
    steps.PlaceFlag("Bridge", 20, 2, 2);
    CZovraneDoc& doc = steps.Doc();
    const CZovraneDoc before = doc;
    EXPECT_FALSE(ZItemEdits::DeleteVictory(doc, 2)) << "an empty location";
    EXPECT_FALSE(ZItemEdits::DeleteVictory(doc, -1));
    EXPECT_FALSE(ZItemEdits::DeleteVictory(doc, kVictoryCount));
    // Each mode is tried alone and set back to idle, so a refusal has one cause and the final
    // comparison is not upset by the mode itself.
    for (const ZEditMode::Flag mode : { ZEditMode::kFlagPlace, ZEditMode::kFlagClear }) {
        doc.m_nFlagMode = mode;
        EXPECT_FALSE(ZItemEdits::DeleteVictory(doc, 0)) << mode;
        doc.m_nFlagMode = ZEditMode::kFlagIdle;
    }
    EXPECT_TRUE(doc == before);
}

TEST(ItemEdits, ClearingAUnitsPositionsLeavesWhatInsertingItWithoutPlacingLeaves)
{
    DescribedSteps edited, expected;
    // Both documents get the same three rifles and slot 1's positions. Only edited goes on to
    // place slot 0 and the hypothetical rifle, which the two clearings must undo.
    for (DescribedSteps* steps : { &edited, &expected }) {
        steps->InsertRifle(0, 0);
        steps->InsertRifle(0, 1);
        steps->InsertRifle(4, 0);
        steps->PlaceUnit(0, 1, { { 5, 5 }, { 5, 6 }, { 5, 7 } });
    }
    // Slot 0 shares (5, 5) with slot 1; the hypothetical dot stands on (6, 6) too.
    edited.PlaceUnit(0, 0, { { 6, 6 }, { 5, 5 }, { 7, 7 } });
    edited.PlaceUnit(4, 0, { { 6, 6 } });
    CZovraneDoc& doc = edited.Doc();
    // Set by hand so that the clearing has a highlight to remove from this cell.
    doc.m_unitMarkers[GridCellIndex(7, 7)].highlighted = 1;

    ASSERT_TRUE(ZItemEdits::ClearUnitPositions(doc, 0, 0));
    for (int p = 0; p < kPositionCount; ++p) {
        EXPECT_EQ(doc.m_slotPositions[0][0][p], UnplacedPosition());
        EXPECT_EQ(doc.m_slotPositions[0][1][p], expected.Doc().m_slotPositions[0][1][p]);
    }
    // Slot 0 stood on (6, 6), (5, 5) and (7, 7). The dots on the first and last go; (5, 5) keeps
    // its dot because slot 1 still stands there.
    EXPECT_EQ(Dots(doc, false),
        (std::vector<int> { GridCellIndex(5, 5), GridCellIndex(5, 6), GridCellIndex(5, 7) }));
    EXPECT_EQ(doc.m_unitMarkers[GridCellIndex(7, 7)].highlighted, 0);
    EXPECT_EQ(Dots(doc, true), std::vector<int> { GridCellIndex(6, 6) })
        << "a unit's clearing leaves the hypothetical dot";

    ASSERT_TRUE(ZItemEdits::ClearUnitPositions(doc, 4, 0));
    EXPECT_EQ(Dots(doc, true), std::vector<int> {});
    // The files can agree only now: until section 4 was cleared too, edited held a position that
    // expected never had.
    EXPECT_EQ(WriteDeployFile(doc), WriteDeployFile(expected.Doc()));
    EXPECT_EQ(Dots(doc, false), Dots(expected.Doc(), false));
}

TEST(ItemEdits, PositionsAreNotClearedForAFreeSlotNonePlacedOrWhileThatSlotIsPlaced)
{
    DescribedSteps steps;
    steps.InsertRifle(1, 3);
    steps.InsertRifle(1, 4);
    steps.PlaceUnit(1, 4, { { 2, 2 }, { 2, 3 }, { 2, 4 } });
    CZovraneDoc& doc = steps.Doc();
    // A placement of slot 4 armed again, one position taken so far.
    steps.PlaceUnit(1, 4, { { 9, 9 } });
    const CZovraneDoc before = doc;
    EXPECT_FALSE(ZItemEdits::ClearUnitPositions(doc, 1, 0)) << "a free slot";
    EXPECT_FALSE(ZItemEdits::ClearUnitPositions(doc, 1, 3)) << "nothing placed";
    EXPECT_FALSE(ZItemEdits::ClearUnitPositions(doc, 1, 4)) << "being placed";
    EXPECT_FALSE(ZItemEdits::ClearUnitPositions(doc, 6, 0));
    EXPECT_TRUE(doc == before);
    // Placing another slot does not hold this one.
    doc.m_nPlaceSlot = 3;
    // The placement is still armed, only for slot 3 now, so the refusal hangs on which slot is
    // being placed and not on the mode alone.
    EXPECT_TRUE(ZItemEdits::ClearUnitPositions(doc, 1, 4));
}

TEST(ItemEdits, ANameAndPointsFollowTheVictoryDialogsRules)
{
    const std::string name25(25, 'n');
    const struct {
        const char* what;
        std::string name;
        unsigned points;
        bool nameTaken;
        bool pointsTaken;
    } rows[] = {
        { "a plain name", "Church", 25, true, true },
        { "25 characters, 0 points", name25, 0, true, true },
        { "Windows-1252 letters, 100 points", "Caf\xE9 \x80", 100, true, true },
        { "26 characters", name25 + "n", 25, false, true },
        { "a tab", "Old\tMill", 25, false, true },
        { "a byte standing for a control character", "Old\x81Mill", 25, false, true },
        { "101 points", "Church", 101, true, false },
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        DescribedSteps edited, expected;
        edited.PlaceFlag("Hill", 40, 4, 4);
        // Name and points are judged apart, and a refused one keeps its old value: 26 characters
        // with 25 points leaves Hill at 25, while Church with 101 points leaves Church at 40.
        expected.PlaceFlag(row.nameTaken ? row.name : "Hill", row.pointsTaken ? row.points : 40, 4, 4);
        EXPECT_EQ(ZItemEdits::SetVictoryName(edited.Doc(), 0, row.name), row.nameTaken);
        EXPECT_EQ(ZItemEdits::SetVictoryPoints(edited.Doc(), 0, row.points), row.pointsTaken);
        EXPECT_EQ(ScenarioBytes(edited.Doc()), ScenarioBytes(expected.Doc()));
    }
    DescribedSteps none;
    // Index and name would both do here; the refusal comes from nothing being placed in a fresh
    // document.
    EXPECT_FALSE(ZItemEdits::SetVictoryName(none.Doc(), 0, "Church"))
        << "an empty location is not in the list";
    EXPECT_FALSE(ZItemEdits::SetVictoryPoints(none.Doc(), 0, 5));
}

} // namespace
