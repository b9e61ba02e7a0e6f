#pragma once

#include "ZCheckInput.h"
#include "ZFinding.h"

#include <vector>

class CZovraneDoc;

/// Checks the document as the editor would save it, against what the game
/// needs: the scenario's name and map, the setup zones, the victory
/// locations and flag marks, and every unit of the six deploy sections.
/// Returns the findings in that order (within each, in record order);
/// changes nothing. A zone holds a position when it is switched on and
/// its corner texts name a rectangle (corners taken in either order).
std::vector<ZFinding> CheckDeployment(const CZovraneDoc& doc, const ZCheckInput& input);

/// Whether any finding is an error.
bool HasError(const std::vector<ZFinding>& findings);
