#include "ScenarioReader.h"

#include "doc/ZFileBytes.h"
#include "doc/ZLineSource.h"
#include "doc/ZReadRefusal.h"
#include "doc/ZScenarioLines.h"
#include "doc/ZStringLineSource.h"
#include "doc/ZTextNumber.h"
#include "doc/ZWindows1252.h"
#include "doc/ZZoneSwitches.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/ZReadLineOrEmpty.h"
#include "scenario/core/ZTextPieces.h"
#include "scenario/core/ZScenarioFormOps.h"
#include "scenario/core/ZScenarioIds.h"

#include <string>

using namespace ZGeometry;
using namespace ZScenarioLines;

namespace {
constexpr int kLinesRead = 26;
constexpr std::string_view kTabs = "\t\n";
constexpr std::string_view kBlanks = " \t\n";

static_assert(kScenarioFileBytes == sizeof CZovraneDoc::m_scenarioLines);

/// The form update for zone z's line (zones 0 and 4 have none). An unset
/// second zone of a side switches off the side's zones 2 to 4.
void ApplyZoneFormUpdate(CZovraneDoc& doc, ZScenarioFormOps& form, int z, bool unset)
{
    using namespace ZScenarioIds;
    static constexpr int kBoxes[kZoneCount] = {0, kUs2Box, kUs3Box, kUs4Box, 0, kGe2Box, kGe3Box, kGe4Box};
    if (z == 0 || z == 4)
        return;
    if (!unset) {
        form.SetCheck(kBoxes[z], true);
        form.SetZoneEntry(z, std::string(kZoneOnEntries[std::size_t(z)]));
        return;
    }
    if (z != 1 && z != 5)
        return;
    for (int off = z; off < z + 3; ++off) {
        form.SetCheck(kBoxes[off], false);
        form.SetZoneEntry(off, std::string(kZoneOffEntry));
        for (auto& text : doc.m_zoneText[off])
            text = "-1";
    }
}

/// Copies the pieces of a zone line into the corner texts: column and row
/// of the first corner, then of the second. Nothing when the first piece
/// is "-1" or the line has none.
void ReadZoneTexts(ZFixedText<3> (&texts)[4], std::string_view line)
{
    static constexpr int kTarget[4] = {1, 0, 3, 2};
    int i = 0;
    ForEachPiece(line, kTabs, [&](std::string_view piece) {
        if (i == 0 && piece == "-1")
            return false;
        texts[kTarget[i++]] = piece;
        return i < 4;
    });
}

/// Name, column, row and points from the pieces of a victory line; fields
/// without a piece keep their values.
void ReadVictory(VictoryLocation& loc, std::string_view line)
{
    int i = 0;
    ForEachPiece(line, kTabs, [&](std::string_view piece) {
        switch (i++) {
        case 0: loc.name = piece; break;
        case 1: loc.colText = piece; break;
        case 2: loc.rowText = piece; break;
        default: loc.pointsText = piece; break;
        }
        return i < 4;
    });
}

/// Marks the flag of every victory location worth points whose row and
/// column name a grid cell, counting one flag per location.
void PlaceFlags(CZovraneDoc& doc)
{
    int left = doc.m_nFlagsLeft;
    int placed = doc.m_nFlagsPlaced;
    for (const VictoryLocation& loc : doc.m_victory) {
        const int row = ParseDecimal(loc.rowText.View());
        const int col = ParseDecimal(loc.colText.View());
        if (ParseDecimal(loc.pointsText.View()) <= 0)
            continue;
        for (int k = 0; k < kGridCellCount; ++k) {
            if (doc.m_gridCells[k].row == row && doc.m_gridCells[k].col == col) {
                doc.m_flagCells[k].hasFlag = 1;
                --left;
                ++placed;
                break; // a row and column name one cell at most
            }
        }
    }
    doc.SetFlagCounts(left, placed);
}
} // namespace

bool IsUnsetZoneLine(std::string_view line)
{
    if (line.substr(0, 2) != "-1")
        return false;
    return line.size() == 2 || line[2] == '\t' || line[2] == '\n';
}

void ReadScenarioFile(CZovraneDoc& doc, ZLineSource& source, ZScenarioFormOps& form)
{
    using namespace ZScenarioIds;
    for (int i = 0; i < kLinesRead; ++i)
        ReadLineOrEmpty(source, doc.m_scenarioLines[i]);

    // The file's flags and zones go onto a clean map.
    doc.ClearFlagsAndZones();
    ResetScenario(doc, form);

    // The name is the last tab-separated piece, so "29\t" alone reads as "29".
    ForEachPiece(doc.m_scenarioLines[0].View(), kTabs, [&doc](std::string_view piece) {
        doc.m_strScenarioName = piece;
        return true;
    });
    form.ShowText(kNameEdit, doc.m_strScenarioName);

    const std::string_view number = LastPiece(doc.m_scenarioLines[1].View(), kBlanks);
    if (!number.empty())
        doc.m_szScenarioNumber = number;
    form.ShowText(kNumberEdit, doc.m_szScenarioNumber.Str());

    const std::string_view map = LastPiece(doc.m_scenarioLines[kMapLine].View(), kBlanks);
    if (!map.empty())
        doc.m_szScenarioMap = map;
    if (doc.m_szScenarioMap == doc.m_szMapLoaded) {
        form.ShowText(kMapNameEdit, doc.m_szScenarioMap.Str());
    } else {
        // Messages are UTF-8; both names are in the game's Windows-1252 bytes.
        form.ShowMessage("You have : " + ZWindows1252::ToUtf8(doc.m_szMapLoaded.View()) + " loaded in the Map View.\n" +
                             "Please load Map file : " + ZWindows1252::ToUtf8(doc.m_szScenarioMap.View()) +
                             " , to reflect the Senario information correctly.",
                         64);
    }

    for (int z = 0; z < kZoneCount; ++z) {
        const std::string_view line = doc.m_scenarioLines[kFirstZoneLine + z].View();
        ApplyZoneFormUpdate(doc, form, z, IsUnsetZoneLine(line));
        ReadZoneTexts(doc.m_zoneText[z], line);
    }
    for (int v = 0; v < kVictoryCount; ++v)
        ReadVictory(doc.m_victory[v], doc.m_scenarioLines[kFirstVictoryLine + v].View());

    PlaceFlags(doc);
    form.ShowText(kFlagsLeftEdit, doc.m_szFlagsLeft.Str());
    form.ShowText(kFlagsPlacedEdit, doc.m_szFlagsPlaced.Str());

    for (int z = 0; z < kZoneCount; ++z)
        doc.ZoneRectFromTexts(z);
    form.RequestRepaint();
}

ZReadOutcome LoadScenarioFile(CZovraneDoc& doc, const std::string& path, ZScenarioFormOps& form,
                              ZReadRefusal* refusal)
{
    const ZFileBytes file = ReadFileOfKind(path, kScenarioFileBytes, ZFileKind::Kind::kScenario, refusal);
    if (file.outcome == ZReadOutcome::kRefused)
        return file.outcome;
    doc.m_strScenarioPath = path;
    doc.m_nScenarioInResult = file.outcome == ZReadOutcome::kRead ? 1 : 0;
    if (file.outcome == ZReadOutcome::kRead) {
        ZStringLineSource source(file.bytes);
        ReadScenarioFile(doc, source, form);
    }
    return file.outcome;
}
