#pragma once

#include "ZPrintCommands.h"
#include "ZRecentFileList.h"

#include <QMainWindow>
#include <QMargins>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class CZovraneDoc;
class ZDocument;
class CZovraneView;
class QAction;
class QLabel;
class QMenu;
class QScrollArea;
class QSplitter;
class ZCheckDock;
class ZDeployForm;
class ZEditHistory;
class ZPrompter;
class ZScenarioForm;

/// The one top-level window: its outer size (title bar and frame included)
/// is that of the primary screen and cannot be changed by dragging; it can
/// be minimised, maximised and restored. On Wayland it is first shown
/// maximised instead, which the compositor makes the screen less its
/// panels. Captioned "Zovrane", with the File,
/// Edit and Help menus, a status bar and a splitter holding the deployment form,
/// the scenario form and the map view side by side. The frame holds no
/// editing state; it tracks which pane is active (the one last clicked or
/// reached with F6), offers the print commands only while the map view is
/// active, keeps the recent-file list and the printer set up with Print
/// Setup, and takes files dropped on it from a file manager.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    enum Pane { kDeployPane = 0, kScenarioPane = 1, kViewPane = 2, kPaneCount = 3 };

    /// doc and prompter must outlive the frame.
    CMainFrame(CZovraneDoc& doc, ZPrompter& prompter, QWidget* parent = nullptr);
    ~CMainFrame() override;

    /// Status pane 1: "Tile Selected=<cell> ", repainted at once. x and y
    /// (the map point of the press) are accepted and not used.
    void ShowTileSelected(int cell, int x, int y);

    /// Every pane's initial update, in order: deployment form, scenario
    /// form, map view. The first one also starts the edit history.
    void InitialUpdatePanes();

    /// The pane commands go to first; at start-up the deployment form.
    int ActivePane() const { return m_nActivePane; }
    /// Makes pane the active one; with giveFocus the keyboard focus moves
    /// into it too: to the control of that pane that had it last, or, the
    /// first time, to its first control that is not a push button.
    void SetActivePane(int pane, bool giveFocus = true);
    /// F6 and Shift+F6: the next or previous pane, with the focus.
    void OnNextPane();
    void OnPrevPane();

    void AddToRecentFileList(const QString& path);
    void RemoveFromRecentFileList(int index);
    const ZRecentFileList& RecentFiles() const { return m_recentFiles; }

    /// Writes the recent-file list, "Settings"/"PreviewPages" and
    /// "Settings"/"TilePicture" back to the profile.
    void writeSettings();
    /// The profile file: "zovrane.ini" in the user's configuration folder.
    static QString ProfilePath();

    ZDeployForm& DeployForm() const { return *m_pDeployForm; }
    ZScenarioForm& ScenarioForm() const { return *m_pScenarioForm; }
    CZovraneView& View() const { return *m_pView; }
    /// Undo and redo; the Edit menu's two items are its actions.
    ZEditHistory& History() const { return *m_pHistory; }
    /// The document the panes show and change, with its change signal.
    ZDocument& Document() const { return *m_pDocument; }
    QSplitter& Splitter() const { return *m_pSplitter; }
    ZCheckDock& CheckDock() const { return *m_pCheckDock; }
    /// Makes the printing commands on the first printing command; by
    /// default from the printing module (tests give their own).
    std::function<std::unique_ptr<ZPrintCommands>(QString* error)> m_makePrintCommands;

