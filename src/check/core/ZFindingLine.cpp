/*
 * Traces a finding back to a line of the scenario or deploy file. Scenario lines are worked out by
 * counting the pieces read before the record, deploy lines are looked up in the reader's result.
 */
#include "ZFindingLine.h"

#include "deploy/core/ZDeployReadResult.h"
#include "doc/ZScenarioLines.h"
#include "doc/ZovraneDoc.h"

using namespace ZScenarioLines;

int ScenarioFileLine(const CZovraneDoc& doc, int index)
{
    int line = 1;
    for (int i = 0; i < index; ++i) {
        const auto& piece = doc.m_scenarioLines[i];
        // A piece that fills the read bound without a line feed goes on in
        // the next piece; every other piece ends its line (or the file).
        const bool continues = piece.Length() == piece.Capacity() - 1 && piece.View().back() != '\n';
        if (!continues)
            ++line;
    }
    return line;
}

ZFileLine FindingLine(const ZFinding& finding, const CZovraneDoc& doc, const ZDeployReadResult* deploy)
{
    const ZRecordRef& record = finding.record;
    switch (record.kind) {
    case ZRecordKind::kScenarioName:
        return { ZCheckFile::kScenario, ScenarioFileLine(doc, 0) };
    case ZRecordKind::kScenarioMap:
        return { ZCheckFile::kScenario, ScenarioFileLine(doc, kMapLine) };
    case ZRecordKind::kZone:
        return { ZCheckFile::kScenario, ScenarioFileLine(doc, kFirstZoneLine + record.index) };
    case ZRecordKind::kVictory:
        return { ZCheckFile::kScenario, ScenarioFileLine(doc, kFirstVictoryLine + record.index) };
    case ZRecordKind::kSection:
    case ZRecordKind::kUnit:
        // A section's record carries its first unit's slot, so both kinds use the same lookup.
        return { ZCheckFile::kDeploy, deploy ? deploy->LineOf(record.index, record.slot) : 0 };
    case ZRecordKind::kFlagMark:
    case ZRecordKind::kNone:
        break;
    }
    return { ZCheckFile::kScenario, 0 };
}
