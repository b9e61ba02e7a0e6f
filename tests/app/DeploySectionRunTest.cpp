// The deployment form's list and the sections it shows, through the started
// editor's own widgets: whenever a YES section is shown, the list shows that
// section's own slots, so that what Place on Map places is what SAVE writes,
// also after undo and redo across a switch of the YES/NO word.
#include "UndoFixture.h"

#include <string>

namespace {
constexpr const char* kFree = "FREE SLOT *";
constexpr const char* kRifle = "RIFLE           ";
} // namespace

class DeploySectionRunTest : public UndoFixture {
protected:
    QComboBox* YesNoCombo() const { return Control<QComboBox>(Deploy(), "yesNoCombo"); }

    /// While the YES/NO combo box shows YES, every list entry is the unit
    /// type of the shown section's own slot.
    void ExpectListShowsTheShownSection(const char* step) const
    {
        if (YesNoCombo()->currentIndex() != 0)
            return;
        const int s = SectionCombo()->currentIndex();
        ASSERT_GE(s, 0) << step;
        ASSERT_EQ(SlotList()->count(), ZGeometry::kSlotCount) << step;
        for (int i = 0; i < ZGeometry::kSlotCount; ++i)
            EXPECT_EQ(SlotList()->item(i)->text().toStdString(), Doc().m_deploySlots[s][i].unitType.Str())
                << step << ": section " << s << ", slot " << i;
    }
};

// The run of the report: a rifle in slot 01 of AMERICAN SIDE 0, then
// AMERICAN SIDE 1 chosen (NO, the list still shows side 0) and switched to
// YES. The list must then show side 1's own empty slots: Place on Map on
// slot 01 is refused, and a rifle inserted and placed there is saved.
TEST_F(DeploySectionRunTest, SwitchedToYesTheListShowsTheSectionsOwnSlotsAndSaveWritesWhatWasPlaced)
{
    const CZovraneDoc& doc = Doc();
    auto* place = Control<QAbstractButton>(Deploy(), "placeButton");

    InsertRifle(0);
    ASSERT_EQ(doc.m_deploySlots[0][0].unitType.Str(), kRifle);

    Pick(SectionCombo(), 2); // AMERICAN  SIDE 1, NO by default
    ASSERT_EQ(SectionCombo()->currentText(), QStringLiteral("AMERICAN  SIDE 1"));
    EXPECT_EQ(YesNoCombo()->currentText(), QStringLiteral("NO"));
    EXPECT_EQ(SlotList()->item(0)->text().toStdString(), kRifle) << "a NO section keeps the entries shown before";

    Pick(YesNoCombo(), 0);
    ASSERT_EQ(doc.m_deploySections[2].yesNo, 0);
    ExpectListShowsTheShownSection("switched to YES");
    EXPECT_EQ(SlotList()->item(0)->text().toStdString(), kFree);
    EXPECT_TRUE(SlotList()->selectedItems().isEmpty());

    // Slot 01 of side 1 holds nothing: nothing to place there.
    ArmPlacement(0);
    ASSERT_EQ(m_prompter.m_messages.size(), 1u);
    EXPECT_EQ(m_prompter.m_messages[0].text, "'FREE SLOT *' is not a valid Unit Type !");
    EXPECT_EQ(doc.m_nUnitPlaceMode, 0);
    EXPECT_FALSE(place->isChecked());

    // A rifle into slot 05 of side 1, placed at three cells.
    InsertRifle(4);
    EXPECT_EQ(doc.m_deploySlots[2][4].unitType.Str(), kRifle);
    ExpectListShowsTheShownSection("rifle inserted into side 1");
    ArmPlacement(4);
    ASSERT_EQ(doc.m_nUnitPlaceMode, 100);
    EXPECT_EQ(doc.m_nPlaceSection, 2);
    PressCell(10, 3);
    PressCell(10, 4);
    PressCell(11, 5);
    ASSERT_EQ(doc.m_nUnitPlaceMode, 0);
    const EditorState placed = State();

    // SAVE writes the unit of side 1 with the three positions just placed.
    const QString deployPath = m_workDir.filePath(QStringLiteral("Deploy7"));
    m_prompter.AnswerSave(ZPathText::ToBytes(deployPath));
    Click(Control<QAbstractButton>(Deploy(), "saveButton"));
    EXPECT_EQ(m_prompter.m_messages.back().text, "Deploy file created.");
    EXPECT_EQ(ReadWholeQFile(deployPath).toStdString(),
              "BEGIN-DEPLOY US 50\r\n"
              "RIFLE           -2 -2   -2 -2   -2 -2\r\n"
              "END-DEPLOY\r\n"
              "\r\n"
              "BEGIN-DEPLOY GERMAN 50\r\n"
              "END-DEPLOY\r\n"
              "\r\n"
              "BEGIN-DEPLOY US 50\r\n"
              "RIFLE           3 10   4 10   5 11\r\n"
              "END-DEPLOY\r\n"
              "\r\n"
              "BEGIN-DEPLOY US-HYPOTHETICAL\r\n"
              "END-DEPLOY\r\n"
              "\r\n"
              "BEGIN-DEPLOY GERMAN-HYPOTHETICAL\r\n"
              "END-DEPLOY\r\n");

    // Edit > Undo back over the switch to YES, then Edit > Redo to the end:
    // every state shown keeps the list and the shown YES section together.
    ASSERT_EQ(History().Stack().count(), 4); // insert, YES, insert, place
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(UndoAct()->isEnabled());
        UndoAct()->trigger();
        ExpectListShowsTheShownSection("undo");
    }
    EXPECT_EQ(doc.m_deploySections[2].yesNo, 1) << "the switch to YES is undone";
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(RedoAct()->isEnabled());
        RedoAct()->trigger();
        ExpectListShowsTheShownSection("redo");
        if (i == 0) {
            EXPECT_EQ(SectionCombo()->currentText(), QStringLiteral("AMERICAN  SIDE 1"));
            EXPECT_EQ(YesNoCombo()->currentText(), QStringLiteral("YES"));
            EXPECT_EQ(SlotList()->item(0)->text().toStdString(), kFree);
        }
    }
    EXPECT_TRUE(State() == placed);
}
