#pragma once

#include "ZRecordRef.h"

#include <string>
#include <vector>

/// How bad a finding is.
enum class ZSeverity {
    kError, ///< the game will break on the files, or read them otherwise than shown
    kWarning, ///< the files work, but this is likely a mistake
};

/// One thing the deployment check found: how bad, what (one sentence, no
/// full stop), where on the grid and which record.
struct ZFinding {
    ZSeverity severity = ZSeverity::kWarning;
    std::string text;
    std::vector<int> cells; ///< grid cells 0..374 it concerns, in grid order; may be empty
    ZRecordRef record;
};
