#include "ScenarioWriter.h"

#include "doc/ZTextLines.h"
#include "doc/ZWindows1252.h"
#include "doc/ZovraneDoc.h"

#include <string>

using namespace ZGeometry;

namespace {
// Widths of the game's fields: longer texts are cut on writing.
constexpr std::size_t kNameWidth = 27;
constexpr std::size_t kNumberWidth = 3;
constexpr std::size_t kMapNameWidth = 6;

/// text as one field of a line: a line break or a tab in it, which would
/// move every later line or field of the file out of its slot for the game,
/// becomes a blank. Whatever the record holds, the file keeps its 29 lines
/// and each line its fields.
std::string Field(std::string_view text, std::size_t width = std::string_view::npos)
{
    std::string field(text.substr(0, width));
    for (char& c : field)
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
    return field;
}

/// A set zone: first corner column and row, second corner column and row,
/// then the constant 1. An unset zone (row text "-1"): its column text alone.
std::string ZoneLine(const ZFixedText<3> (&texts)[4])
{
    std::string line = Field(texts[1].View());
    if (!(texts[0] == "-1")) {
        for (const int t : {0, 3, 2}) {
            line += '\t';
            line += Field(texts[t].View());
        }
        line += "\t1";
    }
    return line;
}

/// Name, three tabs, column, row and points separated by single tabs.
std::string VictoryLine(const VictoryLocation& loc)
{
    std::string line = Field(loc.name.View());
    line += "\t\t\t";
    line += Field(loc.colText.View());
    line += '\t';
    line += Field(loc.rowText.View());
    line += '\t';
    line += Field(loc.pointsText.View());
    return line;
}
} // namespace

std::string WriteScenarioFile(const CZovraneDoc& doc, std::string_view name, std::string_view number,
                              std::string_view mapName)
{
    std::string bytes;
    AppendTextLine(bytes, "29\t" + Field(name, kNameWidth));
    AppendTextLine(bytes, Field(number, kNumberWidth));
    AppendTextLine(bytes, Field(mapName, kMapNameWidth));
    for (int z = 0; z < kZoneCount; ++z)
        AppendTextLine(bytes, ZoneLine(doc.m_zoneText[z]));
    for (int v = 0; v < kVictoryCount; ++v)
        AppendTextLine(bytes, VictoryLine(doc.m_victory[v]));
    for (const char* constant : {"15", "10", "1800"})
        AppendTextLine(bytes, constant);
    return bytes;
}

std::optional<std::string> WriteScenarioFileOfFields(const CZovraneDoc& doc, bool withMapName)
{
    if (ZWindows1252::FirstUnheldChar(doc.m_strNameText) != 0 || ZWindows1252::FirstUnheldChar(doc.m_strNumberText) != 0)
        return std::nullopt;
    // The number goes through the record's own field, as SAVE stores it.
    decltype(doc.m_szScenarioNumber) number;
    number = ZWindows1252::FromUtf8(doc.m_strNumberText).substr(0, 3);
    return WriteScenarioFile(doc, ZWindows1252::FromUtf8(doc.m_strNameText), number.View(),
                             withMapName ? ZWindows1252::FromUtf8(doc.m_strMapNameText) : std::string());
}
