#pragma once

#include <functional>

class QPainter;
class QRect;
class QWidget;

/// The three printing commands. They live in a module of their own (see
/// ZPrintModule), loaded on the first printing command: Qt's print support,
/// and through it the printing system, stays out of the editor's start-up.
/// This interface carries no printing types, so the editor itself needs none.
class ZPrintCommands {
public:
    /// Draws one page: the painter is open on the page, page is its
    /// printable area in the painter's units.
    using DrawPage = std::function<void(QPainter& painter, const QRect& page)>;

    virtual ~ZPrintCommands() = default;

    /// The print dialog on the shared printer; if accepted, one page drawn by draw.
    virtual void Print(QWidget* parent, const DrawPage& draw) = 0;
    /// The print preview dialog on the shared printer, its page drawn by draw.
    virtual void PrintPreview(QWidget* parent, const DrawPage& draw) = 0;
    /// The page setup dialog on the shared printer.
    virtual void PageSetup(QWidget* parent) = 0;
};

/// The module's one entry point: a new set of commands, owned by the caller.
extern "C" {
using ZMakePrintCommands = ZPrintCommands* (*)();
}
