/*
 * Checks the exact bytes the deploy writer produces for the default roster and for variations of
 * it. Some tests take the expected bytes from fixture files, the others spell them out. Together
 * they pin the section order, the column before the row in a position, the blank line after a
 * block and what a NO section still writes.
 */
#include "deploy/core/DeployWriter.h"

#include "CoreTestSupport.h"
#include "DeployTestSupport.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"

#include <gtest/gtest.h>

#include <string>

TEST(DeployWriter, FormDefaultsGiveTheElevenLineFile)
{
    auto doc = DefaultRoster();
    const std::string expected = FixtureBytes("deploy_defaults.txt");
    // With an empty expectation there is nothing to compare, so the test stops here instead of
    // reporting a writer mismatch.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(WriteRoster(*doc), expected);
}

TEST(DeployWriter, WorkedExampleWithTwoRifles)
{
    auto doc = TwoRifles();
    const std::string expected = FixtureBytes("deploy_two_rifles.txt");
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(WriteRoster(*doc), expected);
}

TEST(DeployWriter, AllNoAndFreeLeavesOneEmptyLine)
{
    auto doc = DefaultRoster();
    for (auto& section : doc->m_deploySections)
        section.yesNo = kSectionNo;
    EXPECT_EQ(WriteRoster(*doc), "\r\n");
}

TEST(DeployWriter, NoSectionsStillWriteTheirUnitsInSlotOrder)
{
    auto doc = DefaultRoster();
    // Section 2 is NO by default: its units stand alone between the blocks
    // of sections 1 and 4, free slots between them leave no trace.
    doc->m_deploySlots[2][7].unitType = ZRosterTexts::kUnitTypes[7]; // ANTITANK_GUN
    PlaceAt(*doc, 2, 7, 0, 14, 24);
    // Slot 2 is filled after slot 7, yet its line is expected first: the slot index decides, not
    // the order of filling.
    doc->m_deploySlots[2][2].unitType = ZRosterTexts::kUnitTypes[1]; // MACHINEGUN, never placed
    // Section 5 switched to NO with a hypothetical rifle.
    doc->m_deploySections[5].yesNo = kSectionNo;
    doc->m_deploySlots[5][29].unitType = ZRosterTexts::kRifle;
    // Row 0, column 0 is a real place and must come out as "0 0", unlike the "-2 -2" of an
    // unplaced position.
    PlaceAt(*doc, 5, 29, 0, 0, 0);
    PlaceAt(*doc, 5, 29, 1, 7, 7); // positions 1 and 2 are not written for it
    const std::string expected = "BEGIN-DEPLOY US 50\r\nEND-DEPLOY\r\n\r\n"
                                 "BEGIN-DEPLOY GERMAN 50\r\nEND-DEPLOY\r\n\r\n"
                                 "MACHINEGUN      -2 -2   -2 -2   -2 -2\r\n"
                                 "ANTITANK_GUN    24 14   -2 -2   -2 -2\r\n"
                                 "BEGIN-DEPLOY US-HYPOTHETICAL\r\nEND-DEPLOY\r\n\r\n"
                                 "RIFLE           0 0\r\n";
    EXPECT_EQ(WriteRoster(*doc), expected);
}

TEST(DeployWriter, EmptyValueKeepsTheBlankAfterTheTitle)
{
    auto doc = DefaultRoster();
    doc->m_deploySections[1].value = "";
    const std::string bytes = WriteRoster(*doc);
    // The search includes the line ends and END-DEPLOY, so a dropped blank after GERMAN would make
    // it fail.
    EXPECT_NE(bytes.find("\r\nBEGIN-DEPLOY GERMAN \r\nEND-DEPLOY\r\n"), std::string::npos) << bytes;
}
