/*
 * Builds the menu bar from actions made elsewhere: Fill adds the menus in order and hangs the
 * actions in them, and ViewMenu later finds one of those menus again by its object name.
 */
#include "ZFrameMenus.h"

#include "ZFrameActions.h"
#include "ZRecentFileMenu.h"

#include <QMenu>
#include <QMenuBar>

namespace {
QMenu* AddMenu(QMenuBar& bar, const QString& title, const QString& name)
{
    QMenu* menu = bar.addMenu(title);
    menu->setObjectName(name);
    return menu;
}
} // namespace

void ZFrameMenus::Fill(QMenuBar& bar, const ZFrameActions& actions, ZRecentFileMenu& recentFiles, QAction* undo,
                       QAction* redo)
{
    QMenu* file = AddMenu(bar, QStringLiteral("&File"), QStringLiteral("fileMenu"));
    file->addActions({actions.m_pOpenScenario, actions.m_pLoadMap, actions.m_pLoadDeploy});
    file->addSeparator();
    file->addActions({actions.m_pSave, actions.m_pSaveScenarioAs, actions.m_pSaveDeploy, actions.m_pSaveDeployAs});
    file->addSeparator();
    file->addAction(actions.m_pPrint);
    file->addAction(actions.m_pPrintPreview);
    file->addAction(actions.m_pPrintSetup);
    file->addSeparator();
    file->addAction(actions.m_pTilePicture);
    file->addAction(actions.m_pBuiltInTiles);
    file->addSeparator();
    file->addAction(actions.m_pCheck);
    file->addSeparator();
    recentFiles.AddTo(*file);
    file->addSeparator();
    file->addAction(actions.m_pExit);

    // The menu shows undo and redo but does not own them, so they must be kept alive elsewhere.
    QMenu* edit = AddMenu(bar, QStringLiteral("&Edit"), QStringLiteral("editMenu"));
    edit->addAction(undo);
    edit->addAction(redo);

    // Shared: zoom items first, then a separator, Label Markers, Placed Items.
    QMenu* view = bar.findChild<QMenu*>(QStringLiteral("viewMenu"));
    // A bar that already has a menu of this name keeps it, so the View items join what is there
    // and its place in the bar stays.
    if (!view)
        view = AddMenu(bar, QStringLiteral("&View"), QStringLiteral("viewMenu"));
    view->addAction(actions.m_pZoomIn);
    view->addAction(actions.m_pZoomOut);
    view->addAction(actions.m_pActualSize);
    view->addAction(actions.m_pFitToWindow);
    view->addSeparator();
    view->addAction(actions.m_pLabelMarkers);

    QMenu* help = AddMenu(bar, QStringLiteral("&Help"), QStringLiteral("helpMenu"));
    help->addAction(actions.m_pAbout);
}

QMenu& ZFrameMenus::ViewMenu(QMenuBar& bar)
{
    // Relies on the viewMenu being there, which Fill sees to, so call this after Fill.
    return *bar.findChild<QMenu*>(QStringLiteral("viewMenu"));
}
