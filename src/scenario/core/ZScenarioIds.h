#pragma once

/// Control ids of the scenario form that the file commands update.
namespace ZScenarioIds {
inline constexpr int kNumberEdit = 1039;
inline constexpr int kMapNameEdit = 1040;
inline constexpr int kNameEdit = 1041;
inline constexpr int kFlagsLeftEdit = 1045;
inline constexpr int kFlagsPlacedEdit = 1046;
// zone boxes: US 2..4 and GE 2..4
inline constexpr int kUs2Box = 1024;
inline constexpr int kUs3Box = 1025;
inline constexpr int kUs4Box = 1026;
inline constexpr int kGe2Box = 1032;
inline constexpr int kGe3Box = 1033;
inline constexpr int kGe4Box = 1034;
} // namespace ZScenarioIds
