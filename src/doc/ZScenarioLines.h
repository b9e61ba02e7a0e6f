#pragma once

/// Where the scenario file's lines stand in CZovraneDoc::m_scenarioLines,
/// which holds them from the first line on: file line n at index n - 1.
namespace ZScenarioLines {
inline constexpr int kMapLine = 2;           ///< file line 3, the map's name
inline constexpr int kFirstZoneLine = 3;     ///< file line 4, zone 0; zones 0 to 7 follow in order
inline constexpr int kFirstVictoryLine = 11; ///< file line 12, victory location 0; 15 follow in order
} // namespace ZScenarioLines
