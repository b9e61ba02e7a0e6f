#include "MainFrm.h"

#include "ZEditHistory.h"
#include "ZPrintModule.h"

#include "deploy/qt/ZDeployForm.h"
#include "doc/qt/ZDocument.h"
#include "scenario/qt/ZScenarioForm.h"
#include "view/qt/CZovraneView.h"

#include <QAction>
#include <QApplication>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QStatusBar>
#include <QWindow>

namespace {
constexpr int kDeployPaneWidth = 224;
constexpr int kScenarioPaneWidth = 155;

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

QAction* MakeAction(QObject* owner, const QString& name, const QString& text, const QString& statusTip = {})
{
    auto* action = new QAction(text, owner);
    action->setObjectName(name);
    action->setStatusTip(statusTip);
    return action;
}

// A status pane's accessible description names what it shows; its name is
// the text it shows (what a screen reader reads), or that description while
// the pane is empty.
QLabel* MakePane(const QString& name, const QString& purpose, const QString& text = {})
{
    auto* pane = new QLabel(text);
    pane->setObjectName(name);
    pane->setAccessibleDescription(purpose);
    pane->setAccessibleName(text.isEmpty() ? purpose : text);
    return pane;
}
} // namespace

CMainFrame::CMainFrame(CZovraneDoc& doc, ZPrompter& prompter, QWidget* parent)
    : QMainWindow(parent), m_doc(doc), m_prompter(prompter)
{
    setObjectName(QStringLiteral("mainFrame"));
    m_makePrintCommands = [](QString* error) { return ZPrintModule::MakeCommands(ZPrintModule::DefaultPlaces(), error); };
    // The caption never carries a document name.
    setWindowTitle(QStringLiteral("Zovrane"));
    setAcceptDrops(true);
    m_pDocument = new ZDocument(m_doc, this);
    CreatePanes();
    m_pHistory = new ZEditHistory(*m_pDocument, *m_pDeployForm, *m_pScenarioForm, this);
    CreateCheck();
    createActions();
    createMenus();
    createStatusBar();
    readSettings();
    WirePanes();
    WireCheck();

    FitFrameToScreen();
    m_pSplitter->setSizes({kDeployPaneWidth, kScenarioPaneWidth,
                           qMax(0, width() - kDeployPaneWidth - kScenarioPaneWidth)});
    UpdateCommandAvailability();
}

CMainFrame::~CMainFrame()
{
    // The panes die after this body, and the focus leaving them must not
    // reach a frame that is already half gone.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    qApp->removeEventFilter(this);
}

bool CMainFrame::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    if (event->type() == QEvent::Show)
        ShowTilePictureNote();
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        FitFrameToScreen();
        break;
    default:
        break;
    }
    return handled;
}

// The whole window, title bar and frame included, is as large as the
// primary screen and lies on it. Qt's sizes are those of the client area,
// and the window manager's frame is known only once it has framed the shown
// window, so the client size is worked out again whenever the frame changes.
// The size hints keep the user from resizing the window while leaving it
// maximisable: a minimum equal to the maximum would make the window manager
// drop maximise, so there is no maximum; the only other sizes the increment
// of a whole screen allows are a whole screen larger, which no drag on the
// screen can reach.
//
// A Wayland client can neither place its window nor learn what a panel
// takes of the screen, so a window of the screen's size would hang below
// the screen's edge by the panel's height. There the window asks the
// compositor for the usable area instead: it is first shown maximised. A
// restore is then the compositor's to size: asking to be maximised again
// at once races it, and weston leaves a request that comes before the
// restored window is committed unanswered.
void CMainFrame::FitFrameToScreen()
{
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        if (!isVisible())
            setWindowState(windowState() | Qt::WindowMaximized);
        return;
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (m_fittedMargins == margins)
        return;
    m_fittedMargins = margins;
    const QSize outer = screen->size();
    const QSize client = outer.shrunkBy(margins);
    setMinimumSize(client);
    setBaseSize(client);
    setSizeIncrement(outer);
    resize(client);
    // A window of the screen's size fits on it only at its corner.
    move(screen->geometry().topLeft());
}

