#pragma once

class QAction;
class QMenu;
class QMenuBar;
class ZFrameActions;
class ZRecentFileMenu;

/// The frame's menu bar: File (printing, tile pictures, the deployment
/// check, the recent files, Exit), Edit (Undo, Redo), View (what the map
/// and the panes show) and Help (About).
class ZFrameMenus {
public:
    /// Fills bar; the menus are children of it.
    static void Fill(QMenuBar& bar, const ZFrameActions& actions, ZRecentFileMenu& recentFiles, QAction* undo,
                     QAction* redo);
    /// The View menu ("viewMenu", "&View") of a filled bar.
    static QMenu& ViewMenu(QMenuBar& bar);
};
