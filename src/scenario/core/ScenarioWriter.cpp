#include "ScenarioWriter.h"

#include "doc/ZLineSink.h"
#include "doc/ZovraneDoc.h"

#include <string>

using namespace ZGeometry;

namespace {
// Widths of the game's fields: longer texts are cut on writing.
constexpr std::size_t kNameWidth = 27;
constexpr std::size_t kNumberWidth = 3;
constexpr std::size_t kMapNameWidth = 6;

std::string_view Cut(std::string_view text, std::size_t width)
{
    return text.substr(0, width);
}

/// A set zone: first corner column and row, second corner column and row,
/// then the constant 1. An unset zone (row text "-1"): its column text alone.
std::string ZoneLine(const ZFixedText<3> (&texts)[4])
{
    std::string line(texts[1].View());
    if (!(texts[0] == "-1")) {
        for (const int t : {0, 3, 2}) {
            line += '\t';
            line += texts[t].View();
        }
        line += "\t1";
    }
    line += '\n';
    return line;
}

/// Name, three tabs, column, row and points separated by single tabs.
std::string VictoryLine(const VictoryLocation& loc)
{
    std::string line(loc.name.View());
    line += "\t\t\t";
    line += loc.colText.View();
    line += '\t';
    line += loc.rowText.View();
    line += '\t';
    line += loc.pointsText.View();
    line += '\n';
    return line;
}
} // namespace

bool WriteScenarioFile(const CZovraneDoc& doc, std::string_view name, std::string_view number,
                       std::string_view mapName, ZLineSink& sink)
{
    auto write = [&sink](std::string line) { return sink.WriteString(line); };

    if (!write("29\t" + std::string(Cut(name, kNameWidth)) + '\n'))
        return false;
    if (!write(std::string(Cut(number, kNumberWidth)) + '\n'))
        return false;
    if (!write(std::string(Cut(mapName, kMapNameWidth)) + '\n'))
        return false;
    for (int z = 0; z < kZoneCount; ++z)
        if (!write(ZoneLine(doc.m_zoneText[z])))
            return false;
    for (int v = 0; v < kVictoryCount; ++v)
        if (!write(VictoryLine(doc.m_victory[v])))
            return false;
    for (const char* constant : {"15\n", "10\n", "1800\n"})
        if (!write(constant))
            return false;
    return true;
}
