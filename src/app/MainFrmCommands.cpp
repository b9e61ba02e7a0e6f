// The frame's commands, and how its panes and parts reach one another.
#include "MainFrm.h"

#include "ZCheckRunner.h"
#include "ZEditHistory.h"
#include "ZFrameActions.h"
#include "ZRecentFileMenu.h"
#include "ZStatusPanes.h"
#include "ZTilePictureCommands.h"

#include "deploy/qt/ZDeployForm.h"
#include "doc/ZovraneDoc.h"
#include "ui/qt/ZDocument.h"
#include "scenario/qt/ZScenarioForm.h"
#include "view/qt/CZovraneView.h"

#include <QAction>

void CMainFrame::WirePanes()
{
    connect(m_pView, &CZovraneView::activated, this, [this] { SetActivePane(kViewPane, false); });
    connect(m_pView, &CZovraneView::tileSelected, this, &CMainFrame::ShowTileSelected);
    connect(m_pView, &CZovraneView::deployFormResetRequested, this, [this] {
        SetActivePane(kDeployPane);
        m_pDeployForm->ResetAfterPlacement();
    });
    // Pane 0 tells what stands on the hovered cell, and "Ready" off the map.
    connect(m_pView, &CZovraneView::cellHovered, this,
            [this](int, const QString& text) { m_pStatus->SetMessage(text); });
    connect(m_pView, &CZovraneView::hoverLeft, this, [this] { m_pStatus->SetMessage(QStringLiteral("Ready")); });
    connect(m_pView, &CZovraneView::pressPromptChanged, this,
            [this](const QString& text) { m_pStatus->SetPressPrompt(text); });
    connect(m_pTilePictures, &ZTilePictureCommands::pictureChanged, m_pView, &CZovraneView::Repaint);

    // The edit history learns of each step once the user's action is over.
    connect(m_pDeployForm, &ZDeployForm::stepDone, m_pHistory, &ZEditHistory::RecordStep);
    connect(m_pScenarioForm, &ZScenarioForm::stepDone, m_pHistory, &ZEditHistory::RecordStep);
    connect(m_pView, &CZovraneView::stepDone, m_pHistory, &ZEditHistory::RecordStep);
    connect(m_pDeployForm, &ZDeployForm::editArmed, m_pHistory, &ZEditHistory::NoteArmed);
    connect(m_pScenarioForm, &ZScenarioForm::editArmed, m_pHistory, &ZEditHistory::NoteArmed);
    connect(m_pDeployForm, &ZDeployForm::unrecordedChange, m_pHistory, &ZEditHistory::NoteUnrecordedChange);
    connect(m_pScenarioForm, &ZScenarioForm::unrecordedChange, m_pHistory, &ZEditHistory::NoteUnrecordedChange);
    // Typing on after a save starts a step of its own.
    connect(&m_pDocument->SavedFiles(), &ZSavedFiles::cleanPointSet, m_pHistory, &ZEditHistory::BreakMerge);

    connect(m_pPaneFocus.get(), &ZPaneFocus::activePaneChanged, this, &CMainFrame::UpdateCommandAvailability);
}

void CMainFrame::ShowTileSelected(int cell, int /*x*/, int /*y*/)
{
    m_pStatus->SetTileSelected(cell);
}

void CMainFrame::InitialUpdatePanes()
{
    // New and Open start from a clean map: no marks of the earlier work stay
    // behind the forms' defaults, and no edit mode stays armed. All of it is
    // one change of the whole document.
    const ZDocument::Batch batch(*m_pDocument);
    m_doc.ClearMapEdits();
    m_pDeployForm->OnInitialUpdate();
    m_pScenarioForm->OnInitialUpdate();
    m_pView->OnInitialUpdate();
    m_pDocument->Changed(ZDocument::kAll);
    m_pDocument->SavedFiles().Reset();
    // New and Open record their own step; the first update starts the history.
    if (!m_pHistory->Started())
        m_pHistory->Restart();
}

void CMainFrame::SetActivePane(int pane, bool giveFocus)
{
    m_pPaneFocus->SetActivePane(pane, giveFocus);
}

void CMainFrame::OnNextPane()
{
    m_pPaneFocus->NextPane();
}

void CMainFrame::OnPrevPane()
{
    m_pPaneFocus->PrevPane();
}

void CMainFrame::UpdateCommandAvailability()
{
    // Only the map view prints.
    const bool viewActive = ActivePane() == kViewPane;
    m_pActions->m_pPrint->setEnabled(viewActive);
    m_pActions->m_pPrintPreview->setEnabled(viewActive);
}

void CMainFrame::OnFilePrint()
{
    if (ActivePane() == kViewPane)
        m_printing.Print(this);
}

void CMainFrame::OnFilePrintPreview()
{
    if (ActivePane() == kViewPane)
        m_printing.PrintPreview(this);
}

void CMainFrame::OnFilePrintSetup()
{
    m_printing.PageSetup(this);
}

void CMainFrame::AddToRecentFileList(const QString& path)
{
    m_pRecentFiles->Add(path);
}

void CMainFrame::RemoveFromRecentFileList(int index)
{
    m_pRecentFiles->Remove(index);
}

const ZRecentFileList& CMainFrame::RecentFiles() const
{
    return m_pRecentFiles->Files();
}

ZCheckDock& CMainFrame::CheckDock() const
{
    return m_pCheck->Dock();
}
