#pragma once

#include "ZFixedText.h"

/// One unit slot: a 16-character unit type text or "FREE SLOT *".
struct DeploySlot {
    ZFixedText<17> unitType;

    bool operator==(const DeploySlot&) const = default;
};
