/*
 * Runs the three printing commands over one ZPrintCommands object, made when first asked for and
 * then kept, and hands Print and Print Preview a callback that draws the map on the page they
 * give. Read and Write carry one profile number through unchanged.
 */
#include "ZFramePrinting.h"

#include "ZPrintModule.h"
#include "ui/core/ZPrompter.h"

#include "view/qt/CZovraneView.h"

#include <QSettings>

namespace {
const QString kPreviewPagesKey = QStringLiteral("Settings/PreviewPages");
} // namespace

ZFramePrinting::ZFramePrinting(const CZovraneDoc& doc, ZPrompter& prompter)
    : m_makePrintCommands([](QString* error) { return ZPrintModule::MakeCommands(ZPrintModule::DefaultPlaces(), error); })
    , m_doc(doc)
    , m_prompter(prompter)
{
}

ZFramePrinting::~ZFramePrinting() = default;

ZPrintCommands* ZFramePrinting::Commands()
{
    // A failed try leaves the pointer null, so the next command tries again and, if that fails
    // too, shows the message again.
    if (!m_pCommands) {
        QString error;
        m_pCommands = m_makePrintCommands(&error);
        if (!m_pCommands)
            m_prompter.ShowMessage("Printing is not available: " + error.toStdString(), kMessageExclamation);
    }
    return m_pCommands.get();
}

void ZFramePrinting::DrawMap(QPainter& painter, const QRect& page) const
{
    CZovraneView::DrawFitted(painter, page, m_doc);
}

void ZFramePrinting::Print(QWidget* parent)
{
    if (ZPrintCommands* print = Commands())
        print->Print(parent, [this](QPainter& painter, const QRect& page) { DrawMap(painter, page); });
}

void ZFramePrinting::PrintPreview(QWidget* parent)
{
    if (ZPrintCommands* print = Commands())
        print->PrintPreview(parent, [this](QPainter& painter, const QRect& page) { DrawMap(painter, page); });
}

void ZFramePrinting::PageSetup(QWidget* parent)
{
    if (ZPrintCommands* print = Commands())
        print->PageSetup(parent);
}

void ZFramePrinting::Read(const QSettings& profile)
{
    m_nPreviewPages = profile.value(kPreviewPagesKey, 0).toInt();
}

void ZFramePrinting::Write(QSettings& profile) const
{
    // Read turns a missing or non-numeric entry into 0, and 0 is not written, so a profile without
    // the entry does not gain one.
    if (m_nPreviewPages != 0)
        profile.setValue(kPreviewPagesKey, m_nPreviewPages);
}
