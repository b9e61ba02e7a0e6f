#pragma once

#include <QString>

class ZSavedFiles;

/// The main window's title: "Scenario01 — Deploy01 — Zovrane", each file
/// by its name ("Untitled" when not saved or read yet), with Qt's
/// placeholder "[*]" after each modified one, so that the platform's
/// modified mark stands on that file while the window is modified.
namespace ZFrameTitle {
/// The title with its placeholders.
QString Text(const ZSavedFiles& saved);
} // namespace ZFrameTitle
