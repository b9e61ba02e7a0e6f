// Which file line a finding's record comes from.
#include "check/core/ZFindingLine.h"

#include "deploy/core/ZDeployReadResult.h"
#include "doc/ZStringLineSource.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/ScenarioReader.h"

#include <gtest/gtest.h>

#include <memory>

namespace {
std::unique_ptr<CZovraneDoc> Read(const std::string& firstLine, int lineCount)
{
    std::string bytes = firstLine + "\r\n";
    for (int n = 2; n <= lineCount; ++n)
        bytes += "line " + std::to_string(n) + "\r\n";
    auto doc = std::make_unique<CZovraneDoc>();
    doc->ApplyScenarioDefaults();
    ZStringLineSource source(bytes);
    ApplyScenarioFile(*doc, ReadScenarioFile(source));
    return doc;
}

ZFinding About(ZRecordRef record)
{
    return ZFinding { ZSeverity::kError, "x", {}, record };
}

// A deploy file read with units in slots 0 to 4 of every section, the unit
// in slot i of section s on line 100 * s + i.
ZDeployReadResult NumberedDeploy()
{
    ZDeployReadResult deploy;
    deploy.m_status = ZDeployReadResult::Status::kAccepted;
    for (int s = 0; s < 6; ++s)
        for (int i = 0; i < 5; ++i) {
            ZDeployReadResult::Unit unit;
            unit.line = 100 * s + i;
            deploy.m_sections[s].units.push_back(unit);
        }
    return deploy;
}
} // namespace

TEST(FindingLine, ScenarioRecordsNameTheirLines)
{
    auto doc = Read("29\tRidge", 29);
    const std::pair<ZRecordRef, int> cases[] = {
        { { ZRecordKind::kScenarioName }, 1 },
        { { ZRecordKind::kScenarioMap }, 3 },
        { { ZRecordKind::kZone, 0 }, 4 },
        { { ZRecordKind::kZone, 7 }, 11 },
        { { ZRecordKind::kVictory, 0 }, 12 },
        { { ZRecordKind::kVictory, 14 }, 26 },
        { { ZRecordKind::kFlagMark, 30 }, 0 },
    };
    for (const auto& [record, line] : cases)
        EXPECT_EQ(FindingLine(About(record), *doc, nullptr), (ZFileLine { ZCheckFile::kScenario, line }))
            << static_cast<int>(record.kind) << " " << record.index;
}

// A line of 59 characters or more is read in two pieces: every record
// after it comes from the line above its index.
TEST(FindingLine, LongLineMovesTheLaterRecordsUp)
{
    auto doc = Read("29\t" + std::string(70, 'n'), 29);
    EXPECT_EQ(FindingLine(About({ ZRecordKind::kScenarioName }), *doc, nullptr).line, 1);
    EXPECT_EQ(FindingLine(About({ ZRecordKind::kScenarioMap }), *doc, nullptr).line, 2);
    EXPECT_EQ(FindingLine(About({ ZRecordKind::kZone, 0 }), *doc, nullptr).line, 3);
    EXPECT_EQ(FindingLine(About({ ZRecordKind::kVictory, 14 }), *doc, nullptr).line, 25);
    // 58 characters and the line feed fit the bound: no shift.
    auto fits = Read(std::string(58, 'n'), 29);
    EXPECT_EQ(FindingLine(About({ ZRecordKind::kZone, 0 }), *fits, nullptr).line, 4);
}

TEST(FindingLine, LinesMissingAtTheEndStillCount)
{
    auto doc = Read("29\tRidge", 10);
    EXPECT_EQ(FindingLine(About({ ZRecordKind::kVictory, 3 }), *doc, nullptr).line, 15);
}

TEST(FindingLine, UnitsAndSectionsNameTheirDeployLine)
{
    auto doc = Read("29\tRidge", 29);
    const ZDeployReadResult deploy = NumberedDeploy();
    EXPECT_EQ(FindingLine(About({ ZRecordKind::kUnit, 1, 3, 2 }), *doc, &deploy),
        (ZFileLine { ZCheckFile::kDeploy, 103 }));
    EXPECT_EQ(FindingLine(About({ ZRecordKind::kSection, 2, 4 }), *doc, &deploy),
        (ZFileLine { ZCheckFile::kDeploy, 204 }));
    EXPECT_EQ(FindingLine(About({ ZRecordKind::kUnit, 1, 3, 2 }), *doc, nullptr),
        (ZFileLine { ZCheckFile::kDeploy, 0 }));
}
