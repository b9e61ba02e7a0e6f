#include "Zovrane.h"

#include "CAboutDlg.h"
#include "MainFrm.h"
#include "ZEditHistory.h"
#include "ui/core/ZPrompter.h"
#include "ZOpenOrder.h"
#include "ZRecoveryLink.h"
#include "ZRecoveryOffer.h"
#include "ZSingleInstance.h"
#include "deploy/qt/ZDeployForm.h"
#include "doc/ZovraneDoc.h"
#include "recovery/qt/ZRecovery.h"
#include "recovery/qt/ZRecoveryFolder.h"
#include "scenario/qt/ZScenarioForm.h"
#include "ui/qt/ZPathText.h"
#include "ui/qt/ZStepNames.h"

#include "ui/qt/ZDocument.h"

#include <QApplication>
#include <QSessionManager>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>

CZovraneApp::CZovraneApp(ZPrompter& prompter, QString instanceFolder, QString recoveryFolder)
    : m_prompter(prompter),
      m_strInstanceFolder(instanceFolder.isEmpty() ? ZSingleInstance::DefaultFolder() : instanceFolder),
      m_strRecoveryFolder(recoveryFolder.isEmpty() ? ZRecoveryFolder::DefaultPath() : recoveryFolder)
{
}

CZovraneApp::~CZovraneApp()
{
    // The recovery file listens to the frame's document, and the frame's
    // panes refer to the document: the recovery file goes first (a clean
    // end removes it), then the frame.
    m_pRecovery.reset();
    m_pFrame.reset();
    m_pDoc.reset();
}

bool CZovraneApp::InitInstance(const QStringList& files)
{
    // The running copy's working folder is not this one's.
    QStringList absolute;
    for (const QString& file : files)
        absolute << QFileInfo(file).absoluteFilePath();
    if (!IsFirstInstance(absolute))
        return false;

    m_pDoc = std::make_unique<CZovraneDoc>();
    m_pFrame = std::make_unique<CMainFrame>(*m_pDoc, m_prompter);
    connect(m_pFrame.get(), &CMainFrame::fileNewRequested, this, &CZovraneApp::OnFileNew);
    connect(m_pFrame.get(), &CMainFrame::fileOpenRequested, this, &CZovraneApp::OnFileOpen);
    connect(m_pFrame.get(), &CMainFrame::recentFileRequested, this, &CZovraneApp::OnOpenRecentFile);
    connect(m_pFrame.get(), &CMainFrame::aboutRequested, this, &CZovraneApp::OnAppAbout);
    connect(m_pFrame.get(), &CMainFrame::filesDropped, this, &CZovraneApp::OpenFiles);
    // The desktop session ending asks, as a close does, when it may.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        const bool mayAsk = manager.allowsInteraction();
        if (m_pFrame && !m_pFrame->CommitData(mayAsk))
            manager.cancel();
        if (mayAsk)
            manager.release();
    });

    m_pDoc->OnNewDocument();
    m_pFrame->InitialUpdatePanes();
    m_pFrame->show();
    m_pFrame->SetActivePane(CMainFrame::kDeployPane);
    m_pRecovery = std::make_unique<ZRecovery>(m_pFrame->Document(), m_strRecoveryFolder);
    connect(m_pRecovery.get(), &ZRecovery::message, m_pFrame->statusBar(),
            [bar = m_pFrame->statusBar()](const QString& text) { bar->showMessage(text); });
    ZRecoveryLink::Connect(m_pFrame->Document(), *m_pRecovery);
    // From the event loop, once the window is up: the question and a
    // message the files give then belong to the window. Work left unsaved
    // comes back before the files named open over it.
    QMetaObject::invokeMethod(
        this,
        [this, absolute] {
            OfferRecovery();
            OpenFiles(absolute);
        },
        Qt::QueuedConnection);
    return true;
}

int CZovraneApp::ExitInstance(int exitCode)
{
    // There is no frame when InitInstance stopped at the single-instance check, and so nothing to
    // write.
    if (m_pFrame)
        m_pFrame->writeSettings();
    return exitCode;
}

bool CZovraneApp::IsFirstInstance(const QStringList& files)
{
    m_pInstance = std::make_unique<ZSingleInstance>(m_strInstanceFolder);
    connect(m_pInstance.get(), &ZSingleInstance::comeForwardRequested, this, &CZovraneApp::BringToFront);
    // Queued: the files open once the socket that brought them is served,
    // so that a message they give waits for the user without keeping the
    // later copy waiting.
    connect(m_pInstance.get(), &ZSingleInstance::openFilesRequested, this, &CZovraneApp::OpenFiles,
            Qt::QueuedConnection);
    if (m_pInstance->Claim(files))
        return true;
    m_pInstance.reset();
    return false;
}

