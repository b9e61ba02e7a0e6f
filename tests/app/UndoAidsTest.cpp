// What the designer's aids show after an undo or a redo: the deployment
// check's findings, the hover text of the cell under a resting mouse and
// the band of a zone capture are those of the state put back, with no
// further move or click.
#include "UndoFixture.h"

#include "app/ZCheckDock.h"
#include "view/render/ZMapPainter.h"

#include <QCheckBox>
#include <QComboBox>

#include <functional>
#include <string>

namespace {
constexpr int kGerman0 = 1;
constexpr int kTank = 8;

class UndoAidsTest : public UndoFixture {
protected:
    QString Findings() const { return Pane("checkPane")->text(); }
    /// Waits for the check, which runs once the event loop is back, to show text.
    void ExpectFindings(const char* text)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return Findings() == QLatin1String(text); }, kWaitLimitMs))
            << "expected " << text << ", shown " << Findings().toStdString();
    }

    /// A tank into slot 0 of "GERMAN     SIDE 0".
    void InsertGermanTank()
    {
        KeyTo(SectionCombo(), kGerman0);
        KeyTo(Control<QComboBox>(Deploy(), "typeCombo"), kTank);
        Click(Control<QAbstractButton>(Deploy(), "insertButton"));
        ChooseEntry(SlotList(), 0);
    }
    void PlaceTank(std::initializer_list<std::pair<int, int>> cells)
    {
        ArmPlacement(0);
        for (const auto& [row, col] : cells)
            PressCell(row, col);
    }
};

TEST_F(UndoAidsTest, TheCheckRunsAgainAfterUndoRedoAndACancelledArming)
{
    ExpectFindings("No findings");
    // A tank of "GERMAN     SIDE 0" placed inside GE 1 (columns 0 to 4).
    InsertGermanTank();
    PlaceTank({{7, 1}, {7, 2}, {7, 3}});
    ExpectFindings("No findings");

    // Placed again, its last position outside the red zone: one error.
    PlaceTank({{7, 1}, {7, 2}, {7, 20}});
    ExpectFindings("1 error");
    QListWidget& list = Frame().CheckDock().List();
    ASSERT_EQ(list.count(), 1);
    EXPECT_TRUE(list.item(0)->text().startsWith(QStringLiteral("TANK, GERMAN SIDE 0 slot 01, position 3 of 3")));

    UndoAct()->trigger();
    ExpectFindings("No findings");
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("No findings"));
    RedoAct()->trigger();
    ExpectFindings("1 error");
    UndoAct()->trigger();
    ExpectFindings("No findings");

    // Placed a third time, cancelled after two presses outside: Undo puts
    // back the placement inside the zone, and the check follows.
    PlaceTank({{7, 20}, {7, 21}});
    ExpectFindings("2 errors");
    UndoAct()->trigger();
    ExpectFindings("No findings");
}

// New and the document Open start over on a clean roster: the check's
// findings of the earlier work go, and Undo brings them back.
TEST_F(UndoAidsTest, TheCheckRunsAgainAfterNewAndOpen)
{
    const QString document = m_workDir.filePath(QStringLiteral("Document"));
    QFile file(document);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    struct Case {
        const char* name;
        std::function<void()> startOver;
    };
    const Case cases[] = {
        {"New", [] { KeyToFocus(Qt::Key_N, Qt::ControlModifier); }},
        {"Open",
         [&] {
             m_prompter.AnswerOpen(ZPathText::ToBytes(document));
             KeyToFocus(Qt::Key_O, Qt::ControlModifier);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InsertGermanTank();
        PlaceTank({{7, 1}, {7, 2}, {7, 20}});
        ExpectFindings("1 error");

        c.startOver();
        ExpectFindings("No findings");
        UndoAct()->trigger();
        ExpectFindings("1 error");
        KeyToFocus(Qt::Key_N, Qt::ControlModifier);
        ExpectFindings("No findings");
    }
}

TEST_F(UndoAidsTest, TheHoverTextAndTheCaptureBandFollowTheStatePutBack)
{
    auto* us2Box = Control<QCheckBox>(Scenario(), "us2Box");
    Click(us2Box);
    CaptureZone(1, 5, 8, 9, 12);
    HoverCell(7, 10);
    const std::string bothZones = "Row 7, Column 10 (cell 185): US 1; US 2";
    ASSERT_EQ(Message().toStdString(), bothZones);

    // US 2 switched off, which empties its rectangle; the mouse rests.
    Click(us2Box);
    HoverCell(7, 10);
    ASSERT_EQ(Message().toStdString(), "Row 7, Column 10 (cell 185): US 1");
    UndoAct()->trigger();
    EXPECT_TRUE(us2Box->isChecked());
    EXPECT_EQ(Message().toStdString(), bothZones) << "the zone and its box are back, and the view knows the box is on";
    RedoAct()->trigger();
    EXPECT_EQ(Message().toStdString(), "Row 7, Column 10 (cell 185): US 1");
    UndoAct()->trigger();

    // A capture whose first corner waits is drawn as a band from that
    // corner to the hovered cell; Undo cancels the capture, and the band
    // and the corner's texts go.
    ChooseEntry(ZoneList(), 1);
    PressCell(6, 9);
    HoverCell(7, 10);
    EXPECT_EQ(Message().toStdString(), "Row 7, Column 10 (cell 185): US 1");
    const QPoint corner(9 * 60 + 1, 6 * 60 + 1);
    const QColor band = QColor::fromRgb(ZMapPainter::kUsZoneColour);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ViewPixel(corner) == band; }, kWaitLimitMs));
    UndoAct()->trigger();
    EXPECT_EQ(Message().toStdString(), bothZones);
    const QColor map = QColor::fromRgb(ZMapPainter::Render(Doc(), ZDrawOptions::Screen(false)).pixel(corner));
    ASSERT_NE(map, band);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ViewPixel(corner) == map; }, kWaitLimitMs));
}
} // namespace
