// Which units and victory locations the labelled map names at a cell: what
// the files will carry there, not the dots' flags.
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"
#include "view/core/ZMarkerLabels.h"
#include "view/core/ZShownZone.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
using namespace ZGeometry;

void Put(CZovraneDoc& doc, int s, int i, int p, const char* row, const char* col)
{
    doc.m_slotPositions[s][i][p].rowText = row;
    doc.m_slotPositions[s][i][p].colText = col;
}

TEST(MarkerLabels, UnitsAreNamedByTheCellsTheirPositionTextsName)
{
    auto doc = std::make_unique<CZovraneDoc>();
    doc->ApplyDeployDefaults();
    for (const auto& [s, i] : {std::pair{0, 0}, std::pair{1, 4}, std::pair{2, 9}, std::pair{4, 0}, std::pair{5, 29}})
        doc->m_deploySlots[s][i].unitType = ZRosterTexts::kRifle;
    Put(*doc, 0, 0, 0, "2", "3");
    Put(*doc, 0, 0, 1, "2", "4");
    Put(*doc, 0, 0, 2, "2", "3");  // back in its first cell: numbered there once
    Put(*doc, 1, 4, 0, "2", "3");  // a German unit in the same cell, after the American
    Put(*doc, 2, 9, 0, "7", "1");
    Put(*doc, 1, 4, 1, "7", "1");  // the German first in section order here
    Put(*doc, 3, 0, 0, "5", "5");  // a free slot stands nowhere
    Put(*doc, 2, 9, 1, "-2", "-2"); // not placed
    Put(*doc, 4, 0, 0, "2", "3");
    Put(*doc, 5, 29, 0, "14", "24");

    const ZMarkerLabels::Cells units = ZMarkerLabels::Units(*doc, false);
    const ZMarkerLabels::Cells hypos = ZMarkerLabels::Units(*doc, true);
    struct Case {
        const ZMarkerLabels::Cells& cells;
        int cell;
        int side;
        const char* numbers;
    };
    const Case cases[] = {
        {units, GridCellIndex(2, 3), 0, "01 05"},
        {units, GridCellIndex(2, 4), 0, "01"},
        {units, GridCellIndex(7, 1), 1, "05 10"},
        {units, GridCellIndex(5, 5), -1, ""},
        {units, 0, -1, ""},
        {hypos, GridCellIndex(2, 3), 0, "01"},
        {hypos, GridCellIndex(14, 24), 1, "30"},
        {hypos, GridCellIndex(7, 1), -1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.cells[std::size_t(c.cell)].side, c.side) << c.cell;
        EXPECT_EQ(c.cells[std::size_t(c.cell)].numbers, c.numbers) << c.cell;
    }
}

TEST(ShownZone, IsTheDrawnRectangleOrElseWhatTheCornerTextsName)
{
    auto doc = std::make_unique<CZovraneDoc>();
    doc->ApplyScenarioDefaults(); // US 1 columns 8..12, GE 1 columns 0..4, no rectangles
    doc->m_zoneRect[4] = ZRect{60, 60, 120, 120};
    const ZShownZone us1 = ZShownZone::Of(*doc, 0, true);
    EXPECT_TRUE(us1.fromFile);
    EXPECT_EQ(us1.rect, (ZRect{480, 0, 780, 900}));
    EXPECT_FALSE(ZShownZone::Of(*doc, 0, false).Shown()) << "printing draws no frame for it";
    const ZShownZone ge1 = ZShownZone::Of(*doc, 4, true);
    EXPECT_FALSE(ge1.fromFile) << "a drawn rectangle is shown as drawn";
    EXPECT_EQ(ge1.rect, (ZRect{60, 60, 120, 120}));
    EXPECT_FALSE(ZShownZone::Of(*doc, 1, true).Shown()) << "an unset zone";
}
} // namespace
