// What the Placed Items list shows of a document, and what a press on a
// cell chooses from it.
#include "DescribedSteps.h"

#include "items/core/ZPlacedList.h"

#include <gtest/gtest.h>

using namespace ZGeometry;

namespace {

// Builds documents through DescribedSteps, turns each into a list with BuildPlacedList and
// compares the texts, cells and order that come out. Each test finishes its edits before the list
// is built. ItemsAt then takes the list, the document and a cell index and gives the items found
// there. Zones are numbered 0 to 7 with US 1 to 4 first, so GE 2 is entry 5.
TEST(PlacedList, ZonesTellWhetherOnTheirCornersAndWhetherDrawn)
{
    DescribedSteps steps;
    CZovraneDoc& doc = steps.Doc();
    // US 2 captured on the map, then switched off; GE 2 has its first corner only.
    doc.m_zoneOn[1] = true;
    doc.m_zoneMode[1] = ZEditMode::kZoneFirstArmed;
    // The zone is armed for its first corner, so this press sets row 2, column 3 and the next one
    // sets the second corner and completes the capture.
    steps.Press(2, 3);
    steps.Press(4, 6);
    // Switching off must leave the corners and the drawn state alone, as the US 2 row below
    // expects.
    doc.m_zoneOn[1] = false;
    doc.m_zoneText[5][0] = "7";
    doc.m_zoneText[5][1] = "20";

    const ZPlacedList list = BuildPlacedList(doc);
    ASSERT_EQ(list.zones.size(), 8u);
    const struct {
        int zone;
        const char* label;
        const char* where;
        std::vector<int> cells;
    } rows[] = {
        { 0, "US 1", "on; row 0, column 8 to row 14, column 12; not drawn", { 8, GridCellIndex(14, 12) } },
        { 1, "US 2", "off; row 2, column 3 to row 4, column 6; drawn",
            { GridCellIndex(2, 3), GridCellIndex(4, 6) } },
        { 2, "US 3", "off; no corners; not drawn", {} },
        { 5, "GE 2", "off; first corner row 7, column 20; not drawn", { GridCellIndex(7, 20) } },
    };
    for (const auto& row : rows) {
        const ZPlacedItem& item = list.zones[static_cast<std::size_t>(row.zone)];
        EXPECT_EQ(item.label, row.label);
        EXPECT_EQ(item.where, row.where);
        EXPECT_EQ(item.accessible, std::string("Setup zone ") + row.label + ": " + row.where);
        // The cells are the corners in order, not the area between them: none, one or two. The
        // plain 8 in the US 1 row is row 0, column 8.
        EXPECT_EQ(item.cells, row.cells) << row.label;
    }
}

TEST(PlacedList, LocationsAndUnitsAsTheFilesWillHoldThem)
{
    DescribedSteps steps;
    steps.PlaceFlag("Caf\xE9", 1, 7, 10);
    steps.PlaceFlag("Bridge", 25, 0, 24);
    steps.InsertRifle(0, 0);
    steps.InsertRifle(0, 11);
    steps.InsertRifle(5, 2);
    // Two of the three positions share a cell: the text still names all three, the cell list holds
    // two.
    steps.PlaceUnit(0, 11, { { 3, 4 }, { 3, 4 }, { 3, 5 } });
    steps.PlaceUnit(5, 2, { { 8, 9 } });
    const ZPlacedList list = BuildPlacedList(steps.Doc());

    ASSERT_EQ(list.victories.size(), 2u);
    const ZPlacedItem& cafe = list.victories[0];
    EXPECT_EQ(cafe.label, "Caf\xE9");
    EXPECT_EQ(cafe.points, "1");
    EXPECT_EQ(cafe.where, "row 7, column 10");
    EXPECT_EQ(cafe.accessible, "Victory location 1: Caf\xE9, 1 point, row 7, column 10");
    EXPECT_EQ(cafe.cells, std::vector<int> { GridCellIndex(7, 10) });
    EXPECT_EQ(list.victories[1].accessible, "Victory location 2: Bridge, 25 points, row 0, column 24");

    ASSERT_EQ(list.units[0].size(), 2u) << "free slots are not listed";
    EXPECT_EQ(list.units[0][0].label, "01 RIFLE");
    EXPECT_EQ(list.units[0][0].where, "not placed; not placed; not placed");
    EXPECT_TRUE(list.units[0][0].cells.empty());
    // Entries close up over free slots: slot 11 is entry 1 here, but its label still comes from
    // the slot, 11 + 1 = 12.
    const ZPlacedItem& placed = list.units[0][1];
    EXPECT_EQ(placed.label, "12 RIFLE");
    EXPECT_EQ(placed.where, "row 3, column 4; row 3, column 4; row 3, column 5");
    EXPECT_EQ(placed.accessible, "RIFLE, AMERICAN SIDE 0 slot 12: " + placed.where);
    EXPECT_EQ(placed.cells, (std::vector<int> { GridCellIndex(3, 4), GridCellIndex(3, 5) }))
        << "each cell once";
    ASSERT_EQ(list.units[5].size(), 1u);
    // A unit of section 5 has a single position, and its text calls it hypothetical.
    EXPECT_EQ(list.units[5][0].where, "hypothetical position row 8, column 9");
    for (int s : { 1, 2, 3, 4 })
        EXPECT_TRUE(list.units[static_cast<std::size_t>(s)].empty());
}

TEST(PlacedList, APressChoosesALocationThenAUnitThenASwitchedOnZone)
{
    DescribedSteps steps;
    steps.InsertRifle(0, 0);
    steps.PlaceUnit(0, 0, { { 5, 9 }, { 6, 9 }, { 7, 9 } });
    steps.PlaceFlag("Hill", 40, 5, 9);
    const CZovraneDoc& doc = steps.Doc();
    const ZPlacedList list = BuildPlacedList(doc);
    // Pairs kind with index in the order ItemsAt gives them, so the comparisons below check the
    // order of choice too.
    const auto kinds = [&](int row, int col) {
        std::vector<std::pair<ZPlacedItem::Kind, int>> found;
        for (const ZPlacedItem& item : ItemsAt(list, doc, GridCellIndex(row, col)))
            found.emplace_back(item.kind, item.index);
        return found;
    };
    using K = ZPlacedItem::Kind;
    // US 1 covers columns 8 to 12; GE 1, columns 0 to 4, is on too; US 2 to 4 are off.
    EXPECT_EQ(kinds(5, 9),
        (std::vector<std::pair<K, int>> { { K::kVictory, 0 }, { K::kUnit, 0 }, { K::kZone, 0 } }));
    // Only the unit's second position is here. The zone is found because its area covers the cell,
    // though no corner lies on it.
    EXPECT_EQ(kinds(6, 9), (std::vector<std::pair<K, int>> { { K::kUnit, 0 }, { K::kZone, 0 } }));
    EXPECT_EQ(kinds(1, 2), (std::vector<std::pair<K, int>> { { K::kZone, 4 } }));
    EXPECT_TRUE(kinds(1, 20).empty());
}

} // namespace
