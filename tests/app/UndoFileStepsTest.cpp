// The steps that replace much at once, through the started editor: New,
// which also starts from a clean map, and a deploy file loaded; saving
// is no step.
#include "UndoFixture.h"

#include "doc/ZEditMode.h"

#include <QComboBox>

namespace {
using ZGeometry::GridCellIndex;

class UndoFileStepsTest : public UndoFixture {};

// New starts from a clean map (no flag marks, zone rectangles, dots or
// placed positions, every mode idle); undoing it brings all of it back.
TEST_F(UndoFileStepsTest, NewIsAStepAndSavingChangesNothingInTheHistory)
{
    InsertRifle(3);
    ArmPlacement(3);
    for (int col : {1, 2, 3})
        PressCell(12, col);
    PlaceFlag("Mill", 10, 2, 2);
    CaptureZone(4, 0, 0, 14, 4);
    KeyTo(SectionCombo(), 4);
    InsertRifle(0);
    ArmPlacement(0);
    PressCell(6, 14);
    auto* name = Control<QLineEdit>(Scenario(), "nameEdit");
    name->setFocus();
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Bridge"));
    const EditorState filled = State();

    m_prompter.AnswerSave(WorkPath(QStringLiteral("Scenario101")));
    Click(Control<QAbstractButton>(Scenario(), "saveButton"));
    m_prompter.AnswerSave(WorkPath(QStringLiteral("Deploy101")));
    Click(Control<QAbstractButton>(Deploy(), "saveButton"));
    const int steps = 6;
    EXPECT_EQ(History().Stack().count(), steps);
    EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo Place Hypothetical Position of Slot 01"));
    const EditorState saved = State();

    // What New clears, and what each member holds while the edits stand.
    const CZovraneDoc& doc = Doc();
    const auto mapEdits = [&doc](bool present) {
        EXPECT_EQ(doc.m_flagCells[GridCellIndex(2, 2)].hasFlag, present ? 1 : 0);
        EXPECT_EQ(doc.m_zoneRect[4], present ? (ZRect{0, 0, 300, 900}) : ZRect{});
        EXPECT_EQ(doc.m_unitMarkers[GridCellIndex(12, 2)].shown, present ? 1 : 0);
        EXPECT_EQ(doc.m_hypoMarkers[GridCellIndex(6, 14)].shown, present ? 1 : 0);
        EXPECT_EQ(doc.m_slotPositions[0][3][1].colText.Str(), present ? "2" : "-2");
        EXPECT_EQ(doc.m_slotPositions[4][0][0].rowText.Str(), present ? "6" : "-2");
    };
    mapEdits(true);

    // CLEAR FLAG armed and left so: New disarms it, and as an edit armed
    // when a step ends it becomes part of New, whose undo goes back to the
    // state before the arming.
    ChooseEntry(FlagList(), 1);
    ASSERT_EQ(Doc().m_nFlagMode, ZEditMode::kFlagClear);
    SlotList()->setFocus();
    KeyToFocus(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Doc().m_nFlagMode, ZEditMode::kFlagIdle);
    EXPECT_EQ(name->text(), QStringLiteral("Empty Name"));
    EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo New"));
    mapEdits(false);
    KeyToFocus(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(State() == saved) << "New is undone, the saved name and roster are back";
    EXPECT_EQ(Doc().m_nFlagMode, ZEditMode::kFlagIdle);
    EXPECT_EQ(Control<QLineEdit>(Scenario(), "flagsPlacedEdit")->text(), QStringLiteral("1"));
    mapEdits(true);
    EXPECT_EQ(name->text(), QStringLiteral("Bridge"));
    EXPECT_EQ(Doc().m_strScenarioName, "Bridge");
    KeyToFocus(Qt::Key_Y, Qt::ControlModifier);
    mapEdits(false);
    KeyToFocus(Qt::Key_Z, Qt::ControlModifier);

    for (int i = 0; i < steps; ++i)
        UndoAct()->trigger();
    EXPECT_EQ(SlotList()->item(3)->text(), QStringLiteral("FREE SLOT *"));
    EXPECT_EQ(name->text(), QStringLiteral("Bridge")) << "the typed name is no step's";
    EXPECT_FALSE(UndoAct()->isEnabled());
    EXPECT_FALSE(filled == saved) << "saving copied the name into the document";
}

// A deploy file loaded replaces the roster, the form's section and list and
// the dots: one step, undone and redone whole.
TEST_F(UndoFileStepsTest, ADeployFileLoadedIsAStepThatUndoTakesBackWhole)
{
    InsertRifle(1);
    ArmPlacement(1);
    for (int col : {1, 2, 3})
        PressCell(12, col);
    const EditorState before = State();
    const std::string beforeFiles = Files();

    m_prompter.AnswerQuestion(ZAnswer::kDiscard);
    m_prompter.AnswerOpen(ZPathText::ToBytes(EditingRun::Fixture("deploy_two_rifles.txt")));
    Click(Control<QAbstractButton>(Deploy(), "loadButton"));
    EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo Load Deploy File 'deploy_two_rifles.txt'"));
    ASSERT_EQ(SlotList()->item(1)->text(), QStringLiteral("FREE SLOT *"));
    ASSERT_EQ(Doc().m_unitMarkers[GridCellIndex(12, 2)].shown, 0);
    const EditorState loaded = State();
    const std::string loadedFiles = Files();
    ASSERT_NE(loadedFiles, beforeFiles);

    UndoAct()->trigger();
    EXPECT_TRUE(State() == before);
    EXPECT_EQ(Files(), beforeFiles);
    EXPECT_EQ(SlotList()->item(1)->text(), QStringLiteral("RIFLE           "));
    EXPECT_EQ(Doc().m_unitMarkers[GridCellIndex(12, 2)].shown, 1);
    EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo Place 'RIFLE' of Slot 02"));

    RedoAct()->trigger();
    EXPECT_TRUE(State() == loaded);
    EXPECT_EQ(Files(), loadedFiles);
    EXPECT_EQ(Doc().m_unitMarkers[GridCellIndex(12, 2)].shown, 0);
}
} // namespace
