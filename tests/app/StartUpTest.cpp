// Start-up: what every pane and the frame show right after the editor starts.
#include "AppFixture.h"

#include "deploy/qt/ZDeployForm.h"
#include "doc/ZGeometry.h"
#include "scenario/qt/ZScenarioForm.h"
#include "view/qt/CZovraneView.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QSplitter>
#include <QStatusBar>
#include <QWindow>

namespace {
// Looks through all descendants of the parent, not just its direct children, for an object with
// this object name and type. The result is null when either does not match, so a renamed widget
// breaks the callers that use the pointer without a check.
template <typename T>
T* Child(const QObject& parent, const char* name)
{
    return parent.findChild<T*>(QString::fromLatin1(name));
}

// Gives a menu as the user sees it, top to bottom: hidden actions are left out and a separator
// becomes "-". The texts keep their "&" mnemonics and any shortcut written after a tab, so the
// expected lists must spell those out too.
QStringList MenuTexts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* act : menu.actions())
        if (act->isVisible())
            texts << (act->isSeparator() ? QStringLiteral("-") : act->text());
    return texts;
}
} // namespace

using StartUpTest = AppFixture;

// Doc() and Frame() are used only after Start() has succeeded, which is why each test here asserts
// it first. The document's members and the widgets are compared separately, so a default that is
// set but not shown fails as well.
TEST_F(StartUpTest, EveryPaneShowsItsDefaults)
{
    ASSERT_TRUE(Start());
    const CZovraneDoc& doc = Doc();

    // The new-document reset: a black map.
    for (const MapCell& cell : doc.m_mapCells)
        ASSERT_EQ(cell.tile, ZGeometry::kEmptyTile);

    // The deployment form's initial update: roster defaults, section 0 shown.
    const ZDeployForm& deploy = Frame().DeployForm();
    EXPECT_EQ(Child<QComboBox>(deploy, "sectionCombo")->currentIndex(), 0);
    EXPECT_EQ(Child<QLineEdit>(deploy, "valueEdit")->text(), QStringLiteral("50"));
    EXPECT_EQ(Child<QListWidget>(deploy, "slotList")->count(), 30);
    // The first index is the section and the second the slot, so this is the first slot of the
    // section the combo box shows.
    EXPECT_STREQ(doc.m_deploySlots[0][0].unitType.CStr(), "FREE SLOT *");
    EXPECT_TRUE(Child<QAbstractButton>(deploy, "doNothingButton")->isChecked());

    // The scenario form's initial update: record defaults shown.
    const ZScenarioForm& scenario = Frame().ScenarioForm();
    EXPECT_EQ(Child<QLineEdit>(scenario, "nameEdit")->text(), QStringLiteral("Empty Name"));
    EXPECT_EQ(Child<QLineEdit>(scenario, "numberEdit")->text(), QStringLiteral("999"));
    EXPECT_EQ(Child<QLineEdit>(scenario, "mapNameEdit")->text(), QStringLiteral("Map???"));
    EXPECT_EQ(Child<QListWidget>(scenario, "zoneList")->count(), 8);
    EXPECT_EQ(doc.m_nFlagsLeft, 15);
    EXPECT_EQ(doc.m_nFlagMode, 2);

    // The map view's initial update: the whole map scrolls in the pane.
    const CZovraneView& view = Frame().View();
    // A scroll bar's maximum is the part of the map that does not fit: a map 1500 pixels wide in a
    // viewport of 1000 gives 500. In a viewport larger than the map the difference is negative,
    // and qMax makes it 0.
    EXPECT_EQ(view.horizontalScrollBar()->maximum(),
              qMax(0, ZGeometry::kMapWidth - view.viewport()->width()));
    EXPECT_EQ(view.verticalScrollBar()->maximum(), qMax(0, ZGeometry::kMapHeight - view.viewport()->height()));

    // The frame: shown, titled for two untitled files, the deployment form active.
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Untitled \u2014 Untitled \u2014 Zovrane"));
    EXPECT_FALSE(Frame().isWindowModified());
    EXPECT_EQ(Frame().ActivePane(), CMainFrame::kDeployPane);
    // focusWidget() gives the child that holds the focus within the frame even if the platform has
    // not made the window active, so this also holds offscreen.
    EXPECT_TRUE(Frame().DeployForm().isAncestorOf(Frame().focusWidget()));
    EXPECT_TRUE(m_prompter.m_messages.empty());
}

