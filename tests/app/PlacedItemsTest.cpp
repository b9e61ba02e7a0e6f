// Placed Items in the started editor: the View menu and the profile, the
// map's ring and presses, and the list's edits as steps of the edit history
// whose files are those the editor's own steps write.
#include "UndoFixture.h"

#include "app/ZPlacedItemsPart.h"
#include "items/qt/ZPlacedItemsDock.h"
#include "items/qt/ZPlacedItemsModel.h"

#include <QMenuBar>
#include <QTreeView>

#include <functional>

using ZGeometry::GridCellIndex;

class PlacedItemsTest : public UndoFixture {
protected:
    ZPlacedItemsDock& Dock() const { return Frame().PlacedItems().Dock(); }
    QTreeView& Tree() const { return Dock().Tree(); }
    ZPlacedItemsModel& Model() const { return Dock().Model(); }
    QAction* MenuItem() const
    {
        QMenu* view = Frame().menuBar()->findChild<QMenu*>(QStringLiteral("viewMenu"));
        EXPECT_NE(view, nullptr);
        for (QAction* act : view ? view->actions() : QList<QAction*>())
            if (act->objectName() == QStringLiteral("placedItemsAction"))
                return act;
        ADD_FAILURE() << "no Placed Items in the View menu";
        return nullptr;
    }
    /// View > Placed Items, and the keyboard focus into the tree.
    void OpenPane()
    {
        if (Dock().isHidden())
            MenuItem()->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Tree(), kWaitLimitMs));
        Tree().setFocus();
    }
    /// The tree's focus moved with the arrow keys from the first row to
    /// the row of index, as a user reaches it.
    void KeyTo(const QModelIndex& index)
    {
        ASSERT_TRUE(index.isValid());
        Tree().setFocus();
        QTest::keyClick(&Tree(), Qt::Key_Home);
        for (int guard = 0;
             guard < 100 && Tree().currentIndex().siblingAtColumn(0) != index.siblingAtColumn(0); ++guard)
            QTest::keyClick(&Tree(), Qt::Key_Down);
        for (int guard = 0; guard < 3 && Tree().currentIndex().column() < index.column(); ++guard)
            QTest::keyClick(&Tree(), Qt::Key_Right);
        ASSERT_EQ(Tree().currentIndex(), index);
    }
    QModelIndex Victory(int v, int column = ZPlacedItemsModel::kItemColumn) const
    {
        return Model().IndexOf(Model().List().victories.at(static_cast<std::size_t>(v)), column);
    }
    /// The key on the tree; an editor open in it takes typed text, Enter
    /// commits it, and the test waits until the view has done so.
    void EditPoints(int v, const QString& points)
    {
        KeyTo(Victory(v, ZPlacedItemsModel::kPointsColumn));
        QTest::keyClick(&Tree(), Qt::Key_F2);
        QLineEdit* editor = Tree().findChild<QLineEdit*>(QStringLiteral("victoryPointsEditor"));
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, points);
        QTest::keyClick(editor, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return Model().List().victories.at(std::size_t(v)).points == points.toStdString(); },
            kWaitLimitMs));
    }
    void UndoSteps(int count)
    {
        for (int i = 0; i < count; ++i)
            History().Undo();
    }
};

TEST_F(PlacedItemsTest, TheViewMenuOpensThePaneAndTheNextStartRemembersIt)
{
    QAction* item = MenuItem();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("&Placed Items"));
    EXPECT_TRUE(Dock().isHidden()) << "closed at the first start";
    item->trigger();
    EXPECT_TRUE(Dock().isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return Tree().hasFocus(); }, kWaitLimitMs))
        << "the keys go to the list";
    EXPECT_EQ(Frame().dockWidgetArea(&Dock()), Qt::RightDockWidgetArea);

    for (const bool open : { true, false }) {
        m_app->ExitInstance();
        m_app.reset();
        StartActive();
        EXPECT_EQ(!Dock().isHidden(), open);
        EXPECT_EQ(MenuItem()->isChecked(), open);
        MenuItem()->trigger();
    }
}

TEST_F(PlacedItemsTest, ChoosingAnEntryRingsItsCellsAndAPressChoosesWhatStandsThere)
{
    PlaceFlag("Far Corner", 30, 14, 24);
    InsertRifle(0);
    ArmPlacement(0);
    for (const int col : { 3, 4, 5 })
        PressCell(2, col);
    // The map back at its top-left corner, the flag's cell out of view.
    View().horizontalScrollBar()->setValue(0);
    View().verticalScrollBar()->setValue(0);
    OpenPane();

    KeyTo(Victory(0));
    EXPECT_EQ(View().MarkedCells(), std::vector<int> { 374 });
    const QRect visible(ScrollPosition(), View().viewport()->size());
    EXPECT_TRUE(visible.contains(QRect(24 * 60, 14 * 60, 60, 60))) << "scrolled into view";

    // A zone rings its corners: US 1 from row 0, column 8 to row 14, column 12.
    KeyTo(Model().IndexOf(Model().List().zones.at(0)));
    EXPECT_EQ(View().MarkedCells(), (std::vector<int> { 8, GridCellIndex(14, 12) }));

    // A press on a unit's cell chooses the unit; on the flag, the location.
    PressCell(2, 4);
    std::optional<ZPlacedItem> chosen = Model().EntryAt(Tree().currentIndex());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->kind, ZPlacedItem::Kind::kUnit);
    EXPECT_EQ(chosen->accessible,
        "RIFLE, AMERICAN SIDE 0 slot 01: row 2, column 3; row 2, column 4; row 2, column 5");
    PressCell(14, 24);
    EXPECT_EQ(Tree().currentIndex(), Victory(0));

    // A flag placed on the unit's cell: once placed, it is what is chosen.
    PlaceFlag("Farm", 15, 2, 5);
    chosen = Model().EntryAt(Tree().currentIndex());
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->kind, ZPlacedItem::Kind::kVictory);
    EXPECT_EQ(chosen->label, "Farm");
}

