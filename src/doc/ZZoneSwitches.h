#pragma once

#include "ZGeometry.h"

#include <array>
#include <string_view>

/// Which setup zones are switched on, zones 0..7 (US 1..4, GE 1..4). In the
/// editor it is the scenario form's zone boxes; US 1 and GE 1 are always on.
using ZZoneSwitches = std::array<bool, ZGeometry::kZoneCount>;

/// The zones switched on after the scenario form's initialisation.
inline constexpr ZZoneSwitches kDefaultZoneSwitches = {true, false, false, false, true, false, false, false};

/// The scenario form's zone list: entry z while zone z is switched on (the
/// name the steps of the edit history quote), and every entry of a zone
/// switched off.
inline constexpr std::array<std::string_view, ZGeometry::kZoneCount> kZoneOnEntries = {
    "DEPLOY US 1", "DEPLOY US 2", "DEPLOY US 3", "DEPLOY US 4",
    "DEPLOY GE 1", "DEPLOY GE 2", "DEPLOY GE 3", "DEPLOY GE 4",
};
inline constexpr std::string_view kZoneOffEntry = "............";
