/*
 * Checks that a copied document shares its tables with the original until a write separates them,
 * and that comparing documents notices changes to several kinds of member. Pieces collects the
 * addresses of the shared tables, so comparing two sets shows what is shared and what is not. The
 * sharing test is one sequence: copy, write, put the old value back, then share again.
 */
#include "doc/ZovraneDoc.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {
std::set<const void*> Pieces(const CZovraneDoc& doc)
{
    std::set<const void*> pieces;
    doc.ForEachSharedTable([&](const void* piece, std::size_t) { pieces.insert(piece); });
    return pieces;
}
} // namespace

TEST(DocCopyTest, ACopySharesEveryTableUntilOneSideWritesToIt)
{
    auto doc = std::make_unique<CZovraneDoc>();
    doc->ApplyScenarioDefaults();
    doc->ApplyDeployDefaults();
    const auto copy = std::make_unique<const CZovraneDoc>(*doc);
    EXPECT_EQ(Pieces(*copy), Pieces(*doc));
    EXPECT_TRUE(*copy == *doc);

    // A write takes a piece of its own; the copy keeps the old values.
    doc->m_flagCells[40].hasFlag = 1;
    EXPECT_EQ(copy->m_flagCells[40].hasFlag, 0);
    EXPECT_FALSE(*copy == *doc);
    // Taking away the addresses the copy holds leaves the pieces that belong to doc alone.
    std::set<const void*> own = Pieces(*doc);
    for (const void* piece : Pieces(*copy))
        own.erase(piece);
    EXPECT_EQ(own.size(), 1u) << "only the flag cells were copied";

    // Writing the old value back makes the tables equal again: shared once more.
    doc->m_flagCells[40].hasFlag = 0;
    EXPECT_TRUE(*copy == *doc);
    // The check above compares values, the one below addresses: ShareUnchanged has to drop the
    // separate flag cell table again.
    doc->ShareUnchanged(*copy);
    EXPECT_EQ(Pieces(*doc), Pieces(*copy));
}

TEST(DocCopyTest, EqualityComparesEveryKindOfMember)
{
    const auto base = std::make_unique<const CZovraneDoc>();
    // Each change is applied to a fresh copy of base, so the changes never add up.
    const auto changed = [&](auto change) {
        auto doc = std::make_unique<CZovraneDoc>(*base);
        change(*doc);
        return !(*doc == *base);
    };
    EXPECT_TRUE(changed([](CZovraneDoc& d) { d.m_mapCells[7].tile = 3; }));
    EXPECT_TRUE(changed([](CZovraneDoc& d) { d.m_slotPositions[5][29][2].cell = 9; }));
    EXPECT_TRUE(changed([](CZovraneDoc& d) { d.m_zoneOn[2] = true; }));
    EXPECT_TRUE(changed([](CZovraneDoc& d) { d.m_strNameText = "Ridge"; }));
    EXPECT_TRUE(changed([](CZovraneDoc& d) { d.m_zoneText[7][3] = "9"; }));
    EXPECT_TRUE(changed([](CZovraneDoc& d) { d.m_nDeployOption = ZEditMode::kPlaceOption; }));
    // Writing a cell's own value back may still separate the table, so equality has to rest on
    // values, not on addresses.
    EXPECT_FALSE(changed([](CZovraneDoc& d) { d.m_mapCells[7].tile = d.m_mapCells[7].tile; }));
}
