#pragma once

#include "ui/core/ZMessageType.h"

#include <string>

/// What a press on the map does outside the document: the status text, the
/// victory dialog, message boxes, the deployment form's reset and repaints.
/// The map view implements it; tests script it.
class ZMapClickHost {
public:
    virtual ~ZMapClickHost() = default;

    /// Shows "Tile Selected=<cell> " in the status bar; x, y are the map point.
    virtual void ShowTileSelected(int cell, int x, int y) = 0;
    /// Runs the victory dialog with name and points preset; on OK they hold
    /// the edited values, on Cancel they keep the preset ones.
    virtual void RunVictoryDialog(std::string& name, unsigned& points) = 0;
    /// Shows a message box of the given type.
    virtual void ShowMessage(const std::string& text, ZMessageType type) = 0;
    /// Makes the deployment form active and returns it to "Do Nothing" with
    /// no slot selected.
    virtual void ResetDeployForm() = 0;
    /// Asks for a repaint; several requests in one press give one repaint.
    virtual void RequestRepaint() = 0;
};
