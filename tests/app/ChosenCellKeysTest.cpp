// The keyboard's cell on the map follows what the user chose elsewhere: a
// check finding or a Placed Items entry moves it to the ringed cell, unshown,
// so that the keys go on from there once the map has the focus.
#include "UndoFixture.h"

#include "app/ZCheckDock.h"
#include "app/ZPlacedItemsPart.h"
#include "items/qt/ZPlacedItemsDock.h"
#include "items/qt/ZPlacedItemsModel.h"

#include <QTreeView>

using ZGeometry::GridCellIndex;

class ChosenCellKeysTest : public UndoFixture {
protected:
    /// A flag on (row, col), then a press elsewhere that moves the keyboard's
    /// cell away from it, the map scrolled back to its top-left corner, and
    /// a rifle armed for placement in slot 0 (the deployment form active).
    void FlagThenArmRifle(unsigned points, int row, int col)
    {
        PlaceFlag("Hill", points, row, col);
        PressCell(2, 3);
        ASSERT_EQ(View().CursorCell(), GridCellIndex(2, 3));
        View().horizontalScrollBar()->setValue(0);
        View().verticalScrollBar()->setValue(0);
        InsertRifle(0);
        ArmPlacement(0);
        ASSERT_EQ(Frame().ActivePane(), CMainFrame::kDeployPane);
    }

    /// The chosen cell is the keyboard's, not shown while the map lacks the
    /// focus; Shift+F6 from the deployment form reaches the map, which shows
    /// it there, and Space places the rifle's first position on it.
    void ExpectKeysGoOnFrom(int row, int col)
    {
        const int cell = GridCellIndex(row, col);
        EXPECT_EQ(View().MarkedCell(), cell);
        EXPECT_EQ(View().CursorCell(), cell);
        EXPECT_FALSE(View().ShowsCursor());
        EXPECT_TRUE(View().accessibleDescription().startsWith(
            QStringLiteral("Row %1, Column %2 ").arg(row).arg(col)))
            << View().accessibleDescription().toStdString();

        KeyToFocus(Qt::Key_F6, Qt::ShiftModifier);
        ASSERT_TRUE(View().hasFocus());
        EXPECT_EQ(View().CursorCell(), cell);
        EXPECT_TRUE(View().ShowsCursor());
        KeyToFocus(Qt::Key_Space, Qt::NoModifier);
        EXPECT_EQ(TilePane(), QStringLiteral("Tile Selected=%1 ").arg(cell));
        const SlotPosition& first = Doc().m_slotPositions[0][0][0];
        EXPECT_EQ(first.rowText.Str(), std::to_string(row));
        EXPECT_EQ(first.colText.Str(), std::to_string(col));
    }
};

TEST_F(ChosenCellKeysTest, ChoosingACheckFindingMovesTheKeyboardsCellToIt)
{
    // A flag worth no points is a finding on its cell.
    FlagThenArmRifle(0, 8, 20);
    QTest::keyClick(&Frame(), Qt::Key_F7);
    QListWidget& list = Frame().CheckDock().List();
    ASSERT_TRUE(list.hasFocus());
    const auto onFinding = [&list] {
        return list.currentItem() && list.currentItem()->text().contains(QStringLiteral("worth no points"));
    };
    QTest::keyClick(&list, Qt::Key_Home);
    for (int guard = 0; guard < list.count() && !onFinding(); ++guard)
        QTest::keyClick(&list, Qt::Key_Down);
    ASSERT_TRUE(onFinding());
    // Enter chooses the entry the keys are on, the first one too.
    QTest::keyClick(&list, Qt::Key_Return);
    ExpectKeysGoOnFrom(8, 20);
}

TEST_F(ChosenCellKeysTest, ChoosingAPlacedItemMovesTheKeyboardsCellToItsFirstCell)
{
    FlagThenArmRifle(30, 14, 24);
    ZPlacedItemsDock& dock = Frame().PlacedItems().Dock();
    dock.toggleViewAction()->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock.Tree(), kWaitLimitMs));
    QTreeView& tree = dock.Tree();
    const auto keyTo = [&tree](const QModelIndex& index) {
        tree.setFocus();
        QTest::keyClick(&tree, Qt::Key_Home);
        for (int guard = 0; guard < 100 && tree.currentIndex().siblingAtColumn(0) != index; ++guard)
            QTest::keyClick(&tree, Qt::Key_Down);
        ASSERT_EQ(tree.currentIndex().siblingAtColumn(0), index);
    };
    // A zone rings its two corners: the keys go on from the first.
    keyTo(dock.Model().IndexOf(dock.Model().List().zones.at(0)));
    EXPECT_EQ(View().MarkedCells(), (std::vector<int>{8, GridCellIndex(14, 12)}));
    EXPECT_EQ(View().CursorCell(), 8);
    keyTo(dock.Model().IndexOf(dock.Model().List().victories.at(0)));
    ExpectKeysGoOnFrom(14, 24);
}
