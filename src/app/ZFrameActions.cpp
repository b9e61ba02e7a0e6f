/*
 * Builds the frame's actions in one constructor, then puts a few of them on the window itself.
 * ZFrameAction makes each action with its owner, object name, text and status tip; the local
 * helpers add keys or a checkable state and hand the same action back, so that calls nest and each
 * const pointer is set right in the initialiser list. The window owns the actions, so nothing here
 * deletes them. ZFrameMenus::Fill puts many of the same objects in menus, which means a change to
 * an action's text, key or checked state shows wherever it is placed.
 */
#include "ZFrameActions.h"

#include "ZFrameAction.h"

#include <QKeySequence>
#include <QWidget>

namespace {
// Replaces whatever keys the action had with this single one. The key answers only once the action
// is placed on a widget, be it the window or a menu of its menu bar.
QAction* WithKey(QAction* action, const QKeySequence& key)
{
    action->setShortcut(key);
    return action;
}

// The first key of the list is the action's primary one, which a menu shows beside the text; the
// rest work unseen. Zoom In thus shows Ctrl++ and also answers to Ctrl+=, so the order of its list
// matters.
QAction* WithKeys(QAction* action, const QList<QKeySequence>& keys)
{
    action->setShortcuts(keys);
    return action;
}

// The action starts unchecked; a trigger, by menu or by key, flips the state before the triggered
// signal goes out.
QAction* Checkable(QAction* action)
{
    action->setCheckable(true);
    return action;
}
} // namespace

// The initialisers stand in the order the header declares the members, since C++ runs them in that
// order whatever the list says. Print and Check Deployment also spell their key after a tab in the
// text, and a menu shows that spelling, so text and key sequence must change together. The & marks
// the letter that picks an item in an open menu: the File items made here use different letters,
// as do the View items, so a new item needs one not yet taken.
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
    , m_pSave(WithKey(ZFrameAction(&window, QStringLiteral("actionSave"), QStringLiteral("&Save Scenario"),
                                   QStringLiteral("Save the scenario to its file")),
                      QKeySequence(Qt::CTRL | Qt::Key_S)))
    , m_pSaveScenarioAs(ZFrameAction(&window, QStringLiteral("actionSaveScenarioAs"),
                                     QStringLiteral("Save Scenario &As\u2026"),
                                     QStringLiteral("Save the scenario to a file you name")))
    , m_pSaveDeploy(WithKey(ZFrameAction(&window, QStringLiteral("actionSaveDeploy"), QStringLiteral("Save &Deploy"),
                                         QStringLiteral("Save the deploy file")),
                            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)))
    , m_pSaveDeployAs(ZFrameAction(&window, QStringLiteral("actionSaveDeployAs"),
                                   QStringLiteral("Save Deplo&y As\u2026"),
                                   QStringLiteral("Save the deploy file under a name you choose")))
    , m_pOpenScenario(ZFrameAction(&window, QStringLiteral("actionOpenScenario"),
                                   QStringLiteral("&Open Scenario\u2026"), QStringLiteral("Read a scenario file")))
    , m_pLoadMap(ZFrameAction(&window, QStringLiteral("actionLoadMap"), QStringLiteral("Load &Map\u2026"),
                              QStringLiteral("Read a map file")))
    , m_pLoadDeploy(ZFrameAction(&window, QStringLiteral("actionLoadDeploy"), QStringLiteral("&Load Deploy\u2026"),
                                 QStringLiteral("Read a deploy file")))
    , m_pNextPane(WithKey(ZFrameAction(&window, QStringLiteral("actionNextPane"), QStringLiteral("Next Pane")),
                          QKeySequence(Qt::Key_F6)))
    , m_pPrevPane(WithKey(ZFrameAction(&window, QStringLiteral("actionPrevPane"), QStringLiteral("Previous Pane")),
                          QKeySequence(Qt::SHIFT | Qt::Key_F6)))
    // Ctrl+= too: the key that gives + with Shift on many keyboards.
    , m_pZoomIn(WithKeys(ZFrameAction(&window, QStringLiteral("actionZoomIn"), QStringLiteral("Zoom &In"),
                                      QStringLiteral("Show the map larger")),
                         {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}))
    , m_pZoomOut(WithKey(ZFrameAction(&window, QStringLiteral("actionZoomOut"), QStringLiteral("Zoom &Out"),
                                      QStringLiteral("Show the map smaller")),
                         QKeySequence(Qt::CTRL | Qt::Key_Minus)))
    , m_pActualSize(WithKey(ZFrameAction(&window, QStringLiteral("actionActualSize"), QStringLiteral("&Actual Size"),
                                         QStringLiteral("Show the map at 100 %, one screen pixel for each map pixel")),
                            QKeySequence(Qt::CTRL | Qt::Key_0)))
    , m_pFitToWindow(Checkable(WithKey(ZFrameAction(&window, QStringLiteral("actionFitToWindow"),
                                                    QStringLiteral("&Fit to Window"),
                                                    QStringLiteral("Show the whole map in the pane")),
                                       QKeySequence(Qt::CTRL | Qt::Key_F))))
{
    // Gives the same result as Checkable would in the list above. Without it the action could hold
    // no on or off state, and its menu item would show no check mark.
    m_pLabelMarkers->setCheckable(true);
    // Keys that work anywhere in the window: they live on the window itself.
    window.addActions({m_pNew, m_pOpen, m_pSave, m_pSaveDeploy, m_pNextPane, m_pPrevPane});
}
