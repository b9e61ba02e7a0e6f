#pragma once

#include "doc/ZovraneDoc.h"

#include "../support/FileText.h"
#include "../support/TempDir.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

inline std::string FixturePath(const std::string& name)
{
    return std::string(ZOVRANE_FIXTURES) + "/" + name;
}

/// The bytes of a file in tests/fixtures.
inline std::string FixtureBytes(const std::string& name)
{
    return ReadWholeFile(FixturePath(name));
}

/// The four corner texts of zone z.
inline std::vector<std::string> ZoneTexts(const CZovraneDoc& doc, int z)
{
    std::vector<std::string> texts;
    for (const auto& text : doc.m_zoneText[z])
        texts.push_back(text.Str());
    return texts;
}

/// The form's default corner texts: US 1 and GE 1 set, the others "-1".
inline void ExpectDefaultZoneTexts(const CZovraneDoc& doc)
{
    EXPECT_EQ(ZoneTexts(doc, 0), (std::vector<std::string>{"0", "8", "14", "12"}));
    EXPECT_EQ(ZoneTexts(doc, 4), (std::vector<std::string>{"0", "0", "14", "4"}));
    for (int z : {1, 2, 3, 5, 6, 7})
        EXPECT_EQ(ZoneTexts(doc, z), (std::vector<std::string>(4, "-1"))) << z;
}

/// Every victory location "None", "0", "0", "0".
inline void ExpectEmptyVictories(const CZovraneDoc& doc)
{
    for (const VictoryLocation& loc : doc.m_victory) {
        EXPECT_EQ(loc.name, "None");
        EXPECT_EQ(loc.rowText, "0");
        EXPECT_EQ(loc.colText, "0");
        EXPECT_EQ(loc.pointsText, "0");
    }
}
