#pragma once

#include <string>

/// What one press on the map completed, so that the editor can record it
/// as a step and name it. A press that only took a first zone corner or
/// a unit's first or second position completed nothing.
struct ZPressOutcome {
    bool flagPlaced = false;    ///< a victory location was filled through the victory dialog
    bool flagCleared = false;   ///< a victory location was emptied
    std::string flagName;       ///< that location's name: as the dialog left it, or as it was before clearing
    unsigned zonesCaptured = 0; ///< bit z set when zone z took its second corner
    bool unitPlaced = false;    ///< a unit took its third position
    bool hypoPlaced = false;    ///< a hypothetical position was placed

    bool Completed() const { return flagPlaced || flagCleared || zonesCaptured != 0 || unitPlaced || hypoPlaced; }
};
