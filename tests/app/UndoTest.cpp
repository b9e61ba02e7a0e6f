// Undo and redo through the started editor: the Edit menu and its keys,
// the edits the users find surprising (CLEAR FLAG, the zone list's arrow
// keys, a placement left half done), the repaint and the length of the
// history.
#include "UndoFixture.h"

#include "PaintCounter.h"

#include <QCheckBox>
#include <QMenuBar>

#include <functional>
#include <iostream>

namespace {
using ZGeometry::GridCellIndex;
} // namespace

class UndoTest : public UndoFixture {};

TEST_F(UndoTest, TheEditMenuNamesTheStepAndItsKeysUndoAndRedoIt)
{
    const QList<QAction*> menus = Frame().menuBar()->actions();
    ASSERT_EQ(menus.size(), 4);
    EXPECT_EQ(menus[1]->menu()->objectName(), QStringLiteral("editMenu"));
    EXPECT_EQ(menus[1]->menu()->actions(), (QList<QAction*>{UndoAct(), RedoAct()}));
    EXPECT_FALSE(UndoAct()->isEnabled());
    EXPECT_FALSE(RedoAct()->isEnabled());

    const EditorState start = State();
    ChooseEntry(FlagList(), 0);
    EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo Place Flag (unfinished)"));
    EXPECT_TRUE(UndoAct()->isEnabled());
    m_prompter.AnswerVictory(true, "Crossroads", 20);
    PressCell(5, 10);
    const EditorState placed = State();
    EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo Place Flag 'Crossroads'"));
    EXPECT_EQ(History().Stack().count(), 1);

    struct Key {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool undoes;
    };
    const Key keys[] = {
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, true},
        {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, false},
        {"Ctrl+Z again", Qt::Key_Z, Qt::ControlModifier, true},
        {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    for (const Key& key : keys) {
        SCOPED_TRACE(key.name);
        KeyToFocus(key.key, key.modifiers);
        EXPECT_TRUE(State() == (key.undoes ? start : placed));
        EXPECT_EQ(Doc().m_flagCells[GridCellIndex(5, 10)].hasFlag, key.undoes ? 0 : 1);
        EXPECT_EQ(Control<QLineEdit>(Scenario(), "flagsLeftEdit")->text(), key.undoes ? "15" : "14");
        EXPECT_EQ(UndoAct()->isEnabled(), !key.undoes);
        EXPECT_EQ(RedoAct()->isEnabled(), key.undoes);
        EXPECT_EQ(key.undoes ? RedoAct()->text() : UndoAct()->text(),
                  key.undoes ? QStringLiteral("&Redo Place Flag 'Crossroads'")
                             : QStringLiteral("&Undo Place Flag 'Crossroads'"));
    }
}

TEST_F(UndoTest, ATextFieldKeepsItsOwnUndoKeysWhileTheMenuStillUndoes)
{
    auto* us2Box = Control<QCheckBox>(Scenario(), "us2Box");
    Click(us2Box);
    ASSERT_EQ(UndoAct()->text(), QStringLiteral("&Undo Switch On 'DEPLOY US 2'"));

    // The name field: its own undo and redo take the keys.
    auto* name = Control<QLineEdit>(Scenario(), "nameEdit");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Bridge"));
    QTest::keyClick(name, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(name->text(), QStringLiteral("Empty Name"));
    QTest::keyClick(name, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(name->text(), QStringLiteral("Bridge"));
    EXPECT_TRUE(us2Box->isChecked()) << "the keys stayed with the field";
    EXPECT_EQ(History().Stack().index(), 1);

    // The menu item still undoes the step, and leaves the typed name alone.
    UndoAct()->trigger();
    EXPECT_FALSE(us2Box->isChecked());
    EXPECT_EQ(name->text(), QStringLiteral("Bridge"));

    // Keys typed into the value edit are one step; the edit's own undo
    // typed back to where it began leaves no step at all.
    auto* value = Control<QLineEdit>(Deploy(), "valueEdit");
    value->setFocus();
    value->selectAll();
    QTest::keyClicks(value, QStringLiteral("75"));
    EXPECT_STREQ(Doc().m_deploySections[0].value.CStr(), "75");
    EXPECT_EQ(History().Stack().index(), 1);
    EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo Change % Used of AMERICAN SIDE 0 to '75'"));
    QTest::keyClick(value, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(value->text(), QStringLiteral("50"));
    EXPECT_STREQ(Doc().m_deploySections[0].value.CStr(), "50");
    EXPECT_EQ(History().Stack().count(), 0);
    EXPECT_EQ(RedoAct()->isEnabled(), false) << "the typing replaced the step that could be redone";
}

// What is typed into the name field is no step and stays through the undo
// of a later step, to its last key, in the field and in the document.
TEST_F(UndoTest, TheNameTypedStaysToItsLastKeyThroughAnUndo)
{
    auto* name = Control<QLineEdit>(Scenario(), "nameEdit");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, QStringLiteral(" X"));
    auto* value = Control<QLineEdit>(Deploy(), "valueEdit");
    value->setFocus();
    QTest::keyClick(value, Qt::Key_End);
    QTest::keyClick(value, Qt::Key_Backspace);
    ASSERT_EQ(History().Stack().count(), 1);

    UndoAct()->trigger();
    EXPECT_EQ(value->text(), QStringLiteral("50"));
    EXPECT_EQ(name->text(), QStringLiteral("Empty Name X"));
    EXPECT_EQ(Doc().m_strNameText, "Empty Name X");
}

TEST_F(UndoTest, UndoingAClearFlagBringsBackTheLocationAndTheFlag)
{
    PlaceFlag("Crossroads", 20, 2, 2);
    PlaceFlag("Mill", 10, 4, 4);
    const EditorState twoFlags = State();
    const std::string twoFlagsFiles = Files();

    // CLEAR FLAG on the first flag's cell: the last placed location, Mill's,
    // goes with its own mark; the first flag stays.
    ChooseEntry(FlagList(), 1);
    PressCell(2, 2);
    ASSERT_EQ(Doc().m_flagCells[GridCellIndex(2, 2)].hasFlag, 1);
    ASSERT_EQ(Doc().m_flagCells[GridCellIndex(4, 4)].hasFlag, 0);
    ASSERT_STREQ(Doc().m_victory[1].name.CStr(), "None");
    EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo Clear Flag 'Mill'"));

    KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Doc().m_flagCells[GridCellIndex(2, 2)].hasFlag, 1);
    EXPECT_EQ(Doc().m_flagCells[GridCellIndex(4, 4)].hasFlag, 1);
    EXPECT_STREQ(Doc().m_victory[1].name.CStr(), "Mill");
    EXPECT_STREQ(Doc().m_victory[1].rowText.CStr(), "4");
    EXPECT_EQ(Control<QLineEdit>(Scenario(), "flagsPlacedEdit")->text(), QStringLiteral("2"));
    EXPECT_TRUE(State() == twoFlags);
    EXPECT_EQ(Files(), twoFlagsFiles);
    EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo Place Flag 'Mill'"));
}

TEST_F(UndoTest, UndoingAKeyboardArmedZoneWipeBringsTheZoneBack)
{
    CaptureZone(0, 0, 8, 14, 12);
    ASSERT_EQ(Doc().m_zoneRect[0], (ZRect{480, 0, 780, 900}));
    const EditorState captured = State();

    // The arrow keys walk the zone list: every "DEPLOY" entry they reach
    // arms its zone and wipes its rectangle.
    ZoneList()->setFocus();
    QTest::keyClick(ZoneList(), Qt::Key_Down);
    QTest::keyClick(ZoneList(), Qt::Key_Up);
    ASSERT_EQ(Doc().m_zoneRect[0], ZRect{});
    ASSERT_EQ(Doc().m_zoneMode[0], 1);
    EXPECT_EQ(History().Stack().count(), 1) << "arming is no step";
    EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo Capture Zone 'DEPLOY US 1' (unfinished)"));

    KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Doc().m_zoneRect[0], (ZRect{480, 0, 780, 900}));
    EXPECT_EQ(Doc().m_zoneMode[0], 3);
    EXPECT_TRUE(State() == captured);
    EXPECT_EQ(History().Stack().count(), 1);
    EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo Capture Zone 'DEPLOY US 1'"));
    EXPECT_FALSE(RedoAct()->isEnabled());

    // The zone no longer waits for a corner.
    PressCell(7, 20);
    EXPECT_EQ(Doc().m_zoneRect[0], (ZRect{480, 0, 780, 900}));
}

// Undo in the middle of an edit cancels it: the state before it was armed
// comes back whole, and the history keeps its steps.
TEST_F(UndoTest, UndoInAnUnfinishedEditCancelsItAndKeepsTheHistory)
{
    struct Case {
        const char* name;
        std::function<void()> begin;
        QString undoText;
    };
    const Case cases[] = {
        {"a unit after two of its three presses",
         [this] {
             ArmPlacement(0);
             PressCell(9, 9);
             PressCell(9, 10);
         },
         QStringLiteral("&Undo Place 'RIFLE' of Slot 01 (unfinished)")},
        {"a zone after its first corner",
         [this] {
             ChooseEntry(ZoneList(), 4);
             PressCell(3, 3);
         },
         QStringLiteral("&Undo Capture Zone 'DEPLOY GE 1' (unfinished)")},
        {"a flag armed, its count moved",
         [this] { ChooseEntry(FlagList(), 0); }, QStringLiteral("&Undo Place Flag (unfinished)")},
    };
    // A unit placed at three cells and a zone captured, so that the
    // unfinished edits have something to wipe.
    InsertRifle(0);
    ArmPlacement(0);
    for (int col : {1, 2, 3})
        PressCell(12, col);
    CaptureZone(4, 0, 0, 14, 4);
    ASSERT_EQ(Doc().m_unitMarkers[GridCellIndex(12, 2)].shown, 1);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EditorState before = State();
        const std::string files = Files();
        const int steps = History().Stack().count();
        c.begin();
        ASSERT_FALSE(State() == before);
        EXPECT_EQ(UndoAct()->text(), c.undoText);

        UndoAct()->trigger();
        EXPECT_TRUE(State() == before);
        EXPECT_EQ(Files(), files);
        EXPECT_EQ(History().Stack().count(), steps);
        EXPECT_EQ(History().Stack().index(), steps);
        EXPECT_FALSE(RedoAct()->isEnabled()) << "an unfinished edit is not redone";
        EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo Capture Zone 'DEPLOY GE 1'"));
    }
    EXPECT_EQ(Doc().m_unitMarkers[GridCellIndex(12, 2)].shown, 1) << "the cancelled arming's dots are back";
    EXPECT_TRUE(Control<QAbstractButton>(Deploy(), "doNothingButton")->isChecked());
}

