// The frame's deployment check: what makes it run again, and where its
// findings and count go.
#include "MainFrm.h"

#include "ZCheckDock.h"
#include "ZCheckRunner.h"
#include "ZEditHistory.h"
#include "ZStatusPanes.h"

#include "doc/qt/ZDocument.h"
#include "view/qt/CZovraneView.h"

// The check runs again on every change of the document (its change signal,
// also for a press that completes nothing, such as a first corner), and on
// every change of what it reads from the scenario form, which the edit
// history hears of: a step, an armed edit, a change that is no step (the
// name typed, a save), a state put back by Undo or Redo. The run asked for
// here, at start-up, reads the document once the start-up's initial update
// is done.
void CMainFrame::WireCheck()
{
    connect(m_pHistory, &ZEditHistory::stateChanged, m_pCheck, &ZCheckRunner::RequestCheck);
    connect(m_pDocument, &ZDocument::changed, m_pCheck, &ZCheckRunner::RequestCheck);
    connect(&m_pCheck->Dock(), &ZCheckDock::findingChosen, m_pView, &CZovraneView::MarkCell);
    connect(m_pCheck, &ZCheckRunner::countChanged, this, [this](const QString& text) { m_pStatus->SetCheckCount(text); });
    m_pCheck->RequestCheck();
}
