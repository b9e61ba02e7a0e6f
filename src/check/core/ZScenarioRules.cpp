/*
 * Compares the scenario's name and map name with what the check was given; it needs no document,
 * and both findings are warnings without cells.
 */
#include "ZCheckRules.h"

namespace ZCheckRules {

void CheckScenario(const ZCheckInput& input, std::vector<ZFinding>& findings)
{
    if (input.scenarioName.empty())
        Add(findings, ZSeverity::kWarning, "the scenario has no name: read back it is named \"29\"", {},
            { ZRecordKind::kScenarioName });
    // The comparison is exact, so names that differ just in case are reported.
    if (!input.scenarioMap.empty() && !input.mapLoaded.empty() && input.scenarioMap != input.mapLoaded)
        Add(findings, ZSeverity::kWarning,
            "the scenario names the map \"" + input.scenarioMap + "\", but the map loaded is \""
                + input.mapLoaded + "\"",
            {}, { ZRecordKind::kScenarioMap });
}

} // namespace ZCheckRules
