#pragma once

#include "check/core/ZCheckInput.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"

#include "../support/FileText.h"
#include "../support/RosterPlace.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

/// Lines of a file, each (counting from 1) put in its place.
using Replaced = std::vector<std::pair<int, std::string>>;

/// The lines, those in replaced put in their place, each followed by CR LF.
inline std::string CrLfFile(std::vector<std::string> lines, const Replaced& replaced)
{
    for (const auto& [line, text] : replaced)
        lines[line - 1] = text;
    return CrLfFile(lines);
}

/// Cell index of a grid row and column.
constexpr int Cell(int row, int col)
{
    return row * 25 + col;
}

inline void SetZone(CZovraneDoc& doc, int z, const char* r1, const char* c1, const char* r2, const char* c2)
{
    doc.m_zoneText[z][0] = r1;
    doc.m_zoneText[z][1] = c1;
    doc.m_zoneText[z][2] = r2;
    doc.m_zoneText[z][3] = c2;
}

/// Puts a unit of the given type (an index into the ten types) in a slot,
/// placed at the three cells (a hypothetical section uses the first).
inline void PutUnit(
    CZovraneDoc& doc, int s, int i, int type, int r0, int c0, int r1 = 0, int c1 = 0, int r2 = 0, int c2 = 0)
{
    doc.m_deploySlots[s][i].unitType = ZRosterTexts::kUnitTypes[type];
    PlaceAt(doc, s, i, 0, r0, c0);
    if (!ZRosterTexts::IsHypothetical(s)) {
        PlaceAt(doc, s, i, 1, r1, c1);
        PlaceAt(doc, s, i, 2, r2, c2);
    }
}

inline void SetVictory(
    CZovraneDoc& doc, int v, const char* name, const char* row, const char* col, const char* points)
{
    doc.m_victory[v].name = name;
    doc.m_victory[v].rowText = row;
    doc.m_victory[v].colText = col;
    doc.m_victory[v].pointsText = points;
}

inline constexpr int kTank = 8;
inline constexpr int kMachinegun = 1;
inline constexpr int kRifle = 0;

/// A sound deployment: the start-up defaults (US 1 columns 8 to 12, GE 1
/// columns 0 to 4, all rows) plus US 2 (rows 0 to 4, columns 13 to 16) and
/// GE 2 (rows 10 to 14, columns 20 to 24) switched on, a rifle and a
/// machine gun for the US, a tank for the Germans, one hypothetical rifle
/// each, and two victory flags.
inline std::unique_ptr<CZovraneDoc> SoundDoc()
{
    auto doc = std::make_unique<CZovraneDoc>();
    doc->ApplyScenarioDefaults();
    doc->ApplyDeployDefaults();
    SetZone(*doc, 1, "0", "13", "4", "16");
    SetZone(*doc, 5, "10", "20", "14", "24");
    PutUnit(*doc, 0, 0, kRifle, 5, 9, 5, 10, 6, 10);
    PutUnit(*doc, 0, 3, kMachinegun, 2, 14, 2, 15, 3, 15);
    PutUnit(*doc, 1, 0, kTank, 7, 1, 7, 2, 8, 2);
    PutUnit(*doc, 4, 0, kRifle, 9, 11);
    PutUnit(*doc, 5, 1, kRifle, 12, 22);
    SetVictory(*doc, 0, "Church", "5", "18", "20");
    SetVictory(*doc, 1, "Mill", "10", "6", "10");
    doc->m_flagCells[Cell(5, 18)].hasFlag = 1;
    doc->m_flagCells[Cell(10, 6)].hasFlag = 1;
    doc->SetFlagCounts(13, 2);
    return doc;
}

/// The form state that goes with SoundDoc: US 1, US 2, GE 1, GE 2 on, a
/// name, the map the scenario names loaded.
inline ZCheckInput SoundInput()
{
    ZCheckInput input;
    input.zoneOn[1] = true;
    input.zoneOn[5] = true;
    input.scenarioName = "Ridge";
    input.scenarioMap = "Map101";
    input.mapLoaded = "Map101";
    return input;
}
