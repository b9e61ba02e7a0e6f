// The check's input as a scenario file gives it, and the check over files
// read back: what the command line relies on.
#include "check/core/ZCheckInput.h"
#include "check/core/ZDeploymentCheck.h"

#include "CheckTestSupport.h"
#include "../support/ScenarioFileLines.h"
#include "doc/ZStringLineSource.h"
#include "scenario/core/ScenarioReader.h"
#include "scenario/core/ScenarioWriter.h"
#include "scenario/core/ZScenarioCheckInput.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// The defaults go in before the file is applied over them. The loaded map is set to Map101 by
// hand, as no map is opened here.
std::unique_ptr<CZovraneDoc> ReadBytes(const std::string& bytes)
{
    auto doc = std::make_unique<CZovraneDoc>();
    doc->ApplyScenarioDefaults();
    doc->ApplyDeployDefaults();
    doc->m_szMapLoaded = "Map101";
    ZStringLineSource source(bytes);
    ApplyScenarioFile(*doc, ReadScenarioFile(source));
    return doc;
}

// Starts from a default file named Ridge for Map101 and swaps in the given lines, keyed by line
// number counted from 1.
std::unique_ptr<CZovraneDoc> ReadWithLines(const Replaced& replaced)
{
    return ReadBytes(CrLfFile(DefaultLines("Ridge", "Map101"), replaced));
}
} // namespace

TEST(CheckInputFromFile, ZoneIsOnWhenItsLineIsSet)
{
    struct Case {
        Replaced lines;
        ZZoneSwitches on;
    };
    const Case cases[] = {
        { {}, { 1, 0, 0, 0, 1, 0, 0, 0 } },
        { { { 5, "13\t0\t16\t4\t1" } }, { 1, 1, 0, 0, 1, 0, 0, 0 } },
        { { { 6, "13\t0\t16\t4\t1" } },
            { 1, 0, 1, 0, 1, 0, 0, 0 } }, // US 3 without US 2, as the reader checks the boxes
        { { { 4, "-1" }, { 8, "-1" } }, { 1, 0, 0, 0, 1, 0, 0, 0 } }, // US 1 and GE 1 are always on
        { { { 9, "" } }, { 1, 0, 0, 0, 1, 1, 0, 0 } }, // an empty line is set
        { { { 10, "-1\t" }, { 11, "-1x" } }, { 1, 0, 0, 0, 1, 0, 0, 1 } },
    };
    for (const Case& c : cases) {
        auto doc = ReadWithLines(c.lines);
        EXPECT_EQ(CheckInputFromScenarioFile(*doc, false).zoneOn, c.on) << testing::PrintToString(c.lines);
    }
}

TEST(CheckInputFromFile, NameIsEmptyOnlyWhenLineOneHoldsNothingAfter29)
{
    // A leading 29 is taken off once, so "29\t29" still leaves the name 29, and a line without it
    // is the name as it stands.
    const std::pair<std::string, std::string> cases[] = {
        { "29\t", "" },
        { "29", "" },
        { "", "" },
        { "29\tRidge", "Ridge" },
        { "29\t29", "29" },
        { "Ridge", "Ridge" },
    };
    for (const auto& [line, name] : cases)
        EXPECT_EQ(CheckInputFromScenarioFile(*ReadWithLines({ { 1, line } }), false).scenarioName, name)
            << line;
}

TEST(CheckInputFromFile, MapNamesAreComparedOnlyWithAMapLoaded)
{
    // The file names another map than the loaded one, so the two fields cannot be mixed up. The
    // flag alone empties mapLoaded; the document keeps its Map101 either way.
    auto doc = ReadWithLines({ { 3, "Map102" } });
    EXPECT_EQ(CheckInputFromScenarioFile(*doc, true).scenarioMap, "Map102");
    EXPECT_EQ(CheckInputFromScenarioFile(*doc, true).mapLoaded, "Map101");
    EXPECT_EQ(CheckInputFromScenarioFile(*doc, false).mapLoaded, "");
    EXPECT_EQ(CheckInputFromScenarioFile(*ReadWithLines({ { 3, "" } }), true).scenarioMap, "None");
}

// The editor saves a zone between its two clicks with empty second-corner
// texts; read back they are "-1" and "1". Both states must be the error.
TEST(CheckInputFromFile, ZoneSavedBetweenItsClicksIsAnErrorWhenReadBack)
{
    auto edited = SoundDoc();
    SetZone(*edited, 1, "3", "14", "", "");
    auto doc = ReadBytes(WriteScenarioFile(*edited, "Ridge", "7", "Map101"));
    // Makes sure the file really changed the empty text, so that the loop sees two different
    // states.
    ASSERT_EQ(doc->m_zoneText[1][3], "1");

    for (const CZovraneDoc* d : { edited.get(), doc.get() }) {
        // The edited document was never read from a file, so it gets the ready-made sound input
        // instead.
        const ZCheckInput input = d == doc.get() ? CheckInputFromScenarioFile(*doc, true) : SoundInput();
        const std::vector<ZFinding> findings = CheckDeployment(*d, input);
        ASSERT_FALSE(findings.empty());
        EXPECT_EQ(findings[0].severity, ZSeverity::kError);
        EXPECT_EQ(findings[0].record, (ZRecordRef { ZRecordKind::kZone, 1 }));
        // Only the first corner's cell is marked, in both states.
        EXPECT_EQ(findings[0].cells, std::vector<int> { Cell(3, 14) });
    }
}

TEST(CheckInputFromFile, SoundScenarioReadBackHasNoFinding)
{
    // The counterpart to the test above: writing and reading add no finding of their own, even
    // with the map names compared, since both are Map101.
    auto edited = SoundDoc();
    auto doc = ReadBytes(WriteScenarioFile(*edited, "Ridge", "7", "Map101"));
    EXPECT_TRUE(CheckDeployment(*doc, CheckInputFromScenarioFile(*doc, true)).empty());
}
