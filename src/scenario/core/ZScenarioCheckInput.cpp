#include "ZScenarioCheckInput.h"

#include "doc/ZScenarioLines.h"
#include "doc/ZTextPieces.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/ScenarioReader.h"

using namespace ZGeometry;
using ZScenarioLines::kFirstZoneLine;

namespace {

/// How many tab-separated pieces line 1 has: "29" and the name.
int NamePieces(std::string_view line)
{
    int n = 0;
    ForEachPiece(line, "\t\n", [&n](std::string_view) {
        ++n;
        return true;
    });
    return n;
}
} // namespace

ZCheckInput CheckInputFromScenarioFile(const CZovraneDoc& doc, bool bMapLoaded)
{
    ZCheckInput input;
    for (int z = 0; z < kZoneCount; ++z)
        input.zoneOn[z]
            = z == 0 || z == 4 || !IsUnsetZoneLine(doc.m_scenarioLines[kFirstZoneLine + z].View());
    // "29\t" alone reads back as the name "29"; "29\t29" is a real name.
    if (NamePieces(doc.m_scenarioLines[0].View()) >= 2 || doc.m_strScenarioName != "29")
        input.scenarioName = doc.m_strScenarioName;
    input.scenarioMap = doc.m_szScenarioMap.Str();
    if (bMapLoaded)
        input.mapLoaded = doc.m_szMapLoaded.Str();
    return input;
}
