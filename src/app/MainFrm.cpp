/*
 * Assembles the main window in its constructor, in an order where each step uses what earlier ones
 * made: the document, the panes over it, the history, check and placed-items parts, then the
 * actions, menus and settings. After that, control flows through signals: an action goes straight
 * to a form or part, to a slot of the frame, or out as one of the frame's own signals for the
 * application to handle. Settings are read once the parts exist, and writeSettings stores the same
 * set again.
 */
#include "MainFrm.h"

#include "ZCheckRunner.h"
#include "ZDialogPlacesProfile.h"
#include "ZEditHistory.h"
#include "ZFileDrop.h"
#include "ZFrameActions.h"
#include "ZFrameMenus.h"
#include "ZPlacedItemsPart.h"
#include "ZProfile.h"
#include "ZRecentFileMenu.h"
#include "ZStatusPanes.h"
#include "ZTilePictureCommands.h"
#include "ZZoomCommands.h"

#include "deploy/qt/ZDeployForm.h"
#include "items/qt/ZPlacedItemsDock.h"
#include "ui/qt/ZDocument.h"
#include "scenario/qt/ZScenarioForm.h"
#include "view/qt/CZovraneView.h"

#include <QAction>
#include <QMenu>
#include <QEvent>
#include <QMenuBar>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStatusBar>

namespace {
// Starting widths in pixels; the map view gets what is left of the window.
constexpr int kDeployPaneWidth = 224;
constexpr int kScenarioPaneWidth = 155;
const QString kLabelMarkersKey = QStringLiteral("Settings/LabelMarkers");

// The area is returned without a parent, and the splitter takes it over in CreatePanes. setWidget
// makes the area the owner of the form, so the frame's form pointers must not be deleted by hand.
QScrollArea* WrapForm(QWidget* form, const QString& name, const QString& accessibleName)
{
    auto* area = new QScrollArea;
    area->setObjectName(name);
    area->setAccessibleName(accessibleName);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus); // Tab and F6 go to the form's controls
    area->setWidget(form);
    return area;
}
} // namespace

CMainFrame::CMainFrame(CZovraneDoc& doc, ZPrompter& prompter, QWidget* parent)
    : QMainWindow(parent), m_doc(doc), m_prompter(prompter), m_screenFit(*this), m_printing(doc, prompter)
{
    setObjectName(QStringLiteral("mainFrame"));
    connect(new ZFileDrop(*this), &ZFileDrop::filesDropped, this, &CMainFrame::filesDropped);
    m_pDocument = new ZDocument(m_doc, this);
    CreatePanes();
    // These three come before createActions and createMenus, which connect to m_pCheck and take
    // the undo, redo and dock actions.
    m_pHistory = new ZEditHistory(*m_pDocument, *m_pDeployForm, *m_pScenarioForm, this);
    m_pCheck = new ZCheckRunner(*this, *m_pDocument);
    m_pPlacedItems = new ZPlacedItemsPart(*this, *m_pDocument, m_prompter, *m_pView, *m_pHistory);
    createActions();
    createMenus();
    createStatusBar();
    readSettings();
    WirePanes();
    WireCheck();
    connect(&m_pDocument->SavedFiles(), &ZSavedFiles::fileStateChanged, this, &CMainFrame::UpdateTitle);
    // The agreement covers only the work as it stood, so a later change withdraws it.
    connect(m_pDocument, &ZDocument::changed, this, [this] { m_bLossAgreed = false; });
    UpdateTitle();

    // Fit comes first because the split is worked out from width(): at 1000 pixels the panes get
    // 224, 155 and 621. Below 379 the view's share would be negative, so it stops at 0.
    m_screenFit.Fit();
    m_pSplitter->setSizes({kDeployPaneWidth, kScenarioPaneWidth,
                           qMax(0, width() - kDeployPaneWidth - kScenarioPaneWidth)});
    UpdateCommandAvailability();
}

