// Writing a roster, reading the file back and writing again gives the same
// bytes, for rosters the deployment form can build.
#include "DeployTestSupport.h"

#include "doc/ZRosterTexts.h"

#include "../support/FileText.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {
/// A roster the form can build: any of the ten types or a free slot in any
/// slot of any section, YES or NO words, values of up to 2 digits or none,
/// positions placed anywhere on the grid or not at all.
void RandomRoster(CZovraneDoc& doc, std::mt19937& rng)
{
    auto pick = [&rng](int n) { return int(std::uniform_int_distribution<int>(0, n - 1)(rng)); };
    doc.ApplyDeployDefaults();
    // Few, some or many units a section, so that full sections come up too.
    const int density[] = {0, 10, 50, 95, 100};
    for (int s = 0; s < 6; ++s) {
        DeploySection& section = doc.m_deploySections[s];
        section.yesNo = static_cast<ZYesNo>(pick(2));
        if (s < 4) {
            std::string value;
            for (int d = pick(3); d > 0; --d)
                value += char('0' + pick(10));
            section.value = value;
        }
        const int fill = density[pick(5)];
        for (int i = 0; i < 30; ++i) {
            doc.m_deploySlots[s][i].unitType =
                pick(100) < fill ? ZRosterTexts::kUnitTypes[std::size_t(pick(10))] : ZRosterTexts::kFreeSlot;
            for (int p = 0; p < 3; ++p) {
                if (pick(3) == 0)
                    doc.m_slotPositions[s][i][p] = UnplacedPosition();
                else
                    PlaceAt(doc, s, i, p, pick(15), pick(25));
            }
        }
    }
}
} // namespace

TEST(DeployRoundTrip, RandomRostersReadBackToTheSameBytes)
{
    std::mt19937 rng(20240611);
    auto original = std::make_unique<CZovraneDoc>();
    auto restored = std::make_unique<CZovraneDoc>();
    for (int iteration = 0; iteration < 3000; ++iteration) {
        SCOPED_TRACE(iteration);
        RandomRoster(*original, rng);
        RandomRoster(*restored, rng); // what the reader must replace
        const std::string bytes = WriteRoster(*original);
        const ZDeployReadResult result = ReadBytes(bytes);
        ASSERT_TRUE(result.Accepted()) << result.m_strMessage << "\n" << bytes;
        ASSERT_TRUE(ApplyDeployFile(*restored, result));
        ASSERT_EQ(WriteRoster(*restored), bytes);

        // Every unit names the line it came from.
        const std::vector<std::string> lines = CrLfLines(bytes);
        for (int s = 0; s < 6; ++s) {
            for (int i = 0; i < 30; ++i) {
                const int line = result.LineOf(s, i);
                const bool free = restored->m_deploySlots[s][i].unitType == ZRosterTexts::kFreeSlot;
                ASSERT_EQ(line == 0, free) << s << "." << i;
                if (!free) {
                    ASSERT_EQ(lines.at(std::size_t(line - 1)).substr(0, 16), restored->m_deploySlots[s][i].unitType.View());
                }
            }
        }
        // The hypothetical sections can be told apart in any file: their
        // units come back in their slots from 0, position 0 as it was.
        for (int s = 4; s < 6; ++s) {
            int slot = 0;
            for (int i = 0; i < 30; ++i) {
                if (original->m_deploySlots[s][i].unitType == ZRosterTexts::kFreeSlot)
                    continue;
                ASSERT_EQ(restored->m_deploySlots[s][slot].unitType, original->m_deploySlots[s][i].unitType.View());
                ASSERT_EQ(restored->m_slotPositions[s][slot][0].cell, original->m_slotPositions[s][i][0].cell);
                ++slot;
            }
            ASSERT_EQ(restored->m_deploySections[s].yesNo, original->m_deploySections[s].yesNo);
        }
    }
}