TEST_F(PlacedItemsTest, ADeletionAndAPointsEditAreStepsAndSaveWhatTheStepsWouldWrite)
{
    PlaceFlag("Church", 10, 1, 1);
    PlaceFlag("Bridge", 20, 2, 2);
    PlaceFlag("Mill", 30, 3, 3);
    OpenPane();
    const EditorState placed = State();

    KeyTo(Victory(1));
    QTest::keyClick(&Tree(), Qt::Key_Delete);
    EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo Delete Victory Location 2 'Bridge'"));
    EXPECT_EQ(Control<QLineEdit>(Scenario(), "flagsLeftEdit")->text(), QStringLiteral("13"));
    EXPECT_EQ(Control<QLineEdit>(Scenario(), "flagsPlacedEdit")->text(), QStringLiteral("2"));
    EXPECT_FALSE(Doc().m_flagCells[GridCellIndex(2, 2)].hasFlag);
    const EditorState deleted = State();
    EditPoints(0, QStringLiteral("55"));
    EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo Set Points of 'Church' to 55"));
    const EditorState edited = State();
    const std::string files = Files();

    // Undo and Redo of each, the list following.
    History().Undo();
    EXPECT_TRUE(State() == deleted);
    EXPECT_EQ(Model().List().victories.at(0).points, "10");
    History().Undo();
    EXPECT_TRUE(State() == placed);
    EXPECT_EQ(Model().List().victories.size(), 3u);
    History().Redo();
    History().Redo();
    EXPECT_TRUE(State() == edited);

    // Back to the start and the locations placed as the steps place them.
    UndoSteps(5);
    ASSERT_EQ(Doc().m_nFlagsPlaced, 0);
    PlaceFlag("Church", 55, 1, 1);
    PlaceFlag("Mill", 30, 3, 3);
    EXPECT_EQ(Files(), files);
}

TEST_F(PlacedItemsTest, TakingBackAUnitsPositionsIsAStepAndSavesTheUnitUnplaced)
{
    InsertRifle(0);
    const std::string unplaced = Files();
    ArmPlacement(0);
    for (const int col : { 3, 4, 5 })
        PressCell(2, col);
    OpenPane();
    const EditorState placed = State();

    KeyTo(Model().IndexOf(Model().List().units[0].at(0)));
    QTest::keyClick(&Tree(), Qt::Key_F10, Qt::ShiftModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Dock().ContextMenu().isVisible(); }, kWaitLimitMs));
    QTest::keyClick(&Dock().ContextMenu(), Qt::Key_Down);
    QTest::keyClick(&Dock().ContextMenu(), Qt::Key_Return);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return Doc().m_slotPositions[0][0][0] == UnplacedPosition(); }, kWaitLimitMs));
    EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo Clear Positions of 'RIFLE' in Slot 01"));
    EXPECT_EQ(Files(), unplaced);
    for (const int col : { 3, 4, 5 })
        EXPECT_FALSE(Doc().m_unitMarkers[GridCellIndex(2, col)].shown);
    const EditorState cleared = State();

    History().Undo();
    EXPECT_TRUE(State() == placed);
    History().Redo();
    EXPECT_TRUE(State() == cleared);
}

TEST_F(PlacedItemsTest, AFlagWaitingForItsPressIsCancelledByADeletion)
{
    PlaceFlag("Church", 10, 1, 1);
    PlaceFlag("Bridge", 20, 2, 2);
    OpenPane();
    ChooseEntry(FlagList(), 0); // PLACE FLAG: location 3 waits for its cell
    ASSERT_TRUE(History().HasUnfinishedEdit());
    KeyTo(Victory(0));
    QTest::keyClick(&Tree(), Qt::Key_Delete);
    EXPECT_FALSE(History().HasUnfinishedEdit());
    EXPECT_EQ(Doc().m_nFlagMode, ZEditMode::kFlagIdle);
    EXPECT_EQ(Doc().m_nFlagsPlaced, 1);
    EXPECT_EQ(Doc().m_nFlagsLeft, 14);
    EXPECT_EQ(Doc().m_victory[0].name.Str(), "Bridge");
    EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo Delete Victory Location 1 'Church'"));
}