void CZovraneApp::OfferRecovery()
{
    if (!m_pFrame || !m_pRecovery)
        return;
    m_restoredPaths = ZRecoveryOffer::Run(*m_pRecovery, m_prompter, *m_pFrame);
    if (m_restoredPaths) {
        ZRecoveryLink::Restored(m_pFrame->Document(), *m_restoredPaths);
        emit workRestored(*m_restoredPaths);
    }
}

void CZovraneApp::BringToFront()
{
    if (!m_pFrame)
        return;
    // Only the minimised bit is cleared: a window that was maximised before comes back maximised.
    if (m_pFrame->isMinimized())
        m_pFrame->setWindowState(m_pFrame->windowState() & ~Qt::WindowMinimized);
    if (m_pFrame->isHidden())
        m_pFrame->show();
    // An open modal dialog blocks input to the main window, so the dialog is the window that has
    // to come to the front.
    QWidget* target = QApplication::activeModalWidget();
    if (!target)
        target = m_pFrame.get();
    target->raise();
    target->activateWindow();
}

void CZovraneApp::OnFileNew()
{
    if (!m_pFrame->MayDiscardWork())
        return;
    m_strPathName.clear();
    m_pDoc->OnNewDocument();
    m_pFrame->InitialUpdatePanes();
    m_pFrame->History().RecordStep(ZStepNames::NewDocument());
}

void CZovraneApp::OnFileOpen()
{
    if (!m_pFrame->MayDiscardWork())
        return;
    ZDialogPlaces& places = m_pFrame->Document().DialogPlaces();
    const auto path = m_prompter.OpenFileName(places.Place(ZDialogPlaces::kDocument, {"Open", "All Files", ""}));
    if (path && OpenDocumentFile(ZPathText::ToQString(*path)))
        places.NoteUsed(ZDialogPlaces::kDocument, *path);
}

void CZovraneApp::OnOpenRecentFile(int index)
{
    const QStringList& files = m_pFrame->RecentFiles().Files();
    if (index < 0 || index >= files.size() || !m_pFrame->MayDiscardWork())
        return;
    if (!OpenDocumentFile(files.at(index)))
        m_pFrame->RemoveFromRecentFileList(index);
}

bool CZovraneApp::OpenDocumentFile(const QString& path)
{
    // The document reads nothing, but the file must be one that could be
    // read, as with any document the framework opens.
    const QString fullPath = QFileInfo(path).absoluteFilePath();
    // Only a regular file can be one: opening a named pipe to read would
    // wait until something writes to it.
    QFile file(fullPath);
    if (!QFileInfo(fullPath).isFile() || !file.open(QIODevice::ReadOnly)) {
        m_prompter.ShowMessage("Failed to open document.", kMessageOk);
        return false;
    }
    file.close();
    m_strPathName = fullPath;
    m_pFrame->InitialUpdatePanes();
    m_pFrame->History().RecordStep(ZStepNames::OpenDocument(QFileInfo(fullPath).fileName()));
    m_pFrame->AddToRecentFileList(fullPath);
    return true;
}

// The one way files given at once are opened; each goes through the step of
// its form that follows the form's own file dialog.
void CZovraneApp::OpenFiles(const QStringList& paths)
{
    if (!m_pFrame || paths.isEmpty())
        return;
    const ZOpenOrder order = ZOpenOrder::Sort(paths);
    // A scenario read replaces the scenario, a deploy file the roster; a
    // map replaces neither.
    std::vector<ZSavedFiles::File> replaced;
    for (const ZOpenOrder::File& file : order.Files()) {
        if (file.kind == ZFileKind::Kind::kScenario)
            replaced.push_back(ZSavedFiles::kScenarioFile);
        else if (file.kind != ZFileKind::Kind::kMap)
            replaced.push_back(ZSavedFiles::kDeployFile);
    }
    if (!m_pFrame->MayDiscardWork(replaced))
        return;
    for (const ZOpenOrder::File& file : order.Files()) {
        switch (file.kind) {
        case ZFileKind::Kind::kMap:
            m_pFrame->ScenarioForm().LoadMap(file.path);
            break;
        case ZFileKind::Kind::kScenario:
            m_pFrame->ScenarioForm().OpenScenario(file.path);
            break;
        default:
            m_pFrame->DeployForm().LoadDeploy(file.path);
            break;
        }
    }
    if (!order.Refused().isEmpty())
        m_prompter.ShowMessage(order.Refused().join(QLatin1Char('\n')).toStdString(), kMessageOk);
}

void CZovraneApp::OnAppAbout()
{
    CAboutDlg dialog(m_pFrame.get());
    dialog.exec();
}