// Defined here because the unique_ptr members need the complete ZFrameActions and ZStatusPanes
// types, which the header only declares.
CMainFrame::~CMainFrame() = default;

bool CMainFrame::event(QEvent* event)
{
    // Qt's own handling runs first, so AfterEvent works on a window that has already taken the
    // event in. Events can arrive while the constructor is still running and m_pTilePictures is
    // null; it is used only on Show, so the frame must not be shown before createActions has run.
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Show)
        m_pTilePictures->ShowNote(*statusBar());
    m_screenFit.AfterEvent(*event);
    return handled;
}

void CMainFrame::CreatePanes()
{
    m_pDeployForm = new ZDeployForm(*m_pDocument, m_prompter);
    m_pScenarioForm = new ZScenarioForm(*m_pDocument, m_prompter);
    m_pView = new CZovraneView(*m_pDocument, m_prompter);
    QScrollArea* deployScroll = WrapForm(m_pDeployForm, QStringLiteral("deployPane"), QStringLiteral("Deployment"));
    QScrollArea* scenarioScroll = WrapForm(m_pScenarioForm, QStringLiteral("scenarioPane"), QStringLiteral("Scenario"));

    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setObjectName(QStringLiteral("paneSplitter"));
    m_pSplitter->setAccessibleName(QStringLiteral("Panes"));
    // The order of adding must match the Pane values, which serve as splitter indexes below; the
    // list given to ZPaneFocus follows the same order. With stretch factors 0, 0 and 1, extra
    // width goes to the map view.
    m_pSplitter->addWidget(deployScroll);
    m_pSplitter->addWidget(scenarioScroll);
    m_pSplitter->addWidget(m_pView);
    m_pSplitter->setStretchFactor(kDeployPane, 0);
    m_pSplitter->setStretchFactor(kScenarioPane, 0);
    m_pSplitter->setStretchFactor(kViewPane, 1);
    setCentralWidget(m_pSplitter);
    // Each entry pairs a pane's outer widget with the form inside it; the view is not wrapped, so
    // it fills both places.
    m_pPaneFocus = std::make_unique<ZPaneFocus>(std::array<ZPaneFocus::Pane, kPaneCount>{
        ZPaneFocus::Pane{deployScroll, m_pDeployForm}, ZPaneFocus::Pane{scenarioScroll, m_pScenarioForm},
        ZPaneFocus::Pane{m_pView, m_pView}});
}

