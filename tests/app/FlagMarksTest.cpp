// Flag marks through the started editor: a mark stands on a cell exactly
// while a victory location names it, through CLEAR FLAG and SAVE.
#include "UndoFixture.h"

#include <vector>

namespace {
using ZGeometry::GridCellIndex;

class FlagMarksTest : public UndoFixture {
protected:
    std::vector<int> MarkedCells() const
    {
        std::vector<int> cells;
        for (int k = 0; k < ZGeometry::kGridCellCount; ++k)
            if (Doc().m_flagCells[k].hasFlag == 1)
                cells.push_back(k);
        return cells;
    }
};

// Three flags, then CLEAR FLAG and a press on the first flag's cell: the
// third location goes with its mark, the first flag stays, and the saved
// file read back marks the same cells.
TEST_F(FlagMarksTest, ClearFlagOnAnotherCellTakesTheLastLocationAndItsMarkAndSaveAgrees)
{
    PlaceFlag("Mill", 10, 2, 2);
    PlaceFlag("Ford", 20, 4, 4);
    PlaceFlag("Church", 30, 6, 6);
    ChooseEntry(FlagList(), 1);
    PressCell(2, 2);

    const std::vector<int> marks = MarkedCells();
    EXPECT_EQ(marks, (std::vector<int>{GridCellIndex(2, 2), GridCellIndex(4, 4)}));
    EXPECT_STREQ(Doc().m_victory[0].name.CStr(), "Mill");
    EXPECT_STREQ(Doc().m_victory[1].name.CStr(), "Ford");
    const VictoryLocation& cleared = Doc().m_victory[2];
    EXPECT_TRUE(IsEmptyLocation(cleared)) << cleared.name.Str();
    EXPECT_EQ(UndoAct()->text(), QStringLiteral("&Undo Clear Flag 'Church'"));

    const QString path = m_workDir.filePath(QStringLiteral("Scenario102"));
    m_prompter.AnswerSave(ZPathText::ToBytes(path));
    Click(Control<QAbstractButton>(Scenario(), "saveButton"));
    const QByteArray saved = ReadWholeQFile(path);
    EXPECT_TRUE(saved.contains("Mill")) << saved.constData();
    EXPECT_TRUE(saved.contains("Ford"));
    EXPECT_FALSE(saved.contains("Church"));

    // Read back, the file marks the cells the map showed when it was saved.
    m_prompter.AnswerOpen(ZPathText::ToBytes(path));
    Click(Control<QAbstractButton>(Scenario(), "openButton"));
    EXPECT_EQ(MarkedCells(), marks);
    EXPECT_EQ(Doc().m_nFlagsPlaced, 2);
}

} // namespace