void CMainFrame::CreatePanes()
{
    m_pDeployForm = new ZDeployForm(*m_pDocument, m_prompter);
    m_pScenarioForm = new ZScenarioForm(*m_pDocument, m_prompter);
    m_pView = new CZovraneView(*m_pDocument, m_prompter);
    m_pDeployScroll = WrapForm(m_pDeployForm, QStringLiteral("deployPane"), QStringLiteral("Deployment"));
    m_pScenarioScroll = WrapForm(m_pScenarioForm, QStringLiteral("scenarioPane"), QStringLiteral("Scenario"));

    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pSplitter->setObjectName(QStringLiteral("paneSplitter"));
    m_pSplitter->setAccessibleName(QStringLiteral("Panes"));
    m_pSplitter->addWidget(m_pDeployScroll);
    m_pSplitter->addWidget(m_pScenarioScroll);
    m_pSplitter->addWidget(m_pView);
    m_pSplitter->setStretchFactor(kDeployPane, 0);
    m_pSplitter->setStretchFactor(kScenarioPane, 0);
    m_pSplitter->setStretchFactor(kViewPane, 1);
    setCentralWidget(m_pSplitter);
    m_panes = {m_pDeployScroll, m_pScenarioScroll, m_pView};
}

void CMainFrame::createActions()
{
    m_pPrintAct = MakeAction(this, QStringLiteral("actionPrint"), QStringLiteral("&Print...\tCtrl+P"),
                             QStringLiteral("Print the active document"));
    m_pPrintAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(m_pPrintAct, &QAction::triggered, this, &CMainFrame::OnFilePrint);

    m_pPrintPreviewAct = MakeAction(this, QStringLiteral("actionPrintPreview"), QStringLiteral("Print Pre&view"),
                                    QStringLiteral("Display full pages"));
    connect(m_pPrintPreviewAct, &QAction::triggered, this, &CMainFrame::OnFilePrintPreview);

    m_pPrintSetupAct = MakeAction(this, QStringLiteral("actionPrintSetup"), QStringLiteral("P&rint Setup..."),
                                  QStringLiteral("Change the printer and printing options"));
    connect(m_pPrintSetupAct, &QAction::triggered, this, &CMainFrame::OnFilePrintSetup);

    m_pCheckAct = MakeAction(this, QStringLiteral("actionCheckDeployment"), QStringLiteral("&Check Deployment\tF7"),
                             QStringLiteral("List what will break the game, and what looks like a mistake"));
    m_pCheckAct->setShortcut(QKeySequence(Qt::Key_F7));
    connect(m_pCheckAct, &QAction::triggered, this, &CMainFrame::OnCheckDeployment);

    m_pTilePictureAct = MakeAction(this, QStringLiteral("actionTilePicture"), QStringLiteral("&Tile Picture\u2026"),
                                   QStringLiteral("Draw the map from a tile picture of your own"));
    connect(m_pTilePictureAct, &QAction::triggered, this, &CMainFrame::OnTilePicture);
    m_pBuiltInTilesAct = MakeAction(this, QStringLiteral("actionBuiltInTilePicture"),
                                    QStringLiteral("&Built-in Tile Picture"),
                                    QStringLiteral("Draw the map from the built-in tile picture"));
    connect(m_pBuiltInTilesAct, &QAction::triggered, this, &CMainFrame::OnBuiltInTilePicture);

    m_pRecentPlaceholderAct = MakeAction(this, QStringLiteral("actionRecentFile"), QStringLiteral("Recent File"),
                                         QStringLiteral("Open this document"));
    m_pRecentPlaceholderAct->setEnabled(false);
    for (int i = 0; i < ZRecentFileList::kSize; ++i) {
        QAction* act = MakeAction(this, QStringLiteral("actionRecentFile%1").arg(i + 1), QString(),
                                  QStringLiteral("Open this document"));
        act->setVisible(false);
        connect(act, &QAction::triggered, this, [this, i] { emit recentFileRequested(i); });
        m_recentFileActs[i] = act;
    }

    m_pExitAct = MakeAction(this, QStringLiteral("actionExit"), QStringLiteral("E&xit"),
                            QStringLiteral("Quit the application; prompts to save documents"));
    connect(m_pExitAct, &QAction::triggered, this, &QWidget::close);

    m_pAboutAct = MakeAction(this, QStringLiteral("actionAbout"), QStringLiteral("&About Zovrane..."),
                             QStringLiteral("Display program information, version number and copyright"));
    connect(m_pAboutAct, &QAction::triggered, this, &CMainFrame::aboutRequested);

    // Keys without a menu item: they live on the window itself.
    m_pNewAct = MakeAction(this, QStringLiteral("actionNew"), QStringLiteral("New"));
    m_pNewAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    connect(m_pNewAct, &QAction::triggered, this, &CMainFrame::fileNewRequested);

    m_pOpenAct = MakeAction(this, QStringLiteral("actionOpen"), QStringLiteral("Open"));
    m_pOpenAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    connect(m_pOpenAct, &QAction::triggered, this, &CMainFrame::fileOpenRequested);

    // The document has no stored form of its own: saving it would only
    // empty the file it was opened from. Ctrl+S is taken so that it does
    // nothing anywhere in the window.
    m_pSaveAct = MakeAction(this, QStringLiteral("actionSave"), QStringLiteral("Save"));
    m_pSaveAct->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));

    m_pNextPaneAct = MakeAction(this, QStringLiteral("actionNextPane"), QStringLiteral("Next Pane"));
    m_pNextPaneAct->setShortcut(QKeySequence(Qt::Key_F6));
    connect(m_pNextPaneAct, &QAction::triggered, this, &CMainFrame::OnNextPane);

    m_pPrevPaneAct = MakeAction(this, QStringLiteral("actionPrevPane"), QStringLiteral("Previous Pane"));
    m_pPrevPaneAct->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6));
    connect(m_pPrevPaneAct, &QAction::triggered, this, &CMainFrame::OnPrevPane);

    addActions({m_pNewAct, m_pOpenAct, m_pSaveAct, m_pNextPaneAct, m_pPrevPaneAct});
}

