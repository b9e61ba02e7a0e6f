// The band a zone waiting for its second corner shows from its first cell
// to the hovered one.
#include "doc/ZEditMode.h"
#include "doc/ZovraneDoc.h"
#include "view/core/ZZoneBand.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ZEditMode;

namespace {

TEST(ZoneBand, SpansFromTheFirstCellToTheHoveredOne)
{
    struct Row {
        const char* name;
        int hoverCell;
        ZRect band;
        bool reversed;
    };
    // The first corner taken on row 2, column 3: cell (180..240, 120..180).
    const Row rows[] = {
        { "no cell hovered", -1, ZRect {}, false },
        { "beyond the grid", 375, ZRect {}, false },
        { "the first cell itself", 53, ZRect { 180, 120, 240, 180 }, false },
        { "below and right", 7 * 25 + 10, ZRect { 180, 120, 660, 480 }, false },
        { "the last cell", 374, ZRect { 180, 120, 1500, 900 }, false },
        { "above and left: never drawn", 0, ZRect { 0, 0, 240, 180 }, true },
        { "right but above", 4, ZRect { 180, 0, 300, 180 }, true },
    };
    auto doc = std::make_unique<CZovraneDoc>();
    doc->m_zoneMode[6] = kZoneSecondArmed;
    doc->m_zoneRect[6] = ZRect { 180, 120, 0, 0 };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::vector<ZZoneBand> bands = PendingZoneBands(*doc, row.hoverCell);
        ASSERT_EQ(bands.size(), 1u);
        EXPECT_EQ(bands[0].zone, 6);
        EXPECT_EQ(bands[0].firstCell, (ZRect { 180, 120, 240, 180 }));
        EXPECT_EQ(bands[0].band, row.band);
        EXPECT_EQ(bands[0].reversed, row.reversed);
    }
}

TEST(ZoneBand, OnlyZonesWaitingForTheirSecondCornerInZoneOrder)
{
    auto doc = std::make_unique<CZovraneDoc>();
    EXPECT_TRUE(PendingZoneBands(*doc, 0).empty());

    doc->m_zoneMode[0] = kZoneFirstArmed;
    doc->m_zoneMode[1] = kZoneIdle;
    doc->m_zoneMode[2] = kZoneFirstTaken;
    doc->m_zoneMode[7] = kZoneSecondArmed;
    doc->m_zoneRect[7] = ZRect { 1440, 840, 0, 0 };
    // Switched off while waiting: the rectangle was emptied, and the next
    // press makes the zone from the map's corner.
    doc->m_zoneMode[3] = kZoneSecondArmed;
    const std::vector<ZZoneBand> bands = PendingZoneBands(*doc, 374);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].zone, 3);
    EXPECT_EQ(bands[0].firstCell, (ZRect { 0, 0, 60, 60 }));
    EXPECT_EQ(bands[0].band, (ZRect { 0, 0, 1500, 900 }));
    EXPECT_EQ(bands[1].zone, 7);
    EXPECT_EQ(bands[1].band, (ZRect { 1440, 840, 1500, 900 }));
}

} // namespace