signals:
    /// The commands the application handles: New, Open, a recent file
    /// (index 0 is the most recent) and About.
    void fileNewRequested();
    void fileOpenRequested();
    void recentFileRequested(int index);
    void aboutRequested();
    /// Local files were dropped on the window, anywhere in it: their paths,
    /// in the order the drag carried them.
    void filesDropped(const QStringList& paths);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A drag of local files only is taken, as a copy (MainFrmDrop.cpp).
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // The helpers of Qt's main-window example keep its names.
    void createActions();
    void createMenus();
    void createStatusBar();
    void readSettings();

    void CreatePanes();
    void WirePanes();
    /// A drag over a control of the window that takes drops of its own (a
    /// text field would take the paths as text) goes to the window when it
    /// carries files; true when it was taken.
    bool TakeFileDrag(QObject* watched, QEvent* event);
    // The deployment check (MainFrmCheck.cpp): its dock, File command and
    // status pane, run again after every change the user makes.
    void CreateCheck();
    void WireCheck();
    void RequestCheck();
    void RunCheck();
    void OnCheckDeployment();
    void UpdateRecentFileActions();
    void UpdateCommandAvailability();
    void FitFrameToScreen();
    void SetPaneText(QLabel* pane, const QString& text);

    /// The printing commands, made on first use; nullptr (after telling the
    /// user why) when printing is not available.
    ZPrintCommands* PrintCommands();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    /// File > Tile Picture...: a tile picture of the user's own, drawn at
    /// once and kept in the profile; a picture that cannot be used is
    /// reported and the current one stays.
    void OnTilePicture();
    /// File > Built-in Tile Picture.
    void OnBuiltInTilePicture();
    /// At start-up: the picture the profile names, or the built-in one; a
    /// picture that cannot be used any more is forgotten and said in the
    /// status bar once the window shows.
    void RestoreTilePicture();
    void ShowTilePictureNote();
    void UpdateTilePictureActions();
    void OnFocusChanged(QWidget* now);
    int PaneOf(const QWidget* widget) const;
    QWidget* FocusTarget(int pane) const;

    CZovraneDoc& m_doc;
    ZDocument* m_pDocument = nullptr;
    ZPrompter& m_prompter;
    std::unique_ptr<ZPrintCommands> m_pPrintCommands;
    ZRecentFileList m_recentFiles;
    int m_nPreviewPages = 0;
    /// The user's tile picture in use; empty for the built-in one.
    QString m_strTilePicture;
    /// Why the remembered picture was not used, until the window shows.
    QString m_strTilePictureNote;
    int m_nActivePane = kDeployPane;

    QSplitter* m_pSplitter = nullptr;
    QScrollArea* m_pDeployScroll = nullptr;
    QScrollArea* m_pScenarioScroll = nullptr;
    ZDeployForm* m_pDeployForm = nullptr;
    ZScenarioForm* m_pScenarioForm = nullptr;
    CZovraneView* m_pView = nullptr;
    ZEditHistory* m_pHistory = nullptr;
    std::array<QWidget*, kPaneCount> m_panes{};
    /// The control of each pane that last had the keyboard focus.
    std::array<QPointer<QWidget>, kPaneCount> m_lastFocus{};
    /// The window manager's frame the client size was last fitted to;
    /// none before the first fitting.
    std::optional<QMargins> m_fittedMargins;

    QLabel* m_pMessagePane = nullptr;
    QLabel* m_pPlacementPane = nullptr;
    QLabel* m_pCheckPane = nullptr;
    ZCheckDock* m_pCheckDock = nullptr;
    QAction* m_pCheckAct = nullptr;
    bool m_bCheckPending = false;
    QLabel* m_pTilePane = nullptr;
    std::array<QLabel*, 3> m_lockPanes{};

    QMenu* m_pFileMenu = nullptr;
    QMenu* m_pEditMenu = nullptr;
    QMenu* m_pHelpMenu = nullptr;
    QAction* m_pPrintAct = nullptr;
    QAction* m_pPrintPreviewAct = nullptr;
    QAction* m_pPrintSetupAct = nullptr;
    QAction* m_pTilePictureAct = nullptr;
    QAction* m_pBuiltInTilesAct = nullptr;
    QAction* m_pRecentPlaceholderAct = nullptr;
    std::array<QAction*, ZRecentFileList::kSize> m_recentFileActs{};
    QAction* m_pExitAct = nullptr;
    QAction* m_pAboutAct = nullptr;
    QAction* m_pNewAct = nullptr;
    QAction* m_pOpenAct = nullptr;
    QAction* m_pSaveAct = nullptr;
    QAction* m_pNextPaneAct = nullptr;
    QAction* m_pPrevPaneAct = nullptr;
};