TEST_F(StartUpTest, FrameIsFixedToTheScreenWithThreePanes)
{
    ASSERT_TRUE(Start());
    // The whole window, frame included, is the screen; the client area is
    // what the frame leaves. (Offscreen the frame is Qt's own stand-in; the
    // window manager's is tested on a desktop.)
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(Frame().frameGeometry(), screen);
    // windowHandle() is null until the native window exists, so the margins can be read only after
    // the frame has been shown.
    EXPECT_EQ(Frame().geometry(), screen.marginsRemoved(Frame().windowHandle()->frameMargins()));
    EXPECT_TRUE(Frame().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(Frame().windowFlags() & Qt::WindowMaximizeButtonHint);

    QSplitter& splitter = Frame().Splitter();
    // Asserted, not expected, because widget(2) and the others would be null with fewer panes and
    // the lines below dereference them.
    ASSERT_EQ(splitter.count(), 3);
    EXPECT_EQ(splitter.widget(0)->width(), 224);
    EXPECT_EQ(splitter.widget(1)->width(), 155);
    // The view itself is the third pane, while the first two panes need only contain their forms,
    // so a container around a form is allowed.
    EXPECT_EQ(splitter.widget(2), &Frame().View());
    // Three panes have two handles between them, and the view takes what is left. With a splitter
    // 1366 wide and handles of 5 that is 1366 - 224 - 155 - 10 = 977.
    EXPECT_EQ(splitter.widget(2)->width(), splitter.width() - 224 - 155 - 2 * splitter.handleWidth());
    EXPECT_TRUE(splitter.widget(0)->isAncestorOf(&Frame().DeployForm()));
    EXPECT_TRUE(splitter.widget(1)->isAncestorOf(&Frame().ScenarioForm()));

    // The bars can be dragged: moving the first one widens the deployment pane.
    splitter.setSizes({300, 155, splitter.width() - 455 - 2 * splitter.handleWidth()});
    // The sizes passed add up to the splitter's width less its handles (455 is 300 + 155), so
    // nothing is left to share out and the pane gets exactly 300. A fixed or maximum width below
    // that on the pane would fail here.
    EXPECT_EQ(splitter.widget(0)->width(), 300);
}

TEST_F(StartUpTest, StatusBarPanes)
{
    ASSERT_TRUE(Start());
    QStatusBar* bar = Frame().statusBar();
    auto* message = Child<QLabel>(*bar, "messagePane");
    auto* tile = Child<QLabel>(*bar, "tilePane");
    ASSERT_TRUE(message && tile);
    EXPECT_EQ(message->text(), QStringLiteral("Ready"));
    EXPECT_TRUE(tile->text().isEmpty());
    // The width comes from a sample text with four digits and a trailing blank, in the status
    // bar's font. The sample has a small "s" where the shown text has "Selected", so changing
    // either spelling to match the other breaks a check.
    EXPECT_EQ(tile->width(), QFontMetrics(bar->font()).horizontalAdvance(QStringLiteral("Tile selected=9999 ")));
    for (const char* name : {"capsPane", "numPane", "scrollPane"})
        EXPECT_NE(Child<QLabel>(*bar, name), nullptr) << name;
    // The window cannot be resized: no size grip.
    for (const QSizeGrip* grip : bar->findChildren<QSizeGrip*>())
        EXPECT_FALSE(grip->isVisibleTo(&Frame()));

    // Only the first argument reaches the pane's text; the 1 and 2 appear nowhere in it. The
    // trailing blank is part of the text.
    for (int cell : {0, 55, 374}) {
        Frame().ShowTileSelected(cell, 1, 2);
        EXPECT_EQ(tile->text(), QStringLiteral("Tile Selected=%1 ").arg(cell));
    }

    // A hovered command's prompt replaces "Ready" while it shows.
    const std::pair<const char*, const char*> prompts[] = {
        {"actionPrintSetup", "Change the printer and printing options"},
        {"actionPrint", "Print the active document"},
        {"actionPrintPreview", "Display full pages"},
        {"actionRecentFile", "Open this document"},
        {"actionRecentFile1", "Open this document"},
        {"actionAbout", "Display program information, version number and copyright"},
        {"actionExit", "Quit the application; prompts to save documents"},
    };
    for (const auto& [name, prompt] : prompts) {
        auto* act = Child<QAction>(Frame(), name);
        ASSERT_NE(act, nullptr) << name;
        // Sends the frame the same status tip event that hovering over the command does, so no
        // mouse or open menu is needed.
        act->showStatusText(&Frame());
        EXPECT_EQ(bar->currentMessage(), QString::fromLatin1(prompt)) << name;
        EXPECT_TRUE(message->isHidden());
        // Clearing the message brings the "Ready" label back. It also keeps the rounds apart: both
        // recent file actions have the same prompt, so the second could otherwise pass on the text
        // left by the first.
        bar->clearMessage();
        EXPECT_FALSE(message->isHidden());
    }
}

// A screen reader reads a pane's accessible name: it is the text the pane
// shows, or what the pane is for while it shows nothing. Its description
// always says what it is for.
TEST_F(StartUpTest, ScreenReadersReadTheStatusPanesTexts)
{
    ASSERT_TRUE(Start());
    // Gives the tile pane a text to read, as it is empty after the start and would then be read by
    // its purpose.
    Frame().ShowTileSelected(374, 10, 20);
    // For the three lock panes purpose and read are the same words: they show no text here, so the
    // name falls back to the purpose.
    const struct {
        const char* name;
        const char* purpose;
        const char* read;
    } panes[] = {
        {"messagePane", "Message", "Ready"},    {"tilePane", "Tile selected", "Tile Selected=374 "},
        {"capsPane", "Caps Lock", "Caps Lock"}, {"numPane", "Num Lock", "Num Lock"},
        {"scrollPane", "Scroll Lock", "Scroll Lock"},
    };
    for (const auto& pane : panes) {
        QLabel* label = Child<QLabel>(*Frame().statusBar(), pane.name);
        ASSERT_NE(label, nullptr) << pane.name;
        // Qt keeps and owns the interface it returns, so the test must not delete it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(accessible, nullptr) << pane.name;
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), pane.read) << pane.name;
        EXPECT_EQ(accessible->text(QAccessible::Description).toStdString(), pane.purpose) << pane.name;
    }

    // Each new cell is read as it is shown.
    QLabel* tile = Child<QLabel>(*Frame().statusBar(), "tilePane");
    for (int cell : {0, 55}) {
        Frame().ShowTileSelected(cell, 1, 2);
        // In Qt an accessible name that has been set takes precedence over a label's own text. One
        // set for cell 374 and not renewed would still be read here, so the name is compared with
        // the current text after each change.
        EXPECT_EQ(QAccessible::queryAccessibleInterface(tile)->text(QAccessible::Name).toStdString(),
                  tile->text().toStdString());
    }
}

