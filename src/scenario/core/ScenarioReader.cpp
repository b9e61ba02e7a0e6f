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
#include "doc/ZTextPieces.h"

#include <algorithm>
#include <string>

using namespace ZGeometry;
using namespace ZScenarioLines;

namespace {
constexpr std::string_view kTabs = "\t\n";
constexpr std::string_view kBlanks = " \t\n";

static_assert(kScenarioFileBytes == sizeof CZovraneDoc::m_scenarioLines);
static_assert(sizeof ZScenarioReadResult::m_lines == sizeof CZovraneDoc::m_scenarioLines);

/// The zones zone z's line switches (zones 0 and 4 are always on): a set
/// line switches its zone on; an unset second zone of a side switches off
/// the side's zones 2 to 4 and empties their corner texts.
void ApplyZoneSwitch(CZovraneDoc& doc, int z, bool unset)
{
    if (z == 0 || z == 4)
        return;
    if (!unset) {
        doc.m_zoneOn[std::size_t(z)] = true;
        return;
    }
    if (z != 1 && z != 5)
        return;
    for (int off = z; off < z + 3; ++off) {
        doc.m_zoneOn[std::size_t(off)] = false;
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
/// column name a grid cell. The locations are a stack: the placed ones are
/// 0 to placed - 1, and the next flag fills location placed; every location
/// up to the last one the file holds counts as placed, worth points or not,
/// so that no flag placed later takes the place of one the file holds.
void PlaceFlags(CZovraneDoc& doc)
{
    int placed = 0;
    for (int v = 0; v < kVictoryCount; ++v) {
        const VictoryLocation& loc = doc.m_victory[v];
        if (!IsEmptyLocation(loc))
            placed = v + 1;
        const int row = ParseDecimal(loc.rowText.View());
        const int col = ParseDecimal(loc.colText.View());
        if (ParseDecimal(loc.pointsText.View()) > 0 && IsGridCell(row, col))
            doc.m_flagCells[GridCellIndex(row, col)].hasFlag = 1;
    }
    doc.SetFlagCounts(kVictoryCount - placed, placed);
}
} // namespace

bool IsUnsetZoneLine(std::string_view line)
{
    if (line.substr(0, 2) != "-1")
        return false;
    return line.size() == 2 || line[2] == '\t' || line[2] == '\n';
}

ZScenarioReadResult ReadScenarioFile(ZLineSource& source)
{
    ZScenarioReadResult result;
    for (ZFixedText<60>& line : result.m_lines)
        ReadLineOrEmpty(source, line);
    return result;
}

ZScenarioReadResult LoadScenarioFile(const std::string& path)
{
    ZScenarioReadResult result;
    const ZFileBytes file = ReadFileOfKind(path, kScenarioFileBytes, ZFileKind::Kind::kScenario, &result.m_refusal);
    if (file.outcome == ZReadOutcome::kRead) {
        ZStringLineSource source(file.bytes);
        result = ReadScenarioFile(source);
    }
    result.m_outcome = file.outcome;
    return result;
}

std::string ApplyScenarioFile(CZovraneDoc& doc, const ZScenarioReadResult& result)
{
    std::string message;
    if (!result.Read())
        return message;
    std::copy(std::begin(result.m_lines), std::end(result.m_lines), doc.m_scenarioLines);

    // The file's flags and zones go onto a clean map.
    doc.ClearFlagsAndZones();
    doc.ResetScenarioRecord();

    // The name is the last tab-separated piece, so "29\t" alone reads as "29".
    ForEachPiece(doc.m_scenarioLines[0].View(), kTabs, [&doc](std::string_view piece) {
        doc.m_strScenarioName = piece;
        return true;
    });
    doc.m_strNameText = ZWindows1252::ToUtf8(doc.m_strScenarioName);

    const std::string_view number = LastPiece(doc.m_scenarioLines[1].View(), kBlanks);
    if (!number.empty())
        doc.m_szScenarioNumber = number;
    doc.m_strNumberText = ZWindows1252::ToUtf8(doc.m_szScenarioNumber.View());

    const std::string_view map = LastPiece(doc.m_scenarioLines[kMapLine].View(), kBlanks);
    if (!map.empty())
        doc.m_szScenarioMap = map;
    if (doc.m_szScenarioMap == doc.m_szMapLoaded) {
        doc.m_strMapNameText = ZWindows1252::ToUtf8(doc.m_szScenarioMap.View());
    } else {
        // Messages are UTF-8; both names are in the game's Windows-1252 bytes.
        message = "You have : " + ZWindows1252::ToUtf8(doc.m_szMapLoaded.View()) + " loaded in the Map View.\n" +
                  "Please load Map file : " + ZWindows1252::ToUtf8(doc.m_szScenarioMap.View()) +
                  " , to reflect the Senario information correctly.";
    }

    for (int z = 0; z < kZoneCount; ++z) {
        const std::string_view line = doc.m_scenarioLines[kFirstZoneLine + z].View();
        ApplyZoneSwitch(doc, z, IsUnsetZoneLine(line));
        ReadZoneTexts(doc.m_zoneText[z], line);
    }
    for (int v = 0; v < kVictoryCount; ++v)
        ReadVictory(doc.m_victory[v], doc.m_scenarioLines[kFirstVictoryLine + v].View());

    PlaceFlags(doc);
    for (int z = 0; z < kZoneCount; ++z)
        doc.ZoneRectFromTexts(z);
    return message;
}
