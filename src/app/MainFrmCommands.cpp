// The frame's commands and its active-pane bookkeeping.
#include "MainFrm.h"

#include "ZEditHistory.h"
#include "ui/core/ZPrompter.h"

#include "deploy/qt/ZDeployForm.h"
#include "doc/ZovraneDoc.h"
#include "doc/qt/ZDocument.h"
#include "scenario/qt/ZScenarioForm.h"
#include "view/qt/CZovraneView.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>

namespace {
bool CanTakeFocus(const QWidget* widget, const QWidget* root)
{
    return widget->isEnabled() && widget->isVisibleTo(root) && (widget->focusPolicy() & Qt::TabFocus);
}

// The first text field Tab would reach inside root, or root itself. A key
// meant for the form must change nothing the user never chose: Space would
// press a button, and an arrow key would move a list, a drop-down list (the
// shown section) or the radio group, while in a text field it only moves
// the cursor.
QWidget* FirstFocusable(QWidget* root)
{
    if (root->focusPolicy() & Qt::TabFocus)
        return root;
    for (QWidget* w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
        if (root->isAncestorOf(w) && CanTakeFocus(w, root) && qobject_cast<QLineEdit*>(w))
            return w;
    }
    return root;
}
} // namespace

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
            [this](int, const QString& text) { SetPaneText(m_pMessagePane, text); });
    connect(m_pView, &CZovraneView::hoverLeft, this,
            [this] { SetPaneText(m_pMessagePane, QStringLiteral("Ready")); });
    connect(m_pView, &CZovraneView::placementPromptChanged, this, [this](const QString& text) {
        SetPaneText(m_pPlacementPane, text);
        m_pPlacementPane->setVisible(!text.isEmpty());
    });
    connect(m_pScenarioForm, &ZScenarioForm::zonesSwitched, this,
            [this] { m_pView->SetZonesOn(m_pScenarioForm->ZonesOn()); });

    // The edit history learns of each step once the user's action is over.
    connect(m_pDeployForm, &ZDeployForm::stepDone, m_pHistory, &ZEditHistory::RecordStep);
    connect(m_pScenarioForm, &ZScenarioForm::stepDone, m_pHistory, &ZEditHistory::RecordStep);
    connect(m_pView, &CZovraneView::stepDone, m_pHistory, &ZEditHistory::RecordStep);
    connect(m_pDeployForm, &ZDeployForm::editArmed, m_pHistory, &ZEditHistory::NoteArmed);
    connect(m_pScenarioForm, &ZScenarioForm::editArmed, m_pHistory, &ZEditHistory::NoteArmed);
    connect(m_pDeployForm, &ZDeployForm::unrecordedChange, m_pHistory, &ZEditHistory::NoteUnrecordedChange);
    connect(m_pScenarioForm, &ZScenarioForm::unrecordedChange, m_pHistory, &ZEditHistory::NoteUnrecordedChange);

    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
    // A press anywhere in a pane makes it active, also on a spot that takes
    // no focus (a form's background).
    qApp->installEventFilter(this);
}

void CMainFrame::ShowTileSelected(int cell, int /*x*/, int /*y*/)
{
    SetPaneText(m_pTilePane, QStringLiteral("Tile Selected=%1 ").arg(cell));
    m_pTilePane->repaint();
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
    // New and Open record their own step; the first update starts the history.
    if (!m_pHistory->Started())
        m_pHistory->Restart();
}

void CMainFrame::SetActivePane(int pane, bool giveFocus)
{
    if (pane < 0 || pane >= kPaneCount)
        return;
    m_nActivePane = pane;
    UpdateCommandAvailability();
    if (!giveFocus)
        return;
    FocusTarget(pane)->setFocus(Qt::OtherFocusReason);
}

