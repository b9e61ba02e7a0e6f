#pragma once

#include "ZFixedText.h"
#include "ZYesNo.h"

/// One deploy section's header: title, value and YES/NO word.
struct DeploySection {
    ZFixedText<40> title;
    ZFixedText<3> value; ///< decimal text written after the title; sections 0..3 only
    ZYesNo yesNo = kSectionYes;

    bool operator==(const DeploySection&) const = default;
};
