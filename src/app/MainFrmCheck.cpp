// The frame's deployment check: what makes it run again, and where its
// findings and count go.
#include "MainFrm.h"

#include "ZCheckDock.h"
#include "ZCheckRunner.h"
#include "ZEditHistory.h"
#include "ZStatusPanes.h"

#include "view/qt/CZovraneView.h"

// Every change the user makes to the document, or to what the check reads
// from the scenario form, is something the edit history hears of: a step,
// an armed edit, a change that is no step (the name typed, a save), a
// state put back by Undo or Redo. A press on the map that completes
// nothing (a first corner, a unit's first position) still writes into the
// document, so every press counts too. New and Open are steps; the run
// asked for here, at start-up, reads the document once the start-up's
// initial update is done.
void CMainFrame::WireCheck()
{
    connect(m_pHistory, &ZEditHistory::stateChanged, m_pCheck, &ZCheckRunner::RequestCheck);
    connect(m_pView, &CZovraneView::tileSelected, m_pCheck, &ZCheckRunner::RequestCheck);
    connect(&m_pCheck->Dock(), &ZCheckDock::findingChosen, m_pView, &CZovraneView::MarkCell);
    connect(m_pCheck, &ZCheckRunner::countChanged, this, [this](const QString& text) { m_pStatus->SetCheckCount(text); });
    m_pCheck->RequestCheck();
}
