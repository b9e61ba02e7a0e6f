/*
 * Runs the four rule groups over one findings list; the order of the calls fixes the order of the
 * result.
 */
#include "ZDeploymentCheck.h"

#include "ZCheckRules.h"

#include <algorithm>

std::vector<ZFinding> CheckDeployment(const CZovraneDoc& doc, const ZCheckInput& input)
{
    std::vector<ZFinding> findings;
    ZCheckRules::CheckScenario(input, findings);
    ZCheckRules::CheckZones(doc, input, findings);
    ZCheckRules::CheckVictories(doc, findings);
    ZCheckRules::CheckUnits(doc, input, findings);
    return findings;
}

// Warnings alone, or an empty list, give false.
bool HasError(const std::vector<ZFinding>& findings)
{
    return std::any_of(findings.begin(), findings.end(),
        [](const ZFinding& finding) { return finding.severity == ZSeverity::kError; });
}
