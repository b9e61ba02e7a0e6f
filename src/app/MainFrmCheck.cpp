// The frame's deployment check: the findings dock, kept current as the
// user edits, and its count in the status bar.
#include "MainFrm.h"

#include "ZCheckDock.h"
#include "ZEditHistory.h"

#include "check/core/ZDeploymentCheck.h"
#include "doc/qt/ZDocument.h"
#include "scenario/qt/ZScenarioForm.h"
#include "view/qt/CZovraneView.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>

namespace {
constexpr int kCheckDockHeight = 150;
} // namespace

void CMainFrame::CreateCheck()
{
    m_pCheckDock = new ZCheckDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, m_pCheckDock);
    m_pCheckDock->hide();
}

// The check runs again on every change of the document (its change signal,
// also for a press that completes nothing, such as a first corner), and on
// every change of what it reads from the scenario form, which the edit
// history hears of: a step, an armed edit, a change that is no step (the
// name typed, a save), a state put back by Undo or Redo. The run asked for
// here, at start-up, reads the document once the start-up's initial update
// is done.
void CMainFrame::WireCheck()
{
    connect(m_pHistory, &ZEditHistory::stateChanged, this, &CMainFrame::RequestCheck);
    connect(m_pDocument, &ZDocument::changed, this, &CMainFrame::RequestCheck);
    connect(m_pCheckDock, &ZCheckDock::findingChosen, m_pView, &CZovraneView::MarkCell);
    RequestCheck();
}

// Runs once the control's own handler has done its work; any number of
// requests before then give one run.
void CMainFrame::RequestCheck()
{
    if (m_bCheckPending)
        return;
    m_bCheckPending = true;
    QMetaObject::invokeMethod(this, &CMainFrame::RunCheck, Qt::QueuedConnection);
}

void CMainFrame::RunCheck()
{
    m_bCheckPending = false;
    const std::vector<ZFinding> findings = CheckDeployment(m_doc, m_pScenarioForm->CheckInput());
    m_pCheckDock->ShowFindings(findings);
    SetPaneText(m_pCheckPane, ZCheckDock::CountText(findings));
}

void CMainFrame::OnCheckDeployment()
{
    RunCheck();
    if (m_pCheckDock->isHidden()) {
        m_pCheckDock->show();
        // A strip under the panes, so that the map keeps most of the height.
        if (!m_pCheckDock->isFloating())
            resizeDocks({ m_pCheckDock }, { kCheckDockHeight }, Qt::Vertical);
    }
    m_pCheckDock->raise();
    // The list taking the focus makes its first entry current; that is not
    // the user choosing it, so the map stays where it is.
    const QSignalBlocker block(&m_pCheckDock->List());
    m_pCheckDock->List().setFocus(Qt::ShortcutFocusReason);
}
