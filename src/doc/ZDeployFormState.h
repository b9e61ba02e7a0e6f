#pragma once

#include <string>
#include <vector>

/// What the deployment form shows beyond the document, as an undo puts it
/// back: the shown section, the YES/NO word, the value text, the slot list
/// and its selection, and the radio button that is on. Texts are UTF-8.
struct ZDeployFormState {
    int section = -1;                     ///< index chosen in the section combo box
    int yesNo = -1;                       ///< index chosen in the YES/NO combo box
    std::string valueText;                ///< the value edit's text
    std::vector<std::string> slotEntries; ///< the slot list's entries, in order
    int selectedSlot = -1;                ///< the selected entry, -1 for none
    int radioButton = -1;                 ///< the radio button on, in template order; -1 for none

    bool operator==(const ZDeployFormState&) const = default;
};