void CMainFrame::createActions()
{
    m_pActions = std::make_unique<ZFrameActions>(*this);
    const ZFrameActions& act = *m_pActions;
    connect(act.m_pPrint, &QAction::triggered, this, &CMainFrame::OnFilePrint);
    connect(act.m_pPrintPreview, &QAction::triggered, this, &CMainFrame::OnFilePrintPreview);
    connect(act.m_pPrintSetup, &QAction::triggered, this, &CMainFrame::OnFilePrintSetup);
    connect(act.m_pCheck, &QAction::triggered, m_pCheck, &ZCheckRunner::ShowCheck);
    // Connected to toggled, not triggered: readSettings restores the choice with setChecked, which
    // emits toggled on a change but never triggered.
    connect(act.m_pLabelMarkers, &QAction::toggled, m_pView, &CZovraneView::SetLabelMarkers);

    m_pTilePictures = new ZTilePictureCommands(m_prompter, *act.m_pBuiltInTiles, this);
    connect(act.m_pTilePicture, &QAction::triggered, m_pTilePictures, &ZTilePictureCommands::ChoosePicture);
    connect(act.m_pBuiltInTiles, &QAction::triggered, m_pTilePictures, &ZTilePictureCommands::UseBuiltIn);

    m_pRecentFiles = new ZRecentFileMenu(this);
    connect(m_pRecentFiles, &ZRecentFileMenu::fileChosen, this, &CMainFrame::recentFileRequested);

    // close() sends a close event, so Exit passes through closeEvent just as the close box does.
    connect(act.m_pExit, &QAction::triggered, this, &QWidget::close);
    connect(act.m_pAbout, &QAction::triggered, this, &CMainFrame::aboutRequested);
    connect(act.m_pNew, &QAction::triggered, this, &CMainFrame::fileNewRequested);
    connect(act.m_pOpen, &QAction::triggered, this, &CMainFrame::fileOpenRequested);
    connect(act.m_pSave, &QAction::triggered, m_pScenarioForm, &ZScenarioForm::SaveScenario);
    connect(act.m_pSaveScenarioAs, &QAction::triggered, m_pScenarioForm, &ZScenarioForm::SaveScenarioAs);
    connect(act.m_pSaveDeploy, &QAction::triggered, m_pDeployForm, &ZDeployForm::SaveDeploy);
    connect(act.m_pSaveDeployAs, &QAction::triggered, m_pDeployForm, &ZDeployForm::SaveDeployAs);
    connect(act.m_pOpenScenario, &QAction::triggered, m_pScenarioForm, &ZScenarioForm::OnOpenScenario);
    connect(act.m_pLoadMap, &QAction::triggered, m_pScenarioForm, &ZScenarioForm::OnLoadMap);
    connect(act.m_pLoadDeploy, &QAction::triggered, m_pDeployForm, &ZDeployForm::OnLoad);
    connect(act.m_pNextPane, &QAction::triggered, this, &CMainFrame::OnNextPane);
    connect(act.m_pPrevPane, &QAction::triggered, this, &CMainFrame::OnPrevPane);
    m_pZoom = new ZZoomCommands(act, *m_pView, this);
}

void CMainFrame::createMenus()
{
    ZFrameMenus::Fill(*menuBar(), *m_pActions, *m_pRecentFiles, m_pHistory->UndoAction(), m_pHistory->RedoAction());
    // The dock supplies this action itself and keeps its check mark in step with whether the dock
    // is open.
    ZFrameMenus::ViewMenu(*menuBar()).addAction(m_pPlacedItems->Dock().toggleViewAction());
}

void CMainFrame::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setAccessibleName(QStringLiteral("Status"));
    // The window cannot be resized.
    bar->setSizeGripEnabled(false);
    m_pStatus = std::make_unique<ZStatusPanes>(*bar);
}

QString CMainFrame::ProfilePath()
{
    return ZProfile::Path();
}

void CMainFrame::readSettings()
{
    // Without a profile the parts keep their starting values.
    if (const std::unique_ptr<QSettings> profile = ZProfile::Open()) {
        m_pRecentFiles->Read(*profile);
        m_printing.Read(*profile);
        m_pTilePictures->Read(*profile);
        m_pActions->m_pLabelMarkers->setChecked(profile->value(kLabelMarkersKey, false).toBool());
        m_pZoom->Read(*profile);
        m_pPlacedItems->Read(*profile);
        ZDialogPlacesProfile::Read(*profile, m_pDocument->DialogPlaces());
    }
    // Runs even without a profile. It must stay after the reads: writeSettings stores each part's
    // current values, and would otherwise replace the saved ones with starting values.
    if (m_pTilePictures->Restore())
        writeSettings();
}

void CMainFrame::writeSettings()
{
    const std::unique_ptr<QSettings> profile = ZProfile::Open();
    if (!profile)
        return;
    // The same set as in readSettings; a new setting needs a line in both.
    m_pRecentFiles->Write(*profile);
    m_printing.Write(*profile);
    m_pTilePictures->Write(*profile);
    profile->setValue(kLabelMarkersKey, m_pActions->m_pLabelMarkers->isChecked());
    m_pZoom->Write(*profile);
    m_pPlacedItems->Write(*profile);
    ZDialogPlacesProfile::Write(*profile, m_pDocument->DialogPlaces());
    // Pushes the values out to the file now instead of leaving it to the QSettings destructor.
    profile->sync();
}
