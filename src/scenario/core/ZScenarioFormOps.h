#pragma once

#include "ui/core/ZMessageType.h"

#include <string>

class CZovraneDoc;

/// What reading a scenario file does to the scenario form, so that the
/// reader runs without any window: the form implements it, tests and the
/// renderer record or ignore the calls.
class ZScenarioFormOps {
public:
    virtual ~ZScenarioFormOps() = default;

    /// Shows text in edit editId (1039, 1040, 1041, 1045 or 1046).
    virtual void ShowText(int editId, const std::string& text) = 0;
    /// Checks or unchecks zone box boxId (1024..1026, 1032..1034).
    virtual void SetCheck(int boxId, bool checked) = 0;
    /// Replaces zone list entry 0..7 by text, in place.
    virtual void SetZoneEntry(int entry, const std::string& text) = 0;
    /// Asks for the main window (and so the map) to be repainted.
    virtual void RequestRepaint() = 0;
    /// Shows a message box of the given type.
    virtual void ShowMessage(const std::string& text, ZMessageType type) = 0;
};

/// The scenario form's reset before a file's lines are applied: the
/// document's record reset, then the empty name and number and the two
/// count texts shown, and a repaint requested.
void ResetScenario(CZovraneDoc& doc, ZScenarioFormOps& form);
