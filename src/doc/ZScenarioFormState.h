#pragma once

#include <array>
#include <string>

/// What the scenario form shows beyond the document, as an undo puts it
/// back: the eight zone boxes and zone list entries and the texts of its
/// five edits. Texts are UTF-8.
struct ZScenarioFormState {
    std::array<bool, 8> zoneBoxes{};        ///< boxes US 1..4, GE 1..4
    std::array<std::string, 8> zoneEntries; ///< zone list entries 0..7
    std::string nameText;                   ///< what the user may type: only a step that changed it puts it back
    std::string numberText;                 ///< likewise
    std::string mapNameText;
    std::string flagsLeftText;
    std::string flagsPlacedText;

    bool operator==(const ZScenarioFormState&) const = default;
};
