#pragma once

#include "doc/ZovraneDoc.h"
#include "scenario/core/ZScenarioFormOps.h"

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

/// A scenario form that records every call, in order, as one line of text,
/// and keeps the latest state of each edit, box and zone entry.
class RecordingFormOps : public ZScenarioFormOps {
public:
    void ShowText(int editId, const std::string& text) override
    {
        m_calls.push_back("text " + std::to_string(editId) + " " + text);
        m_texts[editId] = text;
    }
    void SetCheck(int boxId, bool checked) override
    {
        m_calls.push_back("check " + std::to_string(boxId) + (checked ? " on" : " off"));
        m_checks[boxId] = checked;
    }
    void SetZoneEntry(int entry, const std::string& text) override
    {
        m_calls.push_back("entry " + std::to_string(entry) + " " + text);
        m_entries[entry] = text;
    }
    void RequestRepaint() override { m_calls.push_back("repaint"); }
    void ShowMessage(const std::string& text, ZMessageType type) override
    {
        m_calls.push_back("message " + std::to_string(type) + " " + text);
    }

    std::vector<std::string> m_calls;
    std::map<int, std::string> m_texts;
    std::map<int, bool> m_checks;
    std::map<int, std::string> m_entries;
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
