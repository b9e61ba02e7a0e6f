#include "ZFrameActions.h"

#include "ZFrameAction.h"

#include <QKeySequence>
#include <QWidget>

namespace {
QAction* WithKey(QAction* action, const QKeySequence& key)
{
    action->setShortcut(key);
    return action;
}
} // namespace

ZFrameActions::ZFrameActions(QWidget& window)
    : m_pPrint(WithKey(ZFrameAction(&window, QStringLiteral("actionPrint"), QStringLiteral("&Print...\tCtrl+P"),
                                    QStringLiteral("Print the active document")),
                       QKeySequence(Qt::CTRL | Qt::Key_P)))
    , m_pPrintPreview(ZFrameAction(&window, QStringLiteral("actionPrintPreview"), QStringLiteral("Print Pre&view"),
                                   QStringLiteral("Display full pages")))
    , m_pPrintSetup(ZFrameAction(&window, QStringLiteral("actionPrintSetup"), QStringLiteral("P&rint Setup..."),
                                 QStringLiteral("Change the printer and printing options")))
    , m_pTilePicture(ZFrameAction(&window, QStringLiteral("actionTilePicture"), QStringLiteral("&Tile Picture\u2026"),
                                  QStringLiteral("Draw the map from a tile picture of your own")))
    , m_pBuiltInTiles(ZFrameAction(&window, QStringLiteral("actionBuiltInTilePicture"),
                                   QStringLiteral("&Built-in Tile Picture"),
                                   QStringLiteral("Draw the map from the built-in tile picture")))
    , m_pCheck(WithKey(ZFrameAction(&window, QStringLiteral("actionCheckDeployment"),
                                    QStringLiteral("&Check Deployment\tF7"),
                                    QStringLiteral("List what will break the game, and what looks like a mistake")),
                       QKeySequence(Qt::Key_F7)))
    , m_pLabelMarkers(ZFrameAction(&window, QStringLiteral("actionLabelMarkers"), QStringLiteral("&Label Markers"),
                                   QStringLiteral("Show dots in their side's colour with slot numbers, and name "
                                                  "the zones and flags")))
    , m_pExit(ZFrameAction(&window, QStringLiteral("actionExit"), QStringLiteral("E&xit"),
                           QStringLiteral("Quit the application; prompts to save documents")))
    , m_pAbout(ZFrameAction(&window, QStringLiteral("actionAbout"), QStringLiteral("&About Zovrane..."),
                            QStringLiteral("Display program information, version number and copyright")))
    , m_pNew(WithKey(ZFrameAction(&window, QStringLiteral("actionNew"), QStringLiteral("New")),
                     QKeySequence(Qt::CTRL | Qt::Key_N)))
    , m_pOpen(WithKey(ZFrameAction(&window, QStringLiteral("actionOpen"), QStringLiteral("Open")),
                      QKeySequence(Qt::CTRL | Qt::Key_O)))
    // The document has no stored form of its own: saving it would only
    // empty the file it was opened from. Ctrl+S is taken so that it does
    // nothing anywhere in the window.
    , m_pSave(WithKey(ZFrameAction(&window, QStringLiteral("actionSave"), QStringLiteral("Save")),
                      QKeySequence(Qt::CTRL | Qt::Key_S)))
    , m_pNextPane(WithKey(ZFrameAction(&window, QStringLiteral("actionNextPane"), QStringLiteral("Next Pane")),
                          QKeySequence(Qt::Key_F6)))
    , m_pPrevPane(WithKey(ZFrameAction(&window, QStringLiteral("actionPrevPane"), QStringLiteral("Previous Pane")),
                          QKeySequence(Qt::SHIFT | Qt::Key_F6)))
{
    m_pLabelMarkers->setCheckable(true);
    // Keys without a menu item: they live on the window itself.
    window.addActions({m_pNew, m_pOpen, m_pSave, m_pNextPane, m_pPrevPane});
}
