#pragma once

#include "FixedText.h"

/// One victory location; an empty one holds "None", "0", "0", "0".
struct VictoryLocation {
    FixedText<26> name;
    FixedText<3> rowText;
    FixedText<3> colText;
    FixedText<4> pointsText;
};
