#include "ZCheckRules.h"

namespace ZCheckRules {

void CheckScenario(const ZCheckInput& input, std::vector<ZFinding>& findings)
{
    if (input.m_strScenarioName.empty())
        Add(findings, ZSeverity::kWarning, "the scenario has no name: read back it is named \"29\"", {},
            { ZRecordKind::kScenarioName });
    if (!input.m_strScenarioMap.empty() && !input.m_strMapLoaded.empty()
        && input.m_strScenarioMap != input.m_strMapLoaded)
        Add(findings, ZSeverity::kWarning,
            "the scenario names the map \"" + input.m_strScenarioMap + "\", but the map loaded is \""
                + input.m_strMapLoaded + "\"",
            {}, { ZRecordKind::kScenarioMap });
}

} // namespace ZCheckRules
