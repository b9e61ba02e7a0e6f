// The editing run of EditingRunTest with the keyboard alone, on a 1280 x
// 800 desktop with a window manager (tests/support/run-on-desktop): F6 and
// Shift+F6 between the panes, Tab to the forms' buttons and lists, Space
// to press them (the arrows inside the radio group), the arrow keys and
// Enter on the map. The map is loaded, a
// zone captured, a flag placed and a unit placed, and both SAVEs write
// the files the mouse run writes, byte for byte. Every key goes to the
// widget with the keyboard focus, as the keyboard's do; no mouse event is
// made.
#include "EditingRunFixture.h"

#include "app/ZQtPrompter.h"

#include <QDialog>
#include <QScreen>
#include <QTimer>

#include <string>

namespace {
using namespace EditingRun;
using ZGeometry::GridCellIndex;

std::string FocusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : "(none)";
}
} // namespace

class DesktopKeyboardRunTest : public EditingRunFixture {
protected:
    void SetUp() override
    {
        EditingRunFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through tests/support/run-on-desktop";
        ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(), QSize(1280, 800));
    }

    /// One key to the focus widget.
    static void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClick(focus, key, modifiers);
    }
    /// Tab until the control named name inside pane has the focus; a
    /// control Tab never reaches fails.
    static void TabTo(const QWidget& pane, const char* name)
    {
        for (int i = 0; i < 60; ++i) {
            const QWidget* focus = QApplication::focusWidget();
            if (focus && focus->objectName() == QLatin1String(name) && pane.isAncestorOf(focus))
                return;
            Key(Qt::Key_Tab);
        }
        FAIL() << "Tab does not reach " << name << "; the focus is on " << FocusName();
    }
    /// Down until the button named name of the form's radio group has the
    /// focus: Tab reaches the group at its first button, the arrows move
    /// inside it.
    static void ArrowDownTo(const char* name)
    {
        for (int i = 0; i < 6 && FocusName() != name; ++i)
            Key(Qt::Key_Down);
        ASSERT_EQ(FocusName(), name);
    }
    /// The arrow keys from the map cursor's cell to (row, col), then Enter.
    void PressCellWithKeys(int row, int col)
    {
        ASSERT_TRUE(View().hasFocus()) << FocusName();
        const int from = View().CursorCell();
        ASSERT_GE(from, 0);
        for (int c = from % 25; c != col; c += c < col ? 1 : -1)
            Key(c < col ? Qt::Key_Right : Qt::Key_Left);
        for (int r = from / 25; r != row; r += r < row ? 1 : -1)
            Key(r < row ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(View().CursorCell(), GridCellIndex(row, col));
        EXPECT_TRUE(View().ShowsCursor());
        EXPECT_EQ(Message(), QString::fromLatin1(DescribeCell(Doc(), Doc().m_zoneOn, GridCellIndex(row, col))))
            << "the status bar tells of the cursor's cell";
        Key(Qt::Key_Return);
        EXPECT_EQ(TilePane(), QStringLiteral("Tile Selected=%1 ").arg(GridCellIndex(row, col)));
    }
};

