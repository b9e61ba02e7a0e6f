// Placed Items on a 1280 x 800 desktop with openbox (tests/support/
// run-on-desktop), driven through the X server as a user drives it: the
// View menu by its keys, the tree's rows clicked with the pointer, Delete,
// F2 and typed points by the keyboard; then SAVE writes the scenario file.
#include "UndoFixture.h"
#include "XTools.h"

#include "app/ZPlacedItemsPart.h"
#include "items/qt/ZPlacedItemsDock.h"
#include "items/qt/ZPlacedItemsModel.h"

#include <QScreen>
#include <QTreeView>
#include <QWindow>

#include <functional>

class DesktopPlacedItemsTest : public UndoFixture {
protected:
    void SetUp() override
    {
        UndoFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "run through tests/support/run-on-desktop";
        ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1280, 800));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !Frame().windowHandle()->frameMargins().isNull(); }, kWaitLimitMs))
            << "no window manager framed the window";
    }

    ZPlacedItemsDock& Dock() const { return Frame().PlacedItems().Dock(); }
    QTreeView& Tree() const { return Dock().Tree(); }
    ZPlacedItemsModel& Model() const { return Dock().Model(); }
    QModelIndex Victory(int v, int column = ZPlacedItemsModel::kItemColumn) const
    {
        return Model().IndexOf(Model().List().victories.at(static_cast<std::size_t>(v)), column);
    }
    static bool WaitFor(const std::function<bool()>& condition)
    {
        return QTest::qWaitFor(condition, kWaitLimitMs);
    }

    /// The pointer moved onto index's cell and clicked there.
    void ClickRow(const QModelIndex& index)
    {
        Tree().scrollTo(index);
        const QPoint at = Tree().viewport()->mapToGlobal(Tree().visualRect(index).center());
        Xdotool(QStringLiteral("mousemove %1 %2 click 1").arg(at.x()).arg(at.y()));
        ASSERT_TRUE(WaitFor([&] { return Tree().currentIndex() == index; }))
            << "the click did not choose the row";
    }
    /// The scenario file SAVE writes, its lines without their CR LF.
    QStringList SavedLines()
    {
        const QString path = m_workDir.filePath(QStringLiteral("Scenario01"));
        m_prompter.AnswerSave(ZPathText::ToBytes(path));
        Click(Control<QAbstractButton>(Scenario(), "saveButton"));
        QStringList lines = QString::fromLatin1(ReadWholeQFile(path)).split(QStringLiteral("\r\n"));
        EXPECT_EQ(lines.size(), 30) << "29 lines, each ended";
        return lines;
    }
};

TEST_F(DesktopPlacedItemsTest, DeletingTheSecondOfThreeAndEditingPointsInTheListIsWhatSaves)
{
    PlaceFlag("Church", 10, 1, 2);
    PlaceFlag("Bridge", 20, 2, 5);
    PlaceFlag("Mill", 30, 3, 7);

    // View > Placed Items by its keys.
    Xdotool(QStringLiteral("key --delay 100 alt+v p"));
    // Open once it has taken its width beside the map.
    const int width = ZPlacedItemsPart::OpeningWidth(Frame().width());
    ASSERT_TRUE(WaitFor([&] { return Tree().isVisible() && Dock().width() >= width; }));
    ASSERT_EQ(Model().List().victories.size(), 3u);
    // The pane lies on the screen, beside the map.
    const QRect pane(Dock().mapToGlobal(QPoint(0, 0)), Dock().size());
    EXPECT_TRUE(QGuiApplication::primaryScreen()->geometry().contains(pane));

    ClickRow(Victory(1));
    Xdotool(QStringLiteral("key Delete"));
    ASSERT_TRUE(WaitFor([&] { return Model().List().victories.size() == 2u; }));

    ClickRow(Victory(1, ZPlacedItemsModel::kPointsColumn));
    Xdotool(QStringLiteral("key F2"));
    ASSERT_TRUE(WaitFor([&] { return Tree().findChild<QLineEdit*>(QStringLiteral("victoryPointsEditor")); }));
    Xdotool(QStringLiteral("type --delay 50 45"));
    Xdotool(QStringLiteral("key Return"));
    ASSERT_TRUE(WaitFor([&] { return Model().List().victories.at(1).points == "45"; }));

    EXPECT_EQ(Control<QLineEdit>(Scenario(), "flagsLeftEdit")->text(), QStringLiteral("13"));
    EXPECT_EQ(Control<QLineEdit>(Scenario(), "flagsPlacedEdit")->text(), QStringLiteral("2"));
    const QStringList lines = SavedLines();
    ASSERT_GE(lines.size(), 14);
    // Name, three tabs, column, row, points.
    EXPECT_EQ(lines[11], QStringLiteral("Church\t\t\t2\t1\t10"));
    EXPECT_EQ(lines[12], QStringLiteral("Mill\t\t\t7\t3\t45"));
    EXPECT_EQ(lines[13], QStringLiteral("None\t\t\t0\t0\t0"));
}
