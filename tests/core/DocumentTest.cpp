/*
 * Checks the document's fixed geometry, its state after construction, what OnNewDocument resets,
 * and the small text helpers. The geometry tests compare chosen indexes, such as the first, the
 * last and the turn to the next column or row, with pixel positions worked out by hand. Atlas
 * tiles and map cells are numbered down the columns but grid cells along the rows, so an index
 * from one table must not be used in another. Tests that need a document build their own through
 * NewDoc and share no state.
 */
#include "doc/ZTextNumber.h"
#include "doc/ZEditMode.h"
#include "doc/ZovraneDoc.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
std::unique_ptr<CZovraneDoc> NewDoc()
{
    return std::make_unique<CZovraneDoc>();
}
} // namespace

TEST(Geometry, AtlasSourcesRunDownThirtyTileColumns)
{
    struct Row {
        const char* name;
        int tile, srcX, srcY;
    };
    // A column holds 30 tiles of 20 pixels, so tile t lies at x = t / 30 * 20 and y = t % 30 * 20.
    // Tile 1199 gives 39 * 20 = 780 and 29 * 20 = 580.
    const Row rows[] = {
        {"first", 0, 0, 0},     {"bottom of first column", 29, 0, 580}, {"top of second column", 30, 20, 0},
        {"empty tile", 1170, 780, 0}, {"last", 1199, 780, 580},
    };
    auto doc = NewDoc();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TileAtlasEntry* entry = doc->AtlasEntry(row.tile);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->srcX, row.srcX);
        EXPECT_EQ(entry->srcY, row.srcY);
    }
    // Valid tiles are 0 to 1199; the numbers just outside give null, so callers have to check the
    // pointer.
    EXPECT_EQ(doc->AtlasEntry(-1), nullptr);
    EXPECT_EQ(doc->AtlasEntry(1200), nullptr);
}

TEST(Geometry, MapCellsRunColumnByColumn)
{
    struct Row {
        int index, x, y;
    };
    // A column holds 45 cells: 3374 = 74 * 45 + 44, so x = 74 * 20 = 1480 and y = 44 * 20 = 880.
    const Row rows[] = {{0, 0, 0}, {44, 0, 880}, {45, 20, 0}, {3374, 1480, 880}};
    auto doc = NewDoc();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(doc->m_mapCells[row.index].x, row.x);
        EXPECT_EQ(doc->m_mapCells[row.index].y, row.y);
    }
    // A new document holds the empty tile, 1170, everywhere. ASSERT stops at the first wrong cell
    // instead of reporting thousands.
    for (const MapCell& cell : doc->m_mapCells)
        ASSERT_EQ(cell.tile, 1170);
}

TEST(Geometry, GridCellsRunRowByRow)
{
    struct Row {
        int index, top, left, bottom, right, row, col;
    };
    // A row holds 25 cells of 60 pixels: 374 = 14 * 25 + 24, so top is 840 and left 1440. Bottom
    // and right are one cell size further, where the next cell begins.
    const Row rows[] = {
        {0, 0, 0, 60, 60, 0, 0},
        {25, 60, 0, 120, 60, 1, 0},
        {374, 840, 1440, 900, 1500, 14, 24},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        const GridCell& cell = ZGeometry::kGridCells[row.index];
        EXPECT_EQ(cell.top, row.top);
        EXPECT_EQ(cell.left, row.left);
        EXPECT_EQ(cell.bottom, row.bottom);
        EXPECT_EQ(cell.right, row.right);
        EXPECT_EQ(cell.row, row.row);
        EXPECT_EQ(cell.col, row.col);
    }
}

TEST(Geometry, FlagAndDotPositionsOfCell26)
{
    // Cell 26 is row 1, column 1, with its corner at 60, 60. The flag stands 20 pixels in from
    // there and both kinds of marker 25.
    auto doc = NewDoc();
    EXPECT_EQ(doc->m_flagCells[26].x, 80);
    EXPECT_EQ(doc->m_flagCells[26].y, 80);
    EXPECT_EQ(doc->m_unitMarkers[26].x, 85);
    EXPECT_EQ(doc->m_unitMarkers[26].y, 85);
    EXPECT_EQ(doc->m_hypoMarkers[26].x, 85);
    EXPECT_EQ(doc->m_hypoMarkers[26].y, 85);
}

