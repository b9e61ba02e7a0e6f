// The frame's deployment check: the findings dock, kept current as the
// user edits, and its count in the status bar.
#include "MainFrm.h"

#include "ZCheckDock.h"

#include "check/core/ZDeploymentCheck.h"
#include "deploy/qt/ZDeployForm.h"
#include "scenario/qt/ZScenarioForm.h"
#include "view/qt/CZovraneView.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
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

// Every change to the document comes from a form's control or a press on
// the map, so the check runs again after each of them. Edits that ask for
// no repaint (a unit type inserted, a section set to NO, the name typed)
// are caught on the controls themselves.
void CMainFrame::WireCheck()
{
    connect(m_pDeployForm, &ZDeployForm::repaintRequested, this, &CMainFrame::RequestCheck);
    connect(m_pScenarioForm, &ZScenarioForm::repaintRequested, this, &CMainFrame::RequestCheck);
    connect(m_pScenarioForm, &ZScenarioForm::zonesSwitched, this, &CMainFrame::RequestCheck);
    connect(m_pView, &CZovraneView::tileSelected, this, &CMainFrame::RequestCheck);
    for (QWidget* form : { static_cast<QWidget*>(m_pDeployForm), static_cast<QWidget*>(m_pScenarioForm) }) {
        for (QAbstractButton* button : form->findChildren<QAbstractButton*>())
            connect(button, &QAbstractButton::clicked, this, &CMainFrame::RequestCheck);
        for (QComboBox* combo : form->findChildren<QComboBox*>())
            connect(combo, &QComboBox::activated, this, &CMainFrame::RequestCheck);
        for (QLineEdit* edit : form->findChildren<QLineEdit*>())
            connect(edit, &QLineEdit::textChanged, this, &CMainFrame::RequestCheck);
        for (QListWidget* list : form->findChildren<QListWidget*>())
            connect(list, &QListWidget::itemSelectionChanged, this, &CMainFrame::RequestCheck);
    }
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
