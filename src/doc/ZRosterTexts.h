#pragma once

#include "ZGeometry.h"
#include "ZYesNo.h"

#include <array>
#include <string>
#include <string_view>

/// The fixed texts of the deployment roster and its deploy file.
namespace ZRosterTexts {
inline constexpr std::string_view kFreeSlot = "FREE SLOT *";
inline constexpr std::string_view kEndDeploy = "END-DEPLOY";
inline constexpr std::string_view kDefaultValue = "50";

/// The ten unit types, each padded with blanks to 16 characters.
inline constexpr std::array<std::string_view, 10> kUnitTypes = {
    "RIFLE           ", "MACHINEGUN      ", "ASSAULT         ", "RECON           ",
    "SNIPER          ", "ANTITANK        ", "MORTAR          ", "ANTITANK_GUN    ",
    "TANK            ", "VEHICLE         ",
};
inline constexpr std::string_view kRifle = kUnitTypes[0];

/// Header titles of sections 0..5.
inline constexpr std::array<std::string_view, 6> kSectionTitles = {
    "BEGIN-DEPLOY US",
    "BEGIN-DEPLOY GERMAN",
    "BEGIN-DEPLOY US",
    "BEGIN-DEPLOY GERMAN",
    "BEGIN-DEPLOY US-HYPOTHETICAL",
    "BEGIN-DEPLOY GERMAN-HYPOTHETICAL",
};
/// Sections 0..5 as the deployment form's section box lists them, with
/// the blanks it shows.
inline constexpr std::array<std::string_view, 6> kSectionNames = {
    "AMERICAN  SIDE 0",       "GERMAN     SIDE 0",      "AMERICAN  SIDE 1",
    "GERMAN     SIDE 1",      "AMERICAN  HYPOTHETICAL", "GERMAN     HYPOTHETICAL",
};

/// Section 0..5's name in a sentence: the form's name with each run of
/// blanks as one ("AMERICAN SIDE 0").
inline std::string SectionLabel(int section)
{
    std::string label;
    for (const char c : kSectionNames[static_cast<std::size_t>(section)])
        if (c != ' ' || label.empty() || label.back() != ' ')
            label.push_back(c);
    return label;
}

/// YES (0) / NO (1) words of sections 0..5 after the form's initialisation.
inline constexpr std::array<ZYesNo, 6> kDefaultYesNo = {kSectionYes, kSectionYes, kSectionNo,
                                                       kSectionNo,  kSectionYes, kSectionYes};

/// Sections 4 and 5 hold hypothetical positions.
constexpr bool IsHypothetical(int section) { return section == 4 || section == 5; }

/// The positions a unit of section is placed on: one hypothetical position,
/// or the three of a unit.
constexpr int PositionsOf(int section) { return IsHypothetical(section) ? 1 : ZGeometry::kPositionCount; }
} // namespace ZRosterTexts
