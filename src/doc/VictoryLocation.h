#pragma once

#include "ZFixedText.h"

/// One victory location; an empty one holds "None", "0", "0", "0".
struct VictoryLocation {
    ZFixedText<26> name;
    ZFixedText<3> rowText;
    ZFixedText<3> colText;
    ZFixedText<4> pointsText;
};
