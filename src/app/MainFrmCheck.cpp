// The frame's deployment check: what makes it run again, and where its
// findings and count go.
#include "MainFrm.h"

#include "ZCheckDock.h"
#include "ZCheckRunner.h"
#include "ZStatusPanes.h"

#include "view/qt/CZovraneView.h"

// The check runner follows the document's change signal itself (every
// edit, a press that completes nothing, a typed name, New, Open, Undo and
// Redo). The run asked for here, at start-up, reads the document once the
// start-up's initial update is done.
void CMainFrame::WireCheck()
{
    connect(&m_pCheck->Dock(), &ZCheckDock::findingChosen, m_pView, &CZovraneView::MarkCell);
    connect(m_pCheck, &ZCheckRunner::countChanged, this, [this](const QString& text) { m_pStatus->SetCheckCount(text); });
    m_pCheck->RequestCheck();
}