void CMainFrame::createMenus()
{
    m_pFileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    m_pFileMenu->setObjectName(QStringLiteral("fileMenu"));
    m_pFileMenu->addAction(m_pPrintAct);
    m_pFileMenu->addAction(m_pPrintPreviewAct);
    m_pFileMenu->addAction(m_pPrintSetupAct);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pTilePictureAct);
    m_pFileMenu->addAction(m_pBuiltInTilesAct);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pCheckAct);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pRecentPlaceholderAct);
    for (QAction* act : m_recentFileActs)
        m_pFileMenu->addAction(act);
    m_pFileMenu->addSeparator();
    m_pFileMenu->addAction(m_pExitAct);

    m_pEditMenu = menuBar()->addMenu(QStringLiteral("&Edit"));
    m_pEditMenu->setObjectName(QStringLiteral("editMenu"));
    m_pEditMenu->addAction(m_pHistory->UndoAction());
    m_pEditMenu->addAction(m_pHistory->RedoAction());

    m_pHelpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    m_pHelpMenu->setObjectName(QStringLiteral("helpMenu"));
    m_pHelpMenu->addAction(m_pAboutAct);
}

void CMainFrame::createStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    bar->setAccessibleName(QStringLiteral("Status"));
    // The window cannot be resized.
    bar->setSizeGripEnabled(false);
    // Pane 0 gives way to a hovered command's status tip while it shows.
    m_pMessagePane = MakePane(QStringLiteral("messagePane"), QStringLiteral("Message"), QStringLiteral("Ready"));
    bar->addWidget(m_pMessagePane, 1);
    // What the next press on the map places, while a placement is armed.
    m_pPlacementPane = MakePane(QStringLiteral("placementPane"), QStringLiteral("Next placement"));
    bar->addWidget(m_pPlacementPane);
    m_pPlacementPane->hide();

    // The deployment check's count, left of the panes the window always had.
    m_pCheckPane = MakePane(QStringLiteral("checkPane"), QStringLiteral("Deployment check"));
    bar->addPermanentWidget(m_pCheckPane);

    m_pTilePane = MakePane(QStringLiteral("tilePane"), QStringLiteral("Tile selected"));
    m_pTilePane->setFixedWidth(QFontMetrics(bar->font()).horizontalAdvance(QStringLiteral("Tile selected=9999 ")));
    bar->addPermanentWidget(m_pTilePane);

    // Qt offers no portable way to read the lock keys' state, so the three
    // indicator panes keep their place and stay empty.
    const QStringList texts{QStringLiteral("CAP"), QStringLiteral("NUM"), QStringLiteral("SCRL")};
    const QStringList names{QStringLiteral("capsPane"), QStringLiteral("numPane"), QStringLiteral("scrollPane")};
    const QStringList accessible{QStringLiteral("Caps Lock"), QStringLiteral("Num Lock"),
                                 QStringLiteral("Scroll Lock")};
    for (int i = 0; i < 3; ++i) {
        m_lockPanes[i] = MakePane(names[i], accessible[i]);
        m_lockPanes[i]->setMinimumWidth(QFontMetrics(bar->font()).horizontalAdvance(texts[i] + QLatin1Char(' ')));
        bar->addPermanentWidget(m_lockPanes[i]);
    }
}

