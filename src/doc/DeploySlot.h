#pragma once

#include "FixedText.h"

/// One unit slot: a 16-character unit type text or "FREE SLOT *".
struct DeploySlot {
    FixedText<17> unitType;
};
