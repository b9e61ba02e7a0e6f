// The designer's aids through the started editor's own widgets: what the
// status bar tells about the hovered cell and the next placement, a zone
// capture drawn while it waits, the flag cursor, and the deployment check's
// list with its jump to a finding's cell.
#include "EditorFixture.h"

#include "app/ZCheckDock.h"
#include "view/qt/ZFlagCursors.h"
#include "view/qt/ZMapOverlay.h"
#include "view/render/ZMapPainter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>

namespace {
class DesignerAidsTest : public EditorFixture {};

TEST_F(DesignerAidsTest, StatusBarAndMapShowWhatTheNextPressDoes)
{
    auto* us2Box = Control<QCheckBox>(Scenario(), "us2Box");
    auto* zoneList = Control<QListWidget>(Scenario(), "zoneList");
    auto* flagList = Control<QListWidget>(Scenario(), "flagList");
    auto* typeCombo = Control<QComboBox>(Deploy(), "typeCombo");
    auto* slotList = Control<QListWidget>(Deploy(), "slotList");
    QLabel* placement = Pane("promptPane");
    ASSERT_TRUE(placement);
    EXPECT_FALSE(placement->isVisible());

    HoverCell(7, 10);
    EXPECT_EQ(Message(), QStringLiteral("Row 7, Column 10 (cell 185): US 1"));
    EXPECT_EQ(Frame().statusBar()->currentMessage(), QString());

    // US 2 switched on and captured: its first corner waits, outlined, and
    // the band follows the mouse to the cell under it.
    ::Click(us2Box);
    ASSERT_TRUE(us2Box->isChecked());
    ChooseEntry(zoneList, 1);
    PressCell(5, 8);
    EXPECT_EQ(ViewPixel({ 8 * 60 + 1, 5 * 60 + 1 }), QColor::fromRgb(ZMapPainter::kUsZoneColour));
    HoverCell(9, 12);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return ViewPixel({ 13 * 60 - 1, 400 }) == QColor::fromRgb(ZMapPainter::kUsZoneColour);
        },
        kWaitLimitMs));
    PressCell(9, 12);
    EXPECT_EQ(Doc().m_zoneRect[1], (ZRect { 480, 300, 780, 600 }));
    HoverCell(7, 10);
    EXPECT_EQ(Message(), QStringLiteral("Row 7, Column 10 (cell 185): US 1; US 2"));

    // Off the map, the message pane is "Ready" again.
    QTest::mouseMove(&Deploy(), QPoint(5, 5));
    EXPECT_EQ(Message(), QStringLiteral("Ready"));

    // A rifle placed: the status bar tells which position comes next.
    QTest::keyClicks(typeCombo, QStringLiteral("RIF"));
    Click(Control<QAbstractButton>(Deploy(), "insertButton"));
    ChooseEntry(slotList, 0);
    ChooseEntry(slotList, 0);
    Click(Control<QAbstractButton>(Deploy(), "placeButton"));
    HoverCell(7, 10);
    EXPECT_TRUE(placement->isVisible());
    EXPECT_EQ(
        placement->text(), QStringLiteral("Click position 1 of 3 for RIFLE, AMERICAN SIDE 0 slot 01"));
    PressCell(7, 10);
    EXPECT_EQ(
        placement->text(), QStringLiteral("Click position 2 of 3 for RIFLE, AMERICAN SIDE 0 slot 01"));
    EXPECT_EQ(Message(),
        QStringLiteral(
            "Row 7, Column 10 (cell 185): US 1; US 2; RIFLE, AMERICAN SIDE 0 slot 01, position 1 of 3"));
    PressCell(7, 11);
    PressCell(7, 12);
    EXPECT_FALSE(placement->isVisible());

    // "PLACE FLAG": the cross shows once the mouse is on the map.
    ChooseEntry(flagList, 0);
    HoverCell(3, 3);
    EXPECT_EQ(View().viewport()->cursor().pixmap().toImage(), ZFlagCursors::Place().pixmap().toImage());
}
TEST_F(DesignerAidsTest, CheckListsAGermanTankOutsideTheRedZoneAndShowsItsCell)
{
    auto* sectionCombo = Control<QComboBox>(Deploy(), "sectionCombo");
    auto* typeCombo = Control<QComboBox>(Deploy(), "typeCombo");
    auto* slotList = Control<QListWidget>(Deploy(), "slotList");
    QLabel* count = Pane("checkPane");
    ASSERT_TRUE(count);
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return count->text() == QStringLiteral("No findings"); }, kWaitLimitMs));

    // A tank into "GERMAN     SIDE 0" slot 1, placed at three cells right of
    // GE 1 (columns 0 to 4): the placement goes through as it always did.
    QTest::keyClick(sectionCombo, Qt::Key_Down);
    ASSERT_EQ(sectionCombo->currentText(), QStringLiteral("GERMAN     SIDE 0"));
    QTest::keyClicks(typeCombo, QStringLiteral("TAN"));
    ASSERT_EQ(typeCombo->currentText(), QStringLiteral("TANK            "));
    Click(Control<QAbstractButton>(Deploy(), "insertButton"));
    ChooseEntry(slotList, 0);
    // An insert asks for no repaint; the check runs again all the same.
    EXPECT_TRUE(QTest::qWaitFor([&] { return count->text() == QStringLiteral("1 error"); }, kWaitLimitMs));
    ChooseEntry(slotList, 0);
    Click(Control<QAbstractButton>(Deploy(), "placeButton"));
    PressCell(7, 20);
    PressCell(7, 21);
    PressCell(7, 22);
    EXPECT_EQ(Doc().m_slotPositions[1][0][2].colText.Str(), "22");
    EXPECT_TRUE(QTest::qWaitFor([&] { return count->text() == QStringLiteral("3 errors"); }, kWaitLimitMs))
        << count->text().toStdString();

    // F7 opens the list beside the panes, not as a dialog.
    View().horizontalScrollBar()->setValue(0);
    View().verticalScrollBar()->setValue(0);
    QTest::keyClick(&Frame(), Qt::Key_F7);
    ZCheckDock& dock = Frame().CheckDock();
    ASSERT_TRUE(dock.isVisible());
    EXPECT_FALSE(dock.isModal());
    EXPECT_TRUE(dock.List().hasFocus());
    EXPECT_EQ(View().MarkedCell(), -1) << "opening the list chooses nothing";
    EXPECT_EQ(ScrollPosition(), QPoint(0, 0));
    QListWidget& list = dock.List();
    ASSERT_EQ(list.count(), 3);
    const QListWidgetItem* first = list.item(0);
    EXPECT_EQ(first->text(),
        QStringLiteral("TANK, GERMAN SIDE 0 slot 01, position 1 of 3 (row 7, column 20) lies "
                       "outside every switched-on GE setup zone"));
    EXPECT_EQ(first->data(Qt::AccessibleTextRole).toString(), QStringLiteral("Error: ") + first->text());
    const auto picture = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    EXPECT_EQ(picture(first->icon()), picture(dock.style()->standardIcon(QStyle::SP_MessageBoxCritical)));
    EXPECT_NE(picture(first->icon()), picture(dock.style()->standardIcon(QStyle::SP_MessageBoxWarning)));

    // Choosing it scrolls the map to row 7, column 20 and rings the cell.
    const QRect place = list.visualItemRect(list.item(0));
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
    const int cell = ZGeometry::GridCellIndex(7, 20);
    EXPECT_EQ(View().MarkedCell(), cell);
    const QRect cellRect(20 * 60, 7 * 60, 60, 60);
    EXPECT_TRUE(QRect(ScrollPosition(), View().viewport()->size()).contains(cellRect));
    const QPoint ring(cellRect.left() - ZMapOverlay::kMarkGap - 1, cellRect.center().y());
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return ViewPixel(ring) == QColor::fromRgb(ZMapOverlay::kMarkColour); }, kWaitLimitMs));
    EXPECT_EQ(TilePane(), QStringLiteral("Tile Selected=%1 ").arg(ZGeometry::GridCellIndex(7, 22)))
        << "the mark presses nothing on the map";

    // Kept current: GE 2 switched on and captured around the three cells.
    auto* ge2Box = Control<QCheckBox>(Scenario(), "ge2Box");
    ::Click(ge2Box);
    ChooseEntry(Control<QListWidget>(Scenario(), "zoneList"), 5);
    PressCell(6, 19);
    PressCell(8, 23);
    EXPECT_TRUE(QTest::qWaitFor([&] { return count->text() == QStringLiteral("No findings"); }, kWaitLimitMs))
        << count->text().toStdString();
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("No findings"));
}

// Edits that ask for no repaint: the check follows them all the same.
TEST_F(DesignerAidsTest, CheckFollowsTheNameTypedAndTheYesNoWord)
{
    QLabel* count = Pane("checkPane");
    const auto shows = [count](const char* text) {
        return QTest::qWaitFor([&] { return count->text() == QLatin1String(text); }, kWaitLimitMs);
    };
    ASSERT_TRUE(shows("No findings"));
    auto* name = Control<QLineEdit>(Scenario(), "nameEdit");
    name->setFocus();
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_TRUE(shows("1 warning")) << "the scenario has no name";
    QTest::keyClicks(name, QStringLiteral("Bridge"));
    EXPECT_TRUE(shows("No findings"));

    KeyTo(Control<QComboBox>(Deploy(), "typeCombo"), 0);
    Click(Control<QAbstractButton>(Deploy(), "insertButton"));
    ChooseEntry(Control<QListWidget>(Deploy(), "slotList"), 0);
    EXPECT_TRUE(shows("1 error")) << "a rifle never placed";
    KeyTo(Control<QComboBox>(Deploy(), "yesNoCombo"), 1);
    EXPECT_TRUE(shows("1 warning")) << "a section set to NO that holds a unit";
}
} // namespace