TEST_F(DesktopKeyboardRunTest, CaptureZonePlaceFlagAndUnitThenSaveWithTheKeysAlone)
{
    const CZovraneDoc& doc = Doc();
    auto* typeCombo = Control<QComboBox>(Deploy(), "typeCombo");
    auto* slotList = Control<QListWidget>(Deploy(), "slotList");
    ASSERT_TRUE(Deploy().isAncestorOf(QApplication::focusWidget())) << FocusName();

    // Load Map: F6 to the scenario form, Tab to the button, Space.
    const QString mapPath = m_workDir.filePath(QStringLiteral("Map101"));
    ASSERT_TRUE(QFile::copy(Fixture("map_worked_example.txt"), mapPath));
    m_prompter.AnswerOpen(ZPathText::ToBytes(mapPath));
    Key(Qt::Key_F6);
    ASSERT_EQ(Frame().ActivePane(), CMainFrame::kScenarioPane);
    TabTo(Scenario(), "loadMapButton");
    Key(Qt::Key_Space);
    ASSERT_EQ(m_prompter.m_openSpecs.size(), 1u);
    EXPECT_EQ(doc.m_mapCells[0].tile, 12);

    // "DEPLOY US 1" with Space in the zone list; F6 to the map, where the
    // cursor starts on the first cell in view; its two corners.
    TabTo(Scenario(), "zoneList");
    Key(Qt::Key_Space);
    ASSERT_EQ(doc.m_zoneMode[0], 1);
    Key(Qt::Key_F6);
    ASSERT_EQ(Frame().ActivePane(), CMainFrame::kViewPane);
    EXPECT_EQ(View().CursorCell(), 0);
    PressCellWithKeys(2, 3);
    PressCellWithKeys(10, 7);
    EXPECT_EQ(doc.m_zoneRect[0], (ZRect{180, 120, 480, 660}));
    const QPoint inHighlight(7 * 60 + 2, 10 * 60 + 30); // inside the left edge of cell (10, 7)
    EXPECT_TRUE(QTest::qWaitFor([&] { return ScreenPixel(inHighlight) == qRgb(255, 255, 255); }, kWaitLimitMs))
        << "the cursor's highlight is on the screen";

    // "PLACE FLAG": back with Shift+F6, which gives the focus to the zone
    // list again; Tab to the flag list; the map again, where the cursor
    // stayed; the victory dialog names the flag.
    Key(Qt::Key_F6, Qt::ShiftModifier);
    EXPECT_EQ(FocusName(), "zoneList");
    TabTo(Scenario(), "flagList");
    Key(Qt::Key_Space);
    ASSERT_EQ(doc.m_nFlagMode, 1);
    Key(Qt::Key_F6);
    EXPECT_EQ(View().CursorCell(), GridCellIndex(10, 7));
    // The real victory dialog, its fields typed into: it has the focus
    // once it is up, Tab goes from the name to the points, Return is OK.
    bool typed = false;
    m_prompter.m_victoryDialog = [&](std::string& name, unsigned& points) {
        ZQtPrompter real(&Frame());
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            const auto hasFocus = [dialog] { return dialog->isAncestorOf(QApplication::focusWidget()); };
            if (!QTest::qWaitForWindowActive(dialog, kWaitLimitMs) || !QTest::qWaitFor(hasFocus, kWaitLimitMs)) {
                ADD_FAILURE() << "the victory dialog did not take the keyboard focus";
                dialog->reject();
                return;
            }
            EXPECT_EQ(FocusName(), "victoryName");
            Key(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Church"));
            Key(Qt::Key_Tab);
            EXPECT_EQ(FocusName(), "victoryPoints");
            Key(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20"));
            typed = true;
            Key(Qt::Key_Return);
        });
        // Should the dialog not take the keys, nothing is left waiting.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        });
        guard.start(4 * kWaitLimitMs);
        return real.EditVictory(name, points);
    };
    PressCellWithKeys(5, 10);
    EXPECT_TRUE(typed);
    EXPECT_EQ(doc.m_victory[0].name.Str(), "Church");
    EXPECT_EQ(doc.m_victory[0].pointsText.Str(), "20");
    ASSERT_TRUE(QTest::qWaitFor([&] { return View().hasFocus(); }, kWaitLimitMs))
        << "the map has the focus back; it is on " << FocusName();
    ASSERT_EQ(m_prompter.m_victoryPresets.size(), 1u);
    EXPECT_EQ(doc.m_flagCells[GridCellIndex(5, 10)].hasFlag, 1);

    // A rifle into slot 0: F6 to the deployment form, the type typed into
    // its list, "Insert into List" and the slot with Space.
    Key(Qt::Key_F6);
    ASSERT_EQ(Frame().ActivePane(), CMainFrame::kDeployPane);
    TabTo(Deploy(), "typeCombo");
    Key(Qt::Key_End);
    QTest::keyClicks(typeCombo, QStringLiteral("RIF"));
    ASSERT_EQ(typeCombo->currentText(), QStringLiteral("RIFLE           "));
    TabTo(Deploy(), "insertButton");
    Key(Qt::Key_Space);
    TabTo(Deploy(), "slotList");
    Key(Qt::Key_Space);
    EXPECT_STREQ(doc.m_deploySlots[0][0].unitType.CStr(), "RIFLE           ");

    // The slot selected, "Place on Map", then the three cells on the map,
    // reached with Shift+F6; the third returns the focus to the form.
    Key(Qt::Key_Space);
    ASSERT_TRUE(slotList->item(0)->isSelected());
    TabTo(Deploy(), "insertButton");
    ArrowDownTo("placeButton");
    Key(Qt::Key_Space);
    ASSERT_EQ(doc.m_nUnitPlaceMode, 100);
    Key(Qt::Key_F6, Qt::ShiftModifier);
    ASSERT_EQ(Frame().ActivePane(), CMainFrame::kViewPane);
    PressCellWithKeys(10, 3);
    PressCellWithKeys(10, 4);
    PressCellWithKeys(11, 5);
    ASSERT_EQ(m_prompter.m_messages.size(), 2u);
    EXPECT_EQ(m_prompter.m_messages[1].text, "3 unit setup positions created.");
    EXPECT_EQ(Frame().ActivePane(), CMainFrame::kDeployPane);
    EXPECT_TRUE(Deploy().isAncestorOf(QApplication::focusWidget())) << FocusName();
    ExpectScreenShowsDocument("the map without the focus shows no cursor");

    // Both SAVEs with Tab and Space.
    const QString scenarioPath = m_workDir.filePath(QStringLiteral("Scenario101"));
    const QString deployPath = m_workDir.filePath(QStringLiteral("Deploy101"));
    m_prompter.AnswerSave(ZPathText::ToBytes(scenarioPath));
    Key(Qt::Key_F6);
    TabTo(Scenario(), "saveButton");
    Key(Qt::Key_Space);
    m_prompter.AnswerSave(ZPathText::ToBytes(deployPath));
    Key(Qt::Key_F6, Qt::ShiftModifier);
    TabTo(Deploy(), "saveButton");
    Key(Qt::Key_Space);
    ASSERT_EQ(m_prompter.m_saveSpecs.size(), 2u);
    EXPECT_EQ(ReadWholeQFile(scenarioPath), ReadWholeQFile(Fixture("editing_run_scenario.txt")));
    EXPECT_EQ(ReadWholeQFile(deployPath), ReadWholeQFile(Fixture("editing_run_deploy.txt")));
}
