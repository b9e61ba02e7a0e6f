/*
 * Declares the rule groups that CheckDeployment runs in turn and the helper they report through.
 * The groups share one findings list and only append to it, so the order of calls is the order of
 * the report.
 */
#pragma once

#include "ZCheckInput.h"
#include "ZFinding.h"

#include <string>
#include <utility>
#include <vector>

class CZovraneDoc;

/// The deployment check's groups of rules; each appends its findings.
namespace ZCheckRules {
void CheckScenario(const ZCheckInput& input, std::vector<ZFinding>& findings);
void CheckZones(const CZovraneDoc& doc, const ZCheckInput& input, std::vector<ZFinding>& findings);
void CheckVictories(const CZovraneDoc& doc, std::vector<ZFinding>& findings);
void CheckUnits(const CZovraneDoc& doc, const ZCheckInput& input, std::vector<ZFinding>& findings);

// Takes text and cells by value and moves them into the list, so callers can hand over temporaries
// cheaply.
inline void Add(std::vector<ZFinding>& findings, ZSeverity severity, std::string text, std::vector<int> cells,
    ZRecordRef record)
{
    findings.push_back(ZFinding { severity, std::move(text), std::move(cells), record });
}
} // namespace ZCheckRules
