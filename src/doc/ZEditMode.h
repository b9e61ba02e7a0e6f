#pragma once

/// The exact values of the edit-mode fields; any other value is idle.
namespace ZEditMode {
// m_zoneMode[z]
inline constexpr int kZoneSecondArmed = 0;
inline constexpr int kZoneFirstArmed = 1;
inline constexpr int kZoneFirstTaken = 2; // only inside the press that took it
inline constexpr int kZoneIdle = 3;
// m_nFlagMode
inline constexpr int kFlagClear = 0;
inline constexpr int kFlagPlace = 1;
inline constexpr int kFlagIdle = 2;
// m_nUnitPlaceMode, m_nHypoPlaceMode
inline constexpr int kPlaceIdle = 0;
inline constexpr int kPlaceArmed = 100;
} // namespace ZEditMode