void CMainFrame::SetPaneText(QLabel* pane, const QString& text)
{
    pane->setText(text);
    pane->setAccessibleName(text.isEmpty() ? pane->accessibleDescription() : text);
}

namespace {
// QSettings opens whatever is at the profile's path and reads it whole:
// a named pipe there would wait for a writer for ever. Only a regular file
// of sensible size (or none yet) is read or written as the profile.
bool UsableProfile(const QString& path)
{
    constexpr qint64 kMaxProfileSize = 1024 * 1024;
    const QFileInfo info(path);
    if ((!info.exists() && !info.isSymLink()) || (info.isFile() && info.size() < kMaxProfileSize))
        return true;
    qWarning().noquote() << QStringLiteral("Zovrane: the profile %1 is not a regular file under 1 MB; ignored").arg(path);
    return false;
}
} // namespace

QString CMainFrame::ProfilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/zovrane.ini");
}

void CMainFrame::readSettings()
{
    if (UsableProfile(ProfilePath())) {
        QSettings profile(ProfilePath(), QSettings::IniFormat);
        m_recentFiles.Read(profile);
        m_nPreviewPages = profile.value(QStringLiteral("Settings/PreviewPages"), 0).toInt();
        m_strTilePicture = profile.value(QStringLiteral("Settings/TilePicture")).toString();
    }
    UpdateRecentFileActions();
    RestoreTilePicture();
}

void CMainFrame::writeSettings()
{
    if (!UsableProfile(ProfilePath()))
        return;
    QSettings profile(ProfilePath(), QSettings::IniFormat);
    m_recentFiles.Write(profile);
    if (m_nPreviewPages != 0)
        profile.setValue(QStringLiteral("Settings/PreviewPages"), m_nPreviewPages);
    if (m_strTilePicture.isEmpty())
        profile.remove(QStringLiteral("Settings/TilePicture"));
    else
        profile.setValue(QStringLiteral("Settings/TilePicture"), m_strTilePicture);
    profile.sync();
}