TEST(Construction, ModesIdleAndPositionsUnplaced)
{
    auto doc = NewDoc();
    for (int mode : doc->m_zoneMode)
        EXPECT_EQ(mode, ZEditMode::kZoneIdle);
    EXPECT_EQ(doc->m_nUnitPlaceMode, 0);
    EXPECT_EQ(doc->m_nHypoPlaceMode, 0);
    EXPECT_EQ(doc->m_nPlaceCount, 0);
    for (const auto& section : doc->m_slotPositions)
        for (const auto& slot : section)
            for (const SlotPosition& pos : slot) {
                // The text "-2" is what marks a position as unplaced; cell is simply 0 then.
                ASSERT_EQ(pos.rowText, "-2");
                ASSERT_EQ(pos.colText, "-2");
                ASSERT_EQ(pos.cell, 0);
            }
    for (const ZRect& rect : doc->m_zoneRect)
        EXPECT_EQ(rect, ZRect{});
    for (const auto& zone : doc->m_zoneText)
        for (const auto& text : zone)
            EXPECT_TRUE(text.Empty());
}

TEST(NewDocument, BlanksTheMapAndNothingElse)
{
    // Members of several kinds get values other than their defaults, so the checks below can tell
    // a reset one from one left alone.
    auto doc = NewDoc();
    doc->m_mapCells[7].tile = 3;
    doc->m_flagCells[3].hasFlag = 1;
    doc->m_zoneRect[2] = ZRect{0, 0, 60, 60};
    doc->m_unitMarkers[4].shown = 1;
    doc->m_zoneMode[1] = ZEditMode::kZoneFirstArmed;

    EXPECT_TRUE(doc->OnNewDocument());

    EXPECT_EQ(doc->m_mapCells[7].tile, 1170);
    EXPECT_EQ(doc->m_mapCells[7].x, 0);
    // The cell keeps its place when its tile is blanked: index 7 is the eighth cell of the first
    // column, 7 * 20 = 140.
    EXPECT_EQ(doc->m_mapCells[7].y, 140);
    EXPECT_EQ(doc->m_flagCells[3].hasFlag, 1);
    EXPECT_EQ(doc->m_zoneRect[2], (ZRect{0, 0, 60, 60}));
    EXPECT_EQ(doc->m_unitMarkers[4].shown, 1);
    EXPECT_EQ(doc->m_zoneMode[1], ZEditMode::kZoneFirstArmed);
}

TEST(TextNumber, DecimalConversionTable)
{
    struct Row {
        const char* text;
        int value;
    };
    // Leading white space and one sign are taken, and reading stops at the first character that is
    // not a digit, so "12abc" gives 12 and "- 3" gives 0. Numbers out of range end at the nearest
    // int limit.
    const Row rows[] = {
        {"", 0},          {"0", 0},       {"17", 17},          {"  42", 42},        {"\t\n 5", 5},
        {"+8", 8},        {"-1", -1},     {"-2", -2},          {"12abc", 12},       {"abc", 0},
        {"- 3", 0},       {"007", 7},     {"2147483647", 2147483647}, {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ParseDecimal(row.text), row.value);
    }
    EXPECT_EQ(ToDecimal(0), "0");
    EXPECT_EQ(ToDecimal(100), "100");
    // This value is beyond a 32-bit int, so ToDecimal has to take a wider type.
    EXPECT_EQ(ToDecimal(4294967295LL), "4294967295");
}

TEST(ZFixedText, CutsAtItsWidthAndStaysTerminated)
{
    // The width counts the terminator, so 4 leaves room for three characters.
    ZFixedText<4> text;
    EXPECT_TRUE(text.Empty());
    text = "999";
    EXPECT_EQ(text, "999");
    text = "12345";
    EXPECT_EQ(text, "123");
    EXPECT_EQ(text.Length(), 3u);
    EXPECT_EQ(text.CStr()[3], '\0');
    text = "7";
    EXPECT_EQ(text, "7");
    EXPECT_EQ(text.Buffer()[2], '\0'); // the old tail is zeroed, not kept
}