TEST_F(StartUpTest, MenusAndTheirItems)
{
    ASSERT_TRUE(Start());
    const QList<QAction*> bar = Frame().menuBar()->actions();
    // Asserted because the indexes 0 to 3 are used below.
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("&Edit"));
    EXPECT_EQ(bar[2]->text(), QStringLiteral("&View"));
    EXPECT_EQ(bar[3]->text(), QStringLiteral("&Help"));
    // The comparison covers order, separators and punctuation: some entries end in the single
    // character "…" and others in three full stops, and the two are not equal.
    EXPECT_EQ(MenuTexts(*bar[0]->menu()),
              (QStringList{"&Open Scenario\u2026", "Load &Map\u2026", "&Load Deploy\u2026", "-", "&Save Scenario",
                           "Save Scenario &As\u2026", "Save &Deploy", "Save Deplo&y As\u2026", "-", "&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-", "&Tile Picture\u2026",
                           "&Built-in Tile Picture", "-", "&Check Deployment\tF7", "-", "Recent File", "-", "E&xit"}));
    // With nothing to undo or redo the texts name no step; after an edit the first one reads, for
    // example, "&Undo New".
    EXPECT_EQ(MenuTexts(*bar[1]->menu()), (QStringList{"&Undo", "&Redo"}));
    EXPECT_EQ(bar[2]->menu()->objectName(), QStringLiteral("viewMenu"));
    EXPECT_EQ(MenuTexts(*bar[2]->menu()), (QStringList{"Zoom &In", "Zoom &Out", "&Actual Size", "&Fit to Window", "-",
                                                       "&Label Markers", "&Placed Items"}));
    EXPECT_EQ(MenuTexts(*bar[3]->menu()), QStringList{"&About Zovrane..."});
    EXPECT_FALSE(Child<QAction>(Frame(), "actionRecentFile")->isEnabled());
}

TEST_F(StartUpTest, ClosingTheFrameEndsWithoutAQuestion)
{
    ASSERT_TRUE(Start());
    // Made before the command is triggered, because a modal dialog would open and run inside
    // trigger().
    ModalWatcher watcher;
    Child<QAction>(Frame(), "actionExit")->trigger();
    // Leaving hides the frame but must not delete it at once, as Frame() is still used here.
    EXPECT_FALSE(Frame().isVisible());
    // A question could come from a dialog of its own or through the prompter, so both records have
    // to be empty.
    EXPECT_TRUE(watcher.Seen().isEmpty());
    EXPECT_TRUE(m_prompter.m_messages.empty());
}
