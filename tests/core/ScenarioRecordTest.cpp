/*
 * Checks the two ways a document's scenario fields are reset and how a zone's corner texts become
 * a rectangle. EditedDoc supplies a document whose fields already hold edited values, so a field
 * that a reset skips still shows its edit. ApplyScenarioDefaults also returns the flag mode to
 * idle, while ResetScenarioRecord keeps that mode and the loaded map; both leave rectangles and
 * flag marks alone. The other tests build fresh documents.
 */
#include "CoreTestSupport.h"
#include "doc/ZEditMode.h"
#include "doc/ZovraneDoc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ZGeometry;

namespace {
// A document with every scenario member away from its defaults.
std::unique_ptr<CZovraneDoc> EditedDoc()
{
    auto doc = std::make_unique<CZovraneDoc>();
    doc->m_strScenarioName = "Edited";
    doc->m_szScenarioNumber = "12";
    doc->m_szMapLoaded = "Map101";
    doc->m_szScenarioMap = "Map102";
    for (auto& zone : doc->m_zoneText)
        for (auto& text : zone)
            text = "7";
    doc->m_victory[3].name = "Church";
    doc->m_victory[3].pointsText = "100";
    doc->SetFlagCounts(14, 1);
    doc->m_zoneRect[1] = ZRect{60, 60, 120, 120};
    doc->m_flagCells[9].hasFlag = 1;
    doc->m_zoneMode[2] = ZEditMode::kZoneFirstArmed;
    doc->m_nFlagMode = ZEditMode::kFlagPlace;
    return doc;
}
} // namespace

TEST(ScenarioRecord, FormDefaults)
{
    auto doc = EditedDoc();
    doc->ApplyScenarioDefaults();
    EXPECT_EQ(doc->m_strScenarioName, "Empty Name");
    EXPECT_EQ(doc->m_szScenarioNumber, "999");
    EXPECT_EQ(doc->m_szMapLoaded, "Map???");
    EXPECT_EQ(doc->m_szScenarioMap, "Map???");
    ExpectDefaultZoneTexts(*doc);
    ExpectEmptyVictories(*doc);
    EXPECT_EQ(doc->m_nFlagsLeft, 15);
    EXPECT_EQ(doc->m_nFlagsPlaced, 0);
    EXPECT_EQ(doc->m_szFlagsLeft, "15");
    EXPECT_EQ(doc->m_szFlagsPlaced, "0");
    EXPECT_EQ(doc->m_nFlagMode, ZEditMode::kFlagIdle);
    // Rectangles, marks and zone modes stay.
    EXPECT_EQ(doc->m_zoneRect[1], (ZRect{60, 60, 120, 120}));
    // EditedDoc gives zone 0 no rectangle, and it still has none here: resetting the zone texts
    // does not derive rectangles from them.
    EXPECT_EQ(doc->m_zoneRect[0], ZRect{});
    EXPECT_EQ(doc->m_flagCells[9].hasFlag, 1);
    EXPECT_EQ(doc->m_zoneMode[2], ZEditMode::kZoneFirstArmed);
}

TEST(ScenarioRecord, ResetBeforeReading)
{
    auto doc = EditedDoc();
    doc->ResetScenarioRecord();
    EXPECT_EQ(doc->m_strScenarioName, "");
    EXPECT_TRUE(doc->m_szScenarioNumber.Empty());
    // Empty() alone could pass with only the first byte cleared, leaving the '2' of "12" behind,
    // so the four bytes are checked one by one.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(doc->m_szScenarioNumber.CStr()[i], '\0');
    EXPECT_EQ(doc->m_szScenarioMap, "None");
    EXPECT_EQ(doc->m_szMapLoaded, "Map101");
    for (int z = 0; z < kZoneCount; ++z)
        EXPECT_EQ(ZoneTexts(*doc, z), (std::vector<std::string>(4, "-1"))) << z;
    ExpectEmptyVictories(*doc);
    EXPECT_EQ(doc->m_szFlagsLeft, "15");
    EXPECT_EQ(doc->m_szFlagsPlaced, "0");
    EXPECT_EQ(doc->m_zoneRect[1], (ZRect{60, 60, 120, 120}));
    EXPECT_EQ(doc->m_flagCells[9].hasFlag, 1);
    EXPECT_EQ(doc->m_nFlagMode, ZEditMode::kFlagPlace);
}

TEST(ScenarioRecord, CornerTextsToRectangle)
{
    struct Row {
        const char* name;
        const char* t[4];
        ZRect rect;
    };
    // Four distinct values, so a coordinate that the call leaves alone can be told from one it
    // writes.
    const ZRect before{1, 2, 3, 4};
    // Texts run row, column, row, column on 60-pixel cells. For "0", "8", "14", "12" the left is
    // 8*60=480, the top 0, the right (12+1)*60=780 and the bottom (14+1)*60=900. Each corner is
    // converted by itself and the two are not sorted, so a reversed capture gives a left of 720
    // and a right of 540.
    const Row rows[] = {
        {"default US 1", {"0", "8", "14", "12"}, {480, 0, 780, 900}},
        {"default GE 1", {"0", "0", "14", "4"}, {0, 0, 300, 900}},
        {"unset names no cell", {"-1", "-1", "-1", "-1"}, before},
        {"row past the grid", {"15", "0", "16", "0"}, before},
        {"column past the grid", {"0", "25", "0", "30"}, before},
        {"first corner only", {"3", "5", "-1", "-1"}, {300, 180, 3, 4}},
        {"second corner only", {"-1", "-1", "2", "1"}, {1, 2, 120, 180}},
        {"empty texts read as 0: cell 0", {"", "", "", ""}, {0, 0, 60, 60}},
        {"captured from bottom-right to top-left", {"14", "12", "0", "8"}, {720, 840, 540, 60}},
        {"blanks and trailing text", {" 1", "2x", "+3", "4"}, {120, 60, 300, 240}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto doc = std::make_unique<CZovraneDoc>();
        doc->m_zoneRect[5] = before;
        for (int t = 0; t < 4; ++t)
            doc->m_zoneText[5][t] = row.t[t];
        doc->ZoneRectFromTexts(5);
        EXPECT_EQ(doc->m_zoneRect[5], row.rect);
    }
}

TEST(ScenarioRecord, PointsOfOneHundredStayInTheirField)
{
    auto doc = std::make_unique<CZovraneDoc>();
    doc->ApplyScenarioDefaults();
    doc->m_victory[0].pointsText = "100";
    EXPECT_EQ(doc->m_victory[0].pointsText, "100");
    EXPECT_EQ(doc->m_victory[1].name, "None");
    // The field keeps three characters, so a longer text loses its tail instead of running into
    // the next victory entry.
    doc->m_victory[0].pointsText = "1000";
    EXPECT_EQ(doc->m_victory[0].pointsText, "100");
}
