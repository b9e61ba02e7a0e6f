// The example map in examples/ is what the map generator makes, and the
// editor's map reader reads it back to the generator's tiles.
#include "ZExampleMap.h"

#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"

#include "../support/FileText.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {
const std::string kMapPath = std::string(ZOVRANE_EXAMPLES) + "/Map01";
} // namespace

TEST(ExampleMap, CommittedFileIsWhatTheGeneratorMakes)
{
    const ZExampleMap map;
    EXPECT_TRUE(map.Problems().empty()) << map.Problems().front();
    ASSERT_TRUE(std::ifstream(kMapPath)) << kMapPath;
    const std::string committed = ReadWholeFile(kMapPath);
    // After a change to the generator: zovrane_mapgen examples/Map01
    EXPECT_TRUE(committed == map.FileText()) << "examples/Map01 differs from the generator's output";
}

TEST(ExampleMap, ReadsBackToTheGeneratorsTilesAllFromTheAtlas)
{
    const ZExampleMap map;
    auto doc = std::make_unique<CZovraneDoc>();
    const ZMapReadResult read = LoadMapFile(kMapPath);
    ASSERT_EQ(read.outcome, ZReadOutcome::kRead);
    ApplyMapFile(*doc, read);
    int wrong = 0;
    for (int r = 0; r < ZGeometry::kMapRows; ++r)
        for (int c = 0; c < ZGeometry::kMapColumns; ++c) {
            const int tile = doc->m_mapCells[ZGeometry::MapCellIndex(c, r)].tile;
            // Every cell has terrain: none is left black or outside the atlas.
            if (tile != map.Tiles()[r][c] || tile < 0 || tile >= ZGeometry::kEmptyTile)
                ++wrong;
        }
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(read.trailer, "END\n");
}