// A form made active gives the focus back to the control that had it last
// in that form, as long as that control can still take it.
QWidget* CMainFrame::FocusTarget(int pane) const
{
    QWidget* root = pane == kDeployPane     ? static_cast<QWidget*>(m_pDeployForm)
                    : pane == kScenarioPane ? static_cast<QWidget*>(m_pScenarioForm)
                                            : static_cast<QWidget*>(m_pView);
    QWidget* last = m_lastFocus[pane];
    if (last && (last == root || root->isAncestorOf(last)) && CanTakeFocus(last, root))
        return last;
    return FirstFocusable(root);
}

void CMainFrame::OnNextPane()
{
    SetActivePane((m_nActivePane + 1) % kPaneCount);
}

void CMainFrame::OnPrevPane()
{
    SetActivePane((m_nActivePane + kPaneCount - 1) % kPaneCount);
}

int CMainFrame::PaneOf(const QWidget* widget) const
{
    for (int i = 0; i < kPaneCount; ++i)
        if (widget == m_panes[i] || m_panes[i]->isAncestorOf(widget))
            return i;
    return -1;
}

void CMainFrame::OnFocusChanged(QWidget* now)
{
    if (!now)
        return;
    const int pane = PaneOf(now);
    if (pane >= 0)
        m_lastFocus[pane] = now;
    if (pane >= 0 && pane != m_nActivePane) {
        m_nActivePane = pane;
        UpdateCommandAvailability();
    }
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (TakeFileDrag(watched, event))
        return true;
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        const int pane = PaneOf(static_cast<QWidget*>(watched));
        if (pane >= 0 && pane != m_nActivePane)
            SetActivePane(pane, false);
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::UpdateCommandAvailability()
{
    // Only the map view prints.
    const bool viewActive = m_nActivePane == kViewPane;
    m_pPrintAct->setEnabled(viewActive);
    m_pPrintPreviewAct->setEnabled(viewActive);
}

ZPrintCommands* CMainFrame::PrintCommands()
{
    if (!m_pPrintCommands) {
        QString error;
        m_pPrintCommands = m_makePrintCommands(&error);
        if (!m_pPrintCommands)
            m_prompter.ShowMessage("Printing is not available: " + error.toStdString(), kMessageExclamation);
    }
    return m_pPrintCommands.get();
}

void CMainFrame::OnFilePrint()
{
    if (m_nActivePane != kViewPane)
        return;
    if (ZPrintCommands* print = PrintCommands())
        print->Print(this, [this](QPainter& painter, const QRect& page) { CZovraneView::DrawFitted(painter, page, m_doc); });
}

void CMainFrame::OnFilePrintPreview()
{
    if (m_nActivePane != kViewPane)
        return;
    if (ZPrintCommands* print = PrintCommands())
        print->PrintPreview(this, [this](QPainter& painter, const QRect& page) {
            CZovraneView::DrawFitted(painter, page, m_doc);
        });
}

void CMainFrame::OnFilePrintSetup()
{
    if (ZPrintCommands* print = PrintCommands())
        print->PageSetup(this);
}

void CMainFrame::AddToRecentFileList(const QString& path)
{
    m_recentFiles.Add(path);
    UpdateRecentFileActions();
}

void CMainFrame::RemoveFromRecentFileList(int index)
{
    m_recentFiles.Remove(index);
    UpdateRecentFileActions();
}

void CMainFrame::UpdateRecentFileActions()
{
    const QStringList& files = m_recentFiles.Files();
    const QFontMetrics metrics(m_pFileMenu ? m_pFileMenu->font() : font());
    for (int i = 0; i < ZRecentFileList::kSize; ++i) {
        QAction* act = m_recentFileActs[i];
        if (i < files.size()) {
            QString shown = metrics.elidedText(QDir::toNativeSeparators(files[i]), Qt::ElideMiddle, 400);
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            act->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
            act->setVisible(true);
        } else {
            act->setVisible(false);
        }
    }
    m_pRecentPlaceholderAct->setVisible(files.isEmpty());
}
