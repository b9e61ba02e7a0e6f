#pragma once

#include "ZFinding.h"

class CZovraneDoc;
class ZDeployReadResult;

/// Which file a finding's record comes from.
enum class ZCheckFile { kScenario, kDeploy };

/// A file and a line in it, counting from 1; 0: the file holds no line
/// for the record (a flag mark, or a unit with no deploy file read).
struct ZFileLine {
    ZCheckFile file = ZCheckFile::kScenario;
    int line = 0;

    bool operator==(const ZFileLine&) const = default;
};

/// The scenario file line that m_scenarioLines[index] (0..25) was read
/// from. A line of 59 characters or more is read in pieces that all come
/// from one line, so the lines after it lie further down than their index.
int ScenarioFileLine(const CZovraneDoc& doc, int index);

/// The file line the finding's record comes from: scenario line 1 for the
/// name, 3 for the map name, 4 to 11 for the zones and 12 to 26 for the
/// victory locations (as read, see ScenarioFileLine); for a unit or a
/// section, the deploy file line the reader found for the unit (deploy may
/// be null when no deploy file was read).
ZFileLine FindingLine(const ZFinding& finding, const CZovraneDoc& doc, const ZDeployReadResult* deploy);
