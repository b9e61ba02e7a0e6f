// The designer's aids through the started editor's own widgets: what the
// status bar tells about the hovered cell and the next placement, a zone
// capture drawn while it waits, and the flag cursor.
#include "EditorFixture.h"

#include "view/qt/ZFlagCursors.h"
#include "view/render/ZMapPainter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>

namespace {
class DesignerAidsTest : public EditorFixture {
protected:
    QLabel* Pane(const char* name) const { return Control<QLabel>(*Frame().statusBar(), name); }
    QString Message() const { return Pane("messagePane")->text(); }
    /// The colour the map view shows at a map point, which must be in view.
    QColor ViewPixel(QPoint mapPoint) const
    {
        return View().viewport()->grab().toImage().pixelColor(mapPoint - ScrollPosition());
    }
};

TEST_F(DesignerAidsTest, StatusBarAndMapShowWhatTheNextPressDoes)
{
    auto* us2Box = Control<QCheckBox>(Scenario(), "us2Box");
    auto* zoneList = Control<QListWidget>(Scenario(), "zoneList");
    auto* flagList = Control<QListWidget>(Scenario(), "flagList");
    auto* typeCombo = Control<QComboBox>(Deploy(), "typeCombo");
    auto* slotList = Control<QListWidget>(Deploy(), "slotList");
    QLabel* placement = Pane("placementPane");
    ASSERT_TRUE(placement);
    EXPECT_FALSE(placement->isVisible());

    HoverCell(7, 10);
    EXPECT_EQ(Message(), QStringLiteral("Row 7, Column 10 (cell 185): US 1"));
    EXPECT_EQ(Frame().statusBar()->currentMessage(), QString());

    // US 2 switched on and captured: its first corner waits, outlined, and
    // the band follows the mouse to the cell under it.
    QTest::mouseClick(us2Box, Qt::LeftButton, {}, us2Box->rect().center());
    ASSERT_TRUE(us2Box->isChecked());
    ChooseEntry(zoneList, 1);
    PressCell(5, 8);
    EXPECT_EQ(ViewPixel({ 8 * 60 + 1, 5 * 60 + 1 }), QColor::fromRgb(ZMapPainter::kUsZoneColour));
    HoverCell(9, 12);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            return ViewPixel({ 13 * 60 - 1, 400 }) == QColor::fromRgb(ZMapPainter::kUsZoneColour);
        },
        2000));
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
        placement->text(), QStringLiteral("Next click: RIFLE, AMERICAN SIDE 0 slot 01, position 1 of 3"));
    PressCell(7, 10);
    EXPECT_EQ(
        placement->text(), QStringLiteral("Next click: RIFLE, AMERICAN SIDE 0 slot 01, position 2 of 3"));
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
} // namespace
