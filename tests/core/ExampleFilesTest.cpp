// The scenario and deploy file in examples/, made with the editor for the
// example map: they read back to what they hold, write back to the same
// bytes, and what they place stands where their names say on Map01.
#include "CoreTestSupport.h"
#include "DeployTestSupport.h"

#include "imagegen/ZTileFamilies.h"

#include "doc/ZFileBytes.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/core/ScenarioReader.h"
#include "scenario/core/ScenarioWriter.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace ZGeometry;

namespace {
const std::string kExamples = ZOVRANE_EXAMPLES;

std::string ExampleBytes(const char* name)
{
    return ReadFileBytes(kExamples + "/" + name, 100'000).bytes;
}

/// Map01, then Scenario01 opened over it as the form's Open does.
class ExampleFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        const ZMapReadResult map = LoadMapFile(kExamples + "/Map01");
        ASSERT_EQ(map.outcome, ZReadOutcome::kRead);
        ApplyMapFile(*m_doc, map);
        const ZScenarioReadResult scenario = LoadScenarioFile(kExamples + "/Scenario01");
        ASSERT_EQ(scenario.m_outcome, ZReadOutcome::kRead);
        m_strMessage = ApplyScenarioFile(*m_doc, scenario);
    }

    /// The tile families of the 3 x 3 map cells under grid cell (row, col).
    std::set<int> FamiliesUnder(int row, int col) const
    {
        std::set<int> families;
        for (int r = row * 3; r < row * 3 + 3; ++r)
            for (int c = col * 3; c < col * 3 + 3; ++c)
                families.insert(m_doc->m_mapCells[MapCellIndex(c, r)].tile / ZTileFamilies::kVariants);
        return families;
    }

    /// Whether the middle of grid cell (row, col) lies in one of zones first..first+3.
    bool InZoneOf(int firstZone, int row, int col) const
    {
        const int x = col * kGridCellSize + kGridCellSize / 2;
        const int y = row * kGridCellSize + kGridCellSize / 2;
        for (int z = firstZone; z < firstZone + 4; ++z) {
            const ZRect& r = m_doc->m_zoneRect[z];
            if (x >= r.left && x < r.right && y >= r.top && y < r.bottom)
                return true;
        }
        return false;
    }

    std::unique_ptr<CZovraneDoc> m_doc = DefaultRoster();
    std::string m_strMessage;
};
} // namespace

TEST_F(ExampleFiles, ScenarioReadsBackWithItsZonesAndFlagsOnMap01)
{
    EXPECT_EQ(m_strMessage, "") << "the scenario's map is the map loaded";
    EXPECT_EQ(m_doc->m_strMapName, "Map01");
    EXPECT_EQ(m_doc->m_szScenarioMap.Str(), "Map01");
    EXPECT_EQ(m_doc->m_strScenarioName, "Village and Bridges");

    // US 1 along the west edge, US 2 in the south-western wood; GE 1 along
    // the east edge, GE 2 in the north-eastern wood; US 3, US 4, GE 3 and GE 4
    // unset.
    const ZRect zones[kZoneCount] = {{0, 0, 180, 900},     {180, 660, 360, 900}, {}, {},
                                     {1320, 0, 1500, 900}, {1140, 0, 1320, 240}, {}, {}};
    for (int z = 0; z < kZoneCount; ++z) {
        EXPECT_EQ(m_doc->m_zoneRect[z], zones[z]) << "zone " << z;
        if (zones[z].right == 0) {
            EXPECT_EQ(ZoneTexts(*m_doc, z), (std::vector<std::string>(4, "-1"))) << "zone " << z;
        }
    }

    const struct {
        const char* name;
        int row, col;
        const char* points;
        std::set<int> families; ///< what stands there on the map: one of these
    } flags[] = {
        {"Village", 7, 6, "40", {ZTileFamilies::kHousesRed, ZTileFamilies::kHousesSlate}},
        {"Church", 8, 7, "20", {ZTileFamilies::kHousesSlate}},
        {"Road bridge", 7, 14, "30", {ZTileFamilies::kBridge}},
        {"Farm bridge", 2, 15, "20", {ZTileFamilies::kBridge}},
        {"Crossroads", 6, 21, "20", {ZTileFamilies::kRoad}},
        {"Track junction", 2, 6, "10", {ZTileFamilies::kDirtRoad}},
    };
    int placed = 0;
    for (const FlagCell& cell : m_doc->m_flagCells)
        placed += cell.hasFlag;
    EXPECT_EQ(placed, int(std::size(flags)));
    EXPECT_EQ(m_doc->m_nFlagsPlaced, int(std::size(flags)));
    for (std::size_t v = 0; v < std::size(flags); ++v) {
        const auto& flag = flags[v];
        SCOPED_TRACE(flag.name);
        const VictoryLocation& location = m_doc->m_victory[v];
        EXPECT_EQ(location.name.Str(), flag.name);
        EXPECT_EQ(location.rowText.Str(), std::to_string(flag.row));
        EXPECT_EQ(location.colText.Str(), std::to_string(flag.col));
        EXPECT_EQ(location.pointsText.Str(), flag.points);
        EXPECT_EQ(m_doc->m_flagCells[GridCellIndex(flag.row, flag.col)].hasFlag, 1);
        const std::set<int> under = FamiliesUnder(flag.row, flag.col);
        bool found = false;
        for (const int family : flag.families)
            found = found || under.count(family) > 0;
        EXPECT_TRUE(found) << "nothing the name says stands at " << flag.row << "," << flag.col;
    }
    for (std::size_t v = std::size(flags); v < std::size(m_doc->m_victory); ++v)
        EXPECT_EQ(m_doc->m_victory[v].name.Str(), "None") << v;

    EXPECT_EQ(WriteScenarioFile(*m_doc, m_doc->m_strScenarioName, m_doc->m_szScenarioNumber.View(),
                                m_doc->m_strMapName),
              ExampleBytes("Scenario01"));
}

TEST_F(ExampleFiles, DeployFileWritesBackAndItsUnitsStandInTheirSidesZones)
{
    const ZDeployReadResult result = LoadDeployFile(kExamples + "/Deploy01");
    ASSERT_TRUE(result.Accepted()) << result.m_strMessage;
    EXPECT_TRUE(result.m_notes.empty()) << result.m_notes.front();
    ASSERT_TRUE(ApplyDeployFile(*m_doc, result));
    EXPECT_EQ(WriteRoster(*m_doc), ExampleBytes("Deploy01"));

    // Five units a side on side 0, one hypothetical rifle a side.
    const std::size_t units[kSectionCount] = {5, 5, 0, 0, 1, 1};
    for (int s = 0; s < kSectionCount; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(result.m_sections[s].units.size(), units[s]);
        // A position outside its side's zone crashes the game.
        const int zones = s % 2 == 0 ? 0 : 4;
        for (const ZDeployReadResult::Unit& unit : result.m_sections[s].units) {
            for (int p = 0; p < (s >= 4 ? 1 : kPositionCount); ++p) {
                const SlotPosition& pos = unit.positions[p];
                ASSERT_NE(pos.rowText.Str(), "-2") << "line " << unit.line << " is placed";
                EXPECT_TRUE(InZoneOf(zones, std::stoi(pos.rowText.Str()), std::stoi(pos.colText.Str())))
                    << "line " << unit.line << " position " << p;
            }
        }
    }
}
