#include "ZCheckRunner.h"

#include "ZCheckDock.h"

#include "check/core/ZDeploymentCheck.h"
#include "check/core/ZDocCheckInput.h"
#include "ui/qt/ZDocument.h"

#include <QListWidget>
#include <QMainWindow>
#include <QSignalBlocker>

namespace {
constexpr int kCheckDockHeight = 150;
} // namespace

ZCheckRunner::ZCheckRunner(QMainWindow& window, const ZDocument& document)
    : QObject(&window), m_window(window), m_document(document), m_pDock(new ZCheckDock(&window))
{
    window.addDockWidget(Qt::BottomDockWidgetArea, m_pDock);
    m_pDock->hide();
    connect(&document, &ZDocument::changed, this, &ZCheckRunner::RequestCheck);
}

void ZCheckRunner::RequestCheck()
{
    if (m_bPending)
        return;
    m_bPending = true;
    QMetaObject::invokeMethod(this, &ZCheckRunner::RunCheck, Qt::QueuedConnection);
}

void ZCheckRunner::RunCheck()
{
    m_bPending = false;
    const std::vector<ZFinding> findings = CheckDeployment(m_document.Doc(), CheckInputOf(m_document.Doc()));
    m_pDock->ShowFindings(findings);
    emit countChanged(ZCheckDock::CountText(findings));
}

void ZCheckRunner::ShowCheck()
{
    RunCheck();
    if (m_pDock->isHidden()) {
        m_pDock->show();
        // A strip under the panes, so that the map keeps most of the height.
        if (!m_pDock->isFloating())
            m_window.resizeDocks({m_pDock}, {kCheckDockHeight}, Qt::Vertical);
    }
    m_pDock->raise();
    // The list taking the focus makes its first entry current; that is not
    // the user choosing it, so the map stays where it is.
    const QSignalBlocker block(&m_pDock->List());
    m_pDock->List().setFocus(Qt::ShortcutFocusReason);
}
