/*
 * Builds rosters and deploy file lines for tests and passes them through the deploy writer and
 * reader. DefaultRoster makes a document with the deployment defaults applied, and TwoRifles adds
 * two placed units to it. WriteRoster and ReadBytes go between a document and file bytes in
 * memory, and RosterDump flattens a roster to one string so that two rosters can be compared as
 * text. The line helpers build on one another: UnitLine feeds Units, Units feeds Block, and Join
 * strings such pieces together.
 */
#pragma once

#include "deploy/core/DeployReader.h"
#include "deploy/core/DeployWriter.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZStringLineSource.h"
#include "doc/ZovraneDoc.h"

#include "../support/RosterPlace.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

/// The roster as the deployment form's initialisation leaves it.
inline std::unique_ptr<CZovraneDoc> DefaultRoster()
{
    auto doc = std::make_unique<CZovraneDoc>();
    doc->ApplyDeployDefaults();
    return doc;
}

/// The roster the worked example's file holds, built as the editor does.
inline std::unique_ptr<CZovraneDoc> TwoRifles()
{
    auto doc = DefaultRoster();
    doc->m_deploySlots[0][0].unitType = ZRosterTexts::kRifle;
    // After the document come section, slot, position, row and column. A deploy file prints the
    // column first, so row 10, column 3 appears as "3 10".
    PlaceAt(*doc, 0, 0, 0, 10, 3);
    PlaceAt(*doc, 0, 0, 1, 10, 4);
    PlaceAt(*doc, 0, 0, 2, 11, 5);
    doc->m_deploySlots[4][0].unitType = ZRosterTexts::kRifle;
    PlaceAt(*doc, 4, 0, 0, 9, 12);
    return doc;
}

inline std::string WriteRoster(const CZovraneDoc& doc)
{
    return WriteDeployFile(doc);
}

inline ZDeployReadResult ReadBytes(const std::string& bytes)
{
    ZStringLineSource source(bytes);
    return ReadDeployFile(source);
}

/// Every roster field, the cells included, one line per section and slot.
inline std::string RosterDump(const CZovraneDoc& doc)
{
    std::string text = doc.m_szEndDeploy.Str() + "\n";
    // Free slots are dumped too, so a unit in the wrong slot shows as a difference: 1 + 6 + 6 * 30
    // = 187 lines.
    for (int s = 0; s < 6; ++s) {
        const DeploySection& section = doc.m_deploySections[s];
        text += section.title.Str() + "|" + section.value.Str() + "|" + std::to_string(section.yesNo) + "\n";
        for (int i = 0; i < 30; ++i) {
            text += std::to_string(s) + "." + std::to_string(i) + " " + doc.m_deploySlots[s][i].unitType.Str();
            for (const SlotPosition& pos : doc.m_slotPositions[s][i])
                text += " " + pos.colText.Str() + "," + pos.rowText.Str() + "," + std::to_string(pos.cell);
            text += "\n";
        }
    }
    return text;
}

inline const std::string kRifle(ZRosterTexts::kRifle);

/// Unit line k: a distinct placed rifle of a unit section.
inline std::string UnitLine(int k)
{
    // k = 27 gives column 2 and row 12. The pairs repeat after 75, so lines are distinct only
    // within a run of 75.
    return kRifle + std::to_string(k % 25) + " " + std::to_string(k % 15) + "   -2 -2   0 0";
}

inline std::vector<std::string> Units(int count, int first = 0)
{
    std::vector<std::string> lines;
    for (int k = 0; k < count; ++k)
        lines.push_back(UnitLine(first + k));
    return lines;
}

inline std::vector<std::string> Block(const std::string& header, int units)
{
    std::vector<std::string> lines = {header};
    for (const std::string& line : Units(units))
        lines.push_back(line);
    lines.push_back("END-DEPLOY");
    // This becomes the blank line that separates a block from the next.
    lines.push_back("");
    return lines;
}

inline std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts)
{
    std::vector<std::string> lines;
    for (const auto& part : parts)
        lines.insert(lines.end(), part.begin(), part.end());
    return lines;
}

inline const std::vector<std::string> kUs = Block("BEGIN-DEPLOY US 50", 0);
inline const std::vector<std::string> kGe = Block("BEGIN-DEPLOY GERMAN 50", 0);
// No empty string follows the last END-DEPLOY, so this tail belongs at the end of a file. After
// kUs and kGe it makes 3 + 3 + 5 = 11 lines.
inline const std::vector<std::string> kHypoTail = {"BEGIN-DEPLOY US-HYPOTHETICAL", "END-DEPLOY", "",
                                            "BEGIN-DEPLOY GERMAN-HYPOTHETICAL", "END-DEPLOY"};
