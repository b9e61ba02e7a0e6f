/*
 * Runs printing, preview and page setup as modal dialogs that share one printer object. Print and
 * preview both end in PrintPage, which paints the single page through the caller's draw function.
 */
#include "ZPrintCommandsImpl.h"

#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

ZPrintCommandsImpl::ZPrintCommandsImpl() : m_pPrinter(std::make_unique<QPrinter>()) {}

ZPrintCommandsImpl::~ZPrintCommandsImpl() = default;

bool ZPrintCommandsImpl::PrintPage(QPrinter& printer, const DrawPage& draw)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    // The viewport is taken after begin, when it reflects the printer's current page size and
    // resolution.
    draw(painter, painter.viewport());
    return painter.end();
}

void ZPrintCommandsImpl::Print(QWidget* parent, const DrawPage& draw)
{
    QPrintDialog dialog(m_pPrinter.get(), parent);
    if (dialog.exec() == QDialog::Accepted)
        PrintPage(*m_pPrinter, draw);
}

void ZPrintCommandsImpl::PrintPreview(QWidget* parent, const DrawPage& draw)
{
    QPrintPreviewDialog preview(m_pPrinter.get(), parent);
    // Capturing draw by reference works because exec blocks until the preview closes, however
    // often it asks for a repaint.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&draw](QPrinter* printer) { PrintPage(*printer, draw); });
    preview.exec();
}

void ZPrintCommandsImpl::PageSetup(QWidget* parent)
{
    QPageSetupDialog dialog(m_pPrinter.get(), parent);
    dialog.exec();
}

extern "C" Q_DECL_EXPORT ZPrintCommands* zovrane_make_print_commands()
{
    return new ZPrintCommandsImpl;
}
