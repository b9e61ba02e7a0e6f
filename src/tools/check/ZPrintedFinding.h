#pragma once

#include "check/core/ZFinding.h"
#include "check/core/ZFindingLine.h"

/// A finding as the tool prints it: the finding and the file line of its record.
struct ZPrintedFinding {
    const ZFinding* finding;
    ZFileLine where;
};
