// The keyboard's cell on the grid: each key's move, held inside the grid.
#include "view/core/ZCellCursor.h"

#include <gtest/gtest.h>

namespace {

TEST(CellCursor, EachKeyMovesOneStepAndTheEdgesHold)
{
    struct Row {
        const char* name;
        // A cell index and the index expected after one move; where the two are equal the key must
        // have no effect. Example: 80 is row 3, column 5, so down gives 80 + 25 = 105 and up gives
        // 55.
        int from;
        ZCellMove move;
        int to;
    };
    // Cell = row * 25 + column; the corners are 0, 24, 350 and 374.
    const Row rows[] = {
        {"right inside a row", 80, ZCellMove::kRight, 81},
        {"left inside a row", 80, ZCellMove::kLeft, 79},
        {"down a row", 80, ZCellMove::kDown, 105},
        {"up a row", 80, ZCellMove::kUp, 55},
        {"right at a row's end stays (no wrap to the next row)", 49, ZCellMove::kRight, 49},
        {"left at a row's start stays (no wrap to the row above)", 50, ZCellMove::kLeft, 50},
        {"up on the top row stays", 7, ZCellMove::kUp, 7},
        {"down on the bottom row stays", 360, ZCellMove::kDown, 360},
        {"left in the first cell", 0, ZCellMove::kLeft, 0},
        {"up in the first cell", 0, ZCellMove::kUp, 0},
        {"right in the last cell", 374, ZCellMove::kRight, 374},
        {"down in the last cell", 374, ZCellMove::kDown, 374},
        {"Home: the row's first cell", 83, ZCellMove::kRowStart, 75},
        {"End: the row's last cell", 83, ZCellMove::kRowEnd, 99},
        {"first cell of the grid", 200, ZCellMove::kFirstCell, 0},
        {"last cell of the grid", 200, ZCellMove::kLastCell, 374},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ZCellCursor cursor;
        cursor.Place(row.from);
        // Move's result tells whether the cell changed, so a key stopped at an edge must give
        // false as well as leave the cell alone.
        EXPECT_EQ(cursor.Move(row.move), row.to != row.from);
        EXPECT_EQ(cursor.Cell(), row.to);
    }
}

TEST(CellCursor, OnlyAGridCellPlacesItAndAnUnplacedCursorDoesNotMove)
{
    // A new cursor stands on no cell, which Cell reports as -1, and a move must not place it.
    ZCellCursor cursor;
    EXPECT_FALSE(cursor.Move(ZCellMove::kRight));
    EXPECT_EQ(cursor.Cell(), -1);
    // 375 is 15 rows * 25 columns, the first index past the grid.
    for (const int outside : {-1, 375, 1000}) {
        cursor.Place(outside);
        EXPECT_FALSE(cursor.IsPlaced()) << outside;
    }
    // The cursor is put on the last valid cell first, so that the next call shows a bad index
    // removing a placed cursor rather than being ignored.
    cursor.Place(374);
    EXPECT_TRUE(cursor.IsPlaced());
    cursor.Place(375);
    EXPECT_EQ(cursor.Cell(), -1) << "a cell beside the grid takes the cursor off";
}

} // namespace
