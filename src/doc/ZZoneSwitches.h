#pragma once

#include "ZGeometry.h"

#include <array>

/// Which setup zones are switched on, zones 0..7 (US 1..4, GE 1..4). In the
/// editor it is the scenario form's zone boxes; US 1 and GE 1 are always on.
using ZZoneSwitches = std::array<bool, ZGeometry::kZoneCount>;

/// The zones switched on after the scenario form's initialisation.
inline constexpr ZZoneSwitches kDefaultZoneSwitches = {true, false, false, false, true, false, false, false};
