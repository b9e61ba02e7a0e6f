#pragma once

#include "ZFramePrinting.h"
#include "ZPaneFocus.h"
#include "ZRecentFileList.h"
#include "ZScreenFit.h"
#include "ui/qt/ZSavedFiles.h"

#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <vector>

class CZovraneDoc;
class ZDocument;
class CZovraneView;
class QSplitter;
class ZCheckDock;
class ZCheckRunner;
class ZDeployForm;
class ZEditHistory;
class ZFrameActions;
class ZPlacedItemsPart;
class ZPrompter;
class ZRecentFileMenu;
class ZScenarioForm;
class ZStatusPanes;
class ZTilePictureCommands;
class ZZoomCommands;

/// The one top-level window, put together from the parts that each do one
/// thing: its size fitted to the screen (ZScreenFit), the active pane and
/// the focus (ZPaneFocus), the commands and menus (ZFrameActions,
/// ZFrameMenus, ZRecentFileMenu), the status panes (ZStatusPanes), printing
/// (ZFramePrinting), tile pictures (ZTilePictureCommands), the deployment
/// check (ZCheckRunner), dropped files (ZFileDrop) and the profile
/// (ZProfile). Captioned "Zovrane", with a splitter holding the deployment
/// form, the scenario form and the map view side by side. The frame holds
/// no editing state; it connects the panes to one another and to the parts.
class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    enum Pane { kDeployPane = 0, kScenarioPane = 1, kViewPane = 2, kPaneCount = ZPaneFocus::kPaneCount };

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
    int ActivePane() const { return m_pPaneFocus->ActivePane(); }
    /// Makes pane the active one; with giveFocus the keyboard focus moves
    /// into it too (see ZPaneFocus).
    void SetActivePane(int pane, bool giveFocus = true);
    /// F6 and Shift+F6: the next or previous pane, with the focus.
    void OnNextPane();
    void OnPrevPane();

    void AddToRecentFileList(const QString& path);
    void RemoveFromRecentFileList(int index);
    const ZRecentFileList& RecentFiles() const;

    /// Writes the recent-file list, "Settings"/"PreviewPages",
    /// "Settings"/"TilePicture", "Settings"/"LabelMarkers",
    /// "Settings"/"PlacedItems", the zoom and where the file dialogs open
    /// back to the profile.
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
    ZCheckDock& CheckDock() const;
    /// View > Placed Items.
    ZPlacedItemsPart& PlacedItems() const { return *m_pPlacedItems; }
    ZFramePrinting& Printing() { return m_printing; }

    /// Before a command replaces the work in files: true when it may go on
    /// (nothing unsaved there, or the user saved it or let it go), false
    /// when the user cancelled. Asks through the prompter.
    bool MayDiscardWork(const std::vector<ZSavedFiles::File>& files = {ZSavedFiles::kScenarioFile,
                                                                       ZSavedFiles::kDeployFile});
    /// The desktop session is ending: asks about unsaved work when the
    /// session lets the program ask (mayAsk). False when the user cancelled,
    /// which asks the session to cancel its end.
    bool CommitData(bool mayAsk);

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
    /// The close box, Alt+F4 and Exit: closes only when no unsaved work is
    /// lost, or the user lets it go.
    void closeEvent(QCloseEvent* event) override;

private:
    // The helpers of Qt's main-window example keep its names.
    void createActions();
    void createMenus();
    void createStatusBar();
    void readSettings();

    void CreatePanes();
    void WirePanes();
    /// The deployment check runs again after every change the user makes.
    void WireCheck();
    void UpdateCommandAvailability();
    /// The title names the files and marks the modified ones.
    void UpdateTitle();

    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();

    CZovraneDoc& m_doc;
    ZDocument* m_pDocument = nullptr;
    ZPrompter& m_prompter;
    ZScreenFit m_screenFit;
    ZFramePrinting m_printing;

    QSplitter* m_pSplitter = nullptr;
    ZDeployForm* m_pDeployForm = nullptr;
    ZScenarioForm* m_pScenarioForm = nullptr;
    CZovraneView* m_pView = nullptr;
    ZEditHistory* m_pHistory = nullptr;

    std::unique_ptr<ZFrameActions> m_pActions;
    ZRecentFileMenu* m_pRecentFiles = nullptr;
    std::unique_ptr<ZStatusPanes> m_pStatus;
    ZCheckRunner* m_pCheck = nullptr;
    ZTilePictureCommands* m_pTilePictures = nullptr;
    /// The session's end was allowed to lose the unsaved work: the close
    /// that follows asks no more, until the next change.
    bool m_bLossAgreed = false;
    ZZoomCommands* m_pZoom = nullptr;
    ZPlacedItemsPart* m_pPlacedItems = nullptr;
    /// Last, so that it goes first: the focus leaving the dying panes must
    /// not reach it.
    std::unique_ptr<ZPaneFocus> m_pPaneFocus;
};
