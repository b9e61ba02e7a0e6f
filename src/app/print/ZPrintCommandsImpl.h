#pragma once

#include "app/ZPrintCommands.h"

#include <memory>

class QPrinter;

/// The printing commands on one printer kept from command to command, so
/// that what Page Setup and the print dialog set up stays set up.
class ZPrintCommandsImpl : public ZPrintCommands {
public:
    ZPrintCommandsImpl();
    ~ZPrintCommandsImpl() override;

    void Print(QWidget* parent, const DrawPage& draw) override;
    void PrintPreview(QWidget* parent, const DrawPage& draw) override;
    void PageSetup(QWidget* parent) override;

    /// The shared printer (for tests: print to a file without a dialog).
    QPrinter& Printer() { return *m_pPrinter; }
    /// Draws one page on printer with draw; false when it cannot be opened.
    static bool PrintPage(QPrinter& printer, const DrawPage& draw);

private:
    std::unique_ptr<QPrinter> m_pPrinter;
};
