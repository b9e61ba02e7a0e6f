#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include "recovery/core/ZRecoveryRecord.h"

#include <memory>
#include <optional>

class CMainFrame;
class CZovraneDoc;
class ZPrompter;
class ZRecovery;
class ZSingleInstance;

/// The application: keeps the editor to one copy, creates the document and
/// the main frame, opens the files it is given, and handles the commands
/// that work on the document as a whole: New, Open, the recent files and
/// About. The document stores and
/// loads nothing of its own; a document path only names the file last
/// opened.
class CZovraneApp : public QObject {
    Q_OBJECT

public:
    /// prompter asks the questions (file dialog, messages) and must outlive
    /// the application; instanceFolder holds the single-instance lock and
    /// socket (ZSingleInstance::DefaultFolder when empty); recoveryFolder
    /// the recovery files (ZRecoveryFolder::DefaultPath when empty).
    explicit CZovraneApp(ZPrompter& prompter, QString instanceFolder = {}, QString recoveryFolder = {});
    ~CZovraneApp() override;

    /// Start-up: the single-instance check, the document, the frame with its
    /// panes and status bar, the new-document reset, every pane's initial
    /// update, the window shown, then, as soon as the event loop runs, the
    /// question about work a copy no longer running left unsaved
    /// (ZRecoveryOffer) and the files opened with OpenFiles. False when this copy must end: another copy runs
    /// (it has been asked to come forward and been handed files, made
    /// absolute).
    bool InitInstance(const QStringList& files = {});
    /// The end: writes the recent-file list back. Returns exitCode.
    int ExitInstance(int exitCode = 0);

    /// True when no other copy runs; otherwise asks that copy to come
    /// forward, hands it files (absolute paths) and returns false.
    bool IsFirstInstance(const QStringList& files = {});
    /// Brings this copy forward: restored if minimised, then the open modal
    /// dialog, or else the main window, raised and activated.
    void BringToFront();

    /// Ctrl+N: the new-document reset and every pane's initial update.
    void OnFileNew();
    /// Ctrl+O: the open dialog, then OpenDocumentFile.
    void OnFileOpen();
    /// Recent file index (0 is the most recent).
    void OnOpenRecentFile(int index);
    /// Makes path the document's file without reading anything from it,
    /// gives every pane its initial update and puts it on the recent-file
    /// list. A file that cannot be opened for reading is reported, and false
    /// returned.
    bool OpenDocumentFile(const QString& path);
    /// Opens map, scenario and deploy files given at once (on the command
    /// line, by a later copy, dropped on the window) as the scenario form's
    /// Load Map and Open and the deployment form's Load do once their file
    /// is chosen: the maps first, then the scenarios, then the deploy files
    /// (ZOpenOrder). The files of no kind are named in one message.
    void OpenFiles(const QStringList& paths);
    /// The About box, modal.
    void OnAppAbout();
    /// The start-up question about work left unsaved (ZRecoveryOffer::Run).
    void OfferRecovery();

    CZovraneDoc& Document() const { return *m_pDoc; }
    CMainFrame* MainFrame() const { return m_pFrame.get(); }
    /// The path of the file last opened as the document; empty after New.
    const QString& PathName() const { return m_strPathName; }
    /// This copy's recovery file; null before InitInstance.
    ZRecovery* Recovery() const { return m_pRecovery.get(); }
    /// The files of the work restored at start-up, when it was.
    const std::optional<ZRecoveryPaths>& RestoredPaths() const { return m_restoredPaths; }

signals:
    /// The work a copy no longer running left was restored; it is unsaved.
    void workRestored(const ZRecoveryPaths& paths);

private:
    ZPrompter& m_prompter;
    QString m_strInstanceFolder;
    QString m_strRecoveryFolder;
    std::unique_ptr<ZSingleInstance> m_pInstance;
    std::unique_ptr<CZovraneDoc> m_pDoc;
    std::unique_ptr<CMainFrame> m_pFrame;
    QString m_strPathName;
    /// After the frame, so that it goes first: it listens to the document.
    std::unique_ptr<ZRecovery> m_pRecovery;
    std::optional<ZRecoveryPaths> m_restoredPaths;
};
