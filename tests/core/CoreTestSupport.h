#pragma once

#include "doc/ZLineSink.h"
#include "doc/ZovraneDoc.h"

#include "../support/TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

/// The bytes of a file in tests/fixtures.
inline std::string FixtureBytes(const std::string& name)
{
    std::ifstream in(std::string(ZOVRANE_FIXTURES) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::string FixturePath(const std::string& name)
{
    return std::string(ZOVRANE_FIXTURES) + "/" + name;
}

/// Joins lines, each followed by CR LF, as a file written in text mode.
inline std::string CrLfFile(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

/// A sink whose write number failAt (counting from 0) and every later one
/// fail; the bytes of the writes before it are kept.
class FailingSink : public ZLineSink {
public:
    explicit FailingSink(int failAt) : m_nFailAt(failAt) {}
    bool WriteString(std::string_view text) override
    {
        if (m_nWrites++ >= m_nFailAt)
            return false;
        m_bytes += text;
        return true;
    }
    int m_nFailAt;
    int m_nWrites = 0;
    std::string m_bytes;
};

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