TEST_F(UndoTest, UndoShowsTheStateAgainInOneRepaint)
{
    CaptureZone(0, 1, 1, 5, 5);
    QWidget* viewport = Frame().View().viewport();
    HandlePostedEvents(); // the capture's own repaint is done
    PaintCounter paints(viewport);
    UndoAct()->trigger();
    HandlePostedEvents();
    EXPECT_EQ(paints.m_nPaints, 1);
    EXPECT_EQ(Doc().m_zoneRect[0], ZRect{});
}

// At least 200 steps are kept, each sharing with the one before what it
// did not change. The heaviest step there is, a map loaded, copies the
// map's tables.
TEST_F(UndoTest, TwoHundredStepsAreKeptInLittleMemory)
{
    const std::string maps[2] = {WriteMap(QStringLiteral("Map101"), 1), WriteMap(QStringLiteral("Map202"), 2)};
    auto* loadMap = Control<QAbstractButton>(Scenario(), "loadMapButton");
    const int total = ZEditHistory::kStepLimit + 5;
    EditorState afterFifth;
    for (int i = 0; i < total; ++i) {
        m_prompter.AnswerOpen(maps[i % 2]);
        Click(loadMap);
        if (i == 4)
            afterFifth = State();
    }
    ASSERT_EQ(History().Stack().count(), ZEditHistory::kStepLimit);
    const std::size_t mapSteps = History().HeldBytes();

    for (int i = 0; i < ZEditHistory::kStepLimit; ++i) {
        ASSERT_TRUE(UndoAct()->isEnabled()) << i;
        UndoAct()->trigger();
    }
    EXPECT_FALSE(UndoAct()->isEnabled());
    EXPECT_TRUE(State() == afterFifth);

    // Light steps: a zone box switched on and off.
    History().Restart();
    auto* us2Box = Control<QCheckBox>(Scenario(), "us2Box");
    for (int i = 0; i < ZEditHistory::kStepLimit; ++i)
        Click(us2Box);
    ASSERT_EQ(History().Stack().count(), ZEditHistory::kStepLimit);
    const std::size_t boxSteps = History().HeldBytes();

    std::cout << "memory of " << ZEditHistory::kStepLimit << " steps: " << mapSteps / 1024 << " KiB of map loads, "
              << boxSteps / 1024 << " KiB of zone boxes\n";
    EXPECT_LT(mapSteps, 16u << 20);
    EXPECT_LT(boxSteps, 2u << 20);
}

// The editor ending with an edit armed over earlier steps: the history's
// steps go with it, and the Edit menu's texts are not brought up to date
// from a history half gone (a use after free, which the address-sanitizing
// build reports).
TEST_F(UndoTest, TheEditorEndsCleanlyWithAnEditArmed)
{
    InsertRifle(0);
    ArmPlacement(0);
    PressCell(9, 9);
    ASSERT_GT(History().Stack().count(), 0);
    ASSERT_TRUE(History().HasUnfinishedEdit());
    m_app.reset();
}
