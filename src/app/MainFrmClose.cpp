// The frame's guard of unsaved work: the title that shows it, and the
// question before a close, the session's end or a command would lose it.
#include "MainFrm.h"

#include "ZFrameTitle.h"

#include "deploy/qt/ZDeployForm.h"
#include "scenario/qt/ZScenarioForm.h"
#include "ui/qt/ZDocument.h"
#include "ui/qt/ZUnsavedQuestion.h"

#include <QCloseEvent>

bool CMainFrame::MayDiscardWork(const std::vector<ZSavedFiles::File>& files)
{
    return ZUnsavedQuestion::MayDiscard(m_pDocument->SavedFiles(), m_prompter, files, [this](ZSavedFiles::File file) {
        return file == ZSavedFiles::kScenarioFile ? m_pScenarioForm->SaveScenario() : m_pDeployForm->SaveDeploy();
    });
}

bool CMainFrame::CommitData(bool mayAsk)
{
    // A session that lets no program ask ends as it will.
    if (!mayAsk)
        return true;
    if (!MayDiscardWork())
        return false;
    m_bLossAgreed = true;
    return true;
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!m_bLossAgreed && !MayDiscardWork()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void CMainFrame::UpdateTitle()
{
    setWindowTitle(ZFrameTitle::Text(m_pDocument->SavedFiles()));
    setWindowModified(m_pDocument->SavedFiles().HasUnsavedWork());
}
