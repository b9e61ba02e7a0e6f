// Start-up: what every pane and the frame show right after the editor starts.
#include "AppFixture.h"

#include "deploy/qt/ZDeployForm.h"
#include "doc/ZGeometry.h"
#include "scenario/qt/ZScenarioForm.h"
#include "view/qt/CZovraneView.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>

namespace {
template <typename T>
T* Child(const QObject& parent, const char* name)
{
    return parent.findChild<T*>(QString::fromLatin1(name));
}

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
    EXPECT_EQ(view.horizontalScrollBar()->maximum(),
              qMax(0, ZGeometry::kMapWidth - view.viewport()->width()));
    EXPECT_EQ(view.verticalScrollBar()->maximum(), qMax(0, ZGeometry::kMapHeight - view.viewport()->height()));

    // The frame: shown, "Zovrane", the deployment form active.
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Zovrane"));
    EXPECT_EQ(Frame().ActivePane(), CMainFrame::kDeployPane);
    EXPECT_TRUE(Frame().DeployForm().isAncestorOf(Frame().focusWidget()));
    EXPECT_TRUE(m_prompter.m_messages.empty());
}

TEST_F(StartUpTest, FrameIsFixedToTheScreenWithThreePanes)
{
    ASSERT_TRUE(Start());
    const QSize screen = QGuiApplication::primaryScreen()->size();
    EXPECT_EQ(Frame().size(), screen);
    EXPECT_EQ(Frame().minimumSize(), screen);
    EXPECT_EQ(Frame().maximumSize(), screen);
    EXPECT_TRUE(Frame().windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(Frame().windowFlags() & Qt::WindowMaximizeButtonHint);

    QSplitter& splitter = Frame().Splitter();
    ASSERT_EQ(splitter.count(), 3);
    EXPECT_EQ(splitter.widget(0)->width(), 224);
    EXPECT_EQ(splitter.widget(1)->width(), 155);
    EXPECT_EQ(splitter.widget(2), &Frame().View());
    EXPECT_EQ(splitter.widget(2)->width(), splitter.width() - 224 - 155 - 2 * splitter.handleWidth());
    EXPECT_TRUE(splitter.widget(0)->isAncestorOf(&Frame().DeployForm()));
    EXPECT_TRUE(splitter.widget(1)->isAncestorOf(&Frame().ScenarioForm()));

    // The bars can be dragged: moving the first one widens the deployment pane.
    splitter.setSizes({300, 155, splitter.width() - 455 - 2 * splitter.handleWidth()});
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
    EXPECT_EQ(tile->width(), QFontMetrics(bar->font()).horizontalAdvance(QStringLiteral("Tile selected=9999 ")));
    for (const char* name : {"capsPane", "numPane", "scrollPane"})
        EXPECT_NE(Child<QLabel>(*bar, name), nullptr) << name;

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
        act->showStatusText(&Frame());
        EXPECT_EQ(bar->currentMessage(), QString::fromLatin1(prompt)) << name;
        EXPECT_TRUE(message->isHidden());
        bar->clearMessage();
        EXPECT_FALSE(message->isHidden());
    }
}

TEST_F(StartUpTest, MenusAndTheirItems)
{
    ASSERT_TRUE(Start());
    const QList<QAction*> bar = Frame().menuBar()->actions();
    ASSERT_EQ(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("&Help"));
    EXPECT_EQ(MenuTexts(*bar[0]->menu()),
              (QStringList{"&Print...\tCtrl+P", "Print Pre&view", "P&rint Setup...", "-", "Recent File", "-", "E&xit"}));
    EXPECT_EQ(MenuTexts(*bar[1]->menu()), QStringList{"&About Zovrane..."});
    EXPECT_FALSE(Child<QAction>(Frame(), "actionRecentFile")->isEnabled());
}

TEST_F(StartUpTest, ClosingTheFrameEndsWithoutAQuestion)
{
    ASSERT_TRUE(Start());
    ModalWatcher watcher;
    Child<QAction>(Frame(), "actionExit")->trigger();
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_TRUE(watcher.Seen().isEmpty());
    EXPECT_TRUE(m_prompter.m_messages.empty());
}
