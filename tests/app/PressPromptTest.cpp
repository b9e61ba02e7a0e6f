// What the status bar tells about the next press on the map, through the
// started editor: each armed edit's prompt, gone once the edit completes or
// Undo cancels it, while the message pane keeps its own texts.
#include "UndoFixture.h"

#include <QLabel>

#include <functional>

namespace {

class PressPromptTest : public UndoFixture {
protected:
    QLabel* Prompt() const { return Pane("promptPane"); }

    void ExpectNoPrompt()
    {
        EXPECT_FALSE(Prompt()->isVisible());
        EXPECT_EQ(Prompt()->text(), QString());
        EXPECT_EQ(Prompt()->accessibleName(), QStringLiteral("Next click"));
    }
};

TEST_F(PressPromptTest, EachArmedEditIsToldUntilItCompletesOrUndoCancelsIt)
{
    struct Row {
        const char* name;
        std::function<void()> arm;
        QString prompt;
        std::function<void()> finish; // completes the edit, or cancels it
    };
    const auto undo = [this] { UndoAct()->trigger(); };
    const Row rows[] = {
        {"a zone chosen", [this] { ChooseEntry(ZoneList(), 0); }, QStringLiteral("Click the first corner of US 1"),
         undo},
        {"a zone's first corner taken",
         [this] {
             ChooseEntry(ZoneList(), 0);
             PressCell(1, 1);
         },
         QStringLiteral("Click the second corner of US 1"), [this] { PressCell(3, 3); }},
        {"PLACE FLAG after two flags", [this] { ChooseEntry(FlagList(), 0); },
         QStringLiteral("Click the cell for victory location 3"), [this] {
             m_prompter.AnswerVictory(true, "Church", 30);
             PressCell(6, 6);
         }},
        {"CLEAR FLAG after three flags", [this] { ChooseEntry(FlagList(), 1); },
         QStringLiteral("Click any cell to clear victory location 3"), undo},
        {"a unit after its first position",
         [this] {
             ArmPlacement(0);
             PressCell(9, 9);
         },
         QStringLiteral("Click position 2 of 3 for RIFLE, AMERICAN SIDE 0 slot 01"), undo},
        {"a unit before its last position",
         [this] {
             ArmPlacement(0);
             PressCell(9, 9);
             PressCell(9, 10);
         },
         QStringLiteral("Click position 3 of 3 for RIFLE, AMERICAN SIDE 0 slot 01"), [this] { PressCell(9, 11); }},
    };
    ExpectNoPrompt();
    EXPECT_EQ(Message(), QStringLiteral("Ready"));
    PlaceFlag("Mill", 10, 2, 2);
    PlaceFlag("Ford", 20, 4, 4);
    InsertRifle(0);

    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        row.arm();
        EXPECT_TRUE(Prompt()->isVisible());
        EXPECT_EQ(Prompt()->text(), row.prompt);
        EXPECT_EQ(Prompt()->accessibleName(), row.prompt);
        // The message pane still tells what stands under the mouse.
        EXPECT_FALSE(Message().startsWith(QStringLiteral("Click"))) << Message().toStdString();
        row.finish();
        ExpectNoPrompt();
    }
    EXPECT_EQ(Doc().m_nFlagsPlaced, 3);
    EXPECT_STREQ(Doc().m_victory[2].name.CStr(), "Church");
}

} // namespace
