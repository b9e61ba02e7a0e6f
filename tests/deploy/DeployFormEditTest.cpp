// Editing the roster through the form: start-up state, sections and their
// YES/NO words, inserting and deleting, the value edit, re-initialisation.
#include "DeployFormFixture.h"

#include "doc/ZRosterTexts.h"

#include <QSignalSpy>

namespace {
constexpr const char* kFree = "FREE SLOT *";

QStringList Texts(const QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

TEST_F(DeployFormTest, StartUpState)
{
    EXPECT_EQ(m_section->currentText(), QStringLiteral("AMERICAN  SIDE 0"));
    EXPECT_EQ(Texts(m_section),
              (QStringList{"AMERICAN  SIDE 0", "GERMAN     SIDE 0", "AMERICAN  SIDE 1", "GERMAN     SIDE 1",
                           "AMERICAN  HYPOTHETICAL", "GERMAN     HYPOTHETICAL"}));
    ASSERT_EQ(m_type->count(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(m_type->itemText(i).toStdString(), ZRosterTexts::kUnitTypes[i]);
    EXPECT_EQ(m_type->currentText(), QStringLiteral("RIFLE           "));
    EXPECT_EQ(Texts(m_yesNo), (QStringList{"YES", "NO"}));
    EXPECT_EQ(m_yesNo->currentText(), QStringLiteral("YES"));
    EXPECT_EQ(m_value->text(), QStringLiteral("50"));
    EXPECT_EQ(m_value->maxLength(), 2);
    EXPECT_TRUE(m_doNothing->isChecked());
    ASSERT_EQ(m_list->count(), 30);
    for (int i = 0; i < 30; ++i)
        EXPECT_EQ(Entry(i), kFree);
    EXPECT_TRUE(m_list->selectedItems().isEmpty());
    EXPECT_EQ(m_doc->m_deploySections[2].yesNo, 1);
    EXPECT_EQ(Value(0), "50");
}

TEST_F(DeployFormTest, InsertThenDeleteThroughTheList)
{
    InsertUnit(1, 4); // MACHINEGUN into slot 4
    EXPECT_EQ(UnitType(0, 4), "MACHINEGUN      ");
    EXPECT_EQ(Entry(4), "MACHINEGUN      ");
    EXPECT_TRUE(m_list->item(4)->isSelected());
    EXPECT_TRUE(m_doNothing->isChecked());

    // With "Do Nothing" on a pick changes nothing.
    ClickSlot(5);
    EXPECT_EQ(UnitType(0, 5), kFree);
    EXPECT_EQ(Entry(5), kFree);

    // "Delete from List" frees the selected slot at once.
    InsertUnit(0, 9);
    Click(m_delete);
    EXPECT_TRUE(m_doNothing->isChecked()) << "slot 9 was selected: clicking the button deletes it at once";
    EXPECT_EQ(UnitType(0, 9), kFree);
    EXPECT_EQ(Entry(9), kFree);
    EXPECT_TRUE(m_list->selectedItems().isEmpty());

    // With no slot selected the button only returns the group to rest.
    Click(m_delete);
    EXPECT_TRUE(m_doNothing->isChecked());
    EXPECT_EQ(UnitType(0, 4), "MACHINEGUN      ");

    // A pick while "Delete from List" is on (set here without its handler)
    // frees the picked slot and keeps it selected.
    m_delete->setChecked(true);
    ClickSlot(4);
    EXPECT_EQ(UnitType(0, 4), kFree);
    EXPECT_EQ(Entry(4), kFree);
    EXPECT_TRUE(m_list->item(4)->isSelected());
    EXPECT_TRUE(m_doNothing->isChecked());
    EXPECT_EQ(m_list->count(), 30);
}

// The list shows the roster as the document holds it after a change made
// elsewhere (a file, Undo): the selection stays, and a section shown as NO
// keeps the entries it shows.
TEST_F(DeployFormTest, ListFollowsARosterChangeMadeElsewhere)
{
    ClickSlot(4);
    m_doc->m_deploySlots[0][7].unitType = "TANK            ";
    m_document.Changed(ZDocument::kDots);
    EXPECT_EQ(Entry(7), kFree) << "no roster change announced";
    m_document.Changed(ZDocument::kRoster);
    EXPECT_EQ(Entry(7), "TANK            ");
    ASSERT_EQ(m_list->selectedItems().size(), 1);
    EXPECT_EQ(m_list->row(m_list->selectedItems().constFirst()), 4);

    m_doc->m_deploySections[0].yesNo = kSectionNo;
    m_doc->m_deploySlots[0][8].unitType = "MORTAR          ";
    m_document.Changed(ZDocument::kRoster);
    EXPECT_EQ(Entry(8), kFree);
}

TEST_F(DeployFormTest, InsertAppliesToTheSlotAlreadySelected)
{
    ClickSlot(7);
    Click(m_insert);
    ClickSlot(7); // a press on the selected entry still counts as a pick
    EXPECT_EQ(UnitType(0, 7), "RIFLE           ");
}

// Only the left button picks a slot: a right or middle click, double click
// or drag selects nothing, inserts nothing, and leaves "Place on Map" with
// the slot picked before.
TEST_F(DeployFormTest, RightAndMiddleButtonsPickNoSlot)
{
    InsertUnit(0, 4); // a rifle in slot 4, which stays selected
    Click(m_insert);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(testing::Message() << "button " << button);
        QWidget* viewport = m_list->viewport();
        const QPoint at = m_list->visualItemRect(m_list->item(7)).center();
        const QPoint to = m_list->visualItemRect(m_list->item(9)).center();
        QTest::mouseClick(viewport, button, {}, at);
        QTest::mouseDClick(viewport, button, {}, at);
        QTest::mousePress(viewport, button, {}, at);
        QTest::mouseMove(viewport, to);
        QTest::mouseRelease(viewport, button, {}, to);
        EXPECT_EQ(m_list->currentRow(), 4);
        ASSERT_EQ(m_list->selectedItems().size(), 1);
        EXPECT_TRUE(m_list->item(4)->isSelected());
        EXPECT_TRUE(m_insert->isChecked()) << "no pick consumed Insert";
        for (int slot : {7, 9})
            EXPECT_EQ(UnitType(0, slot), kFree) << slot;
    }

    Click(m_doNothing);
    Click(m_place);
    EXPECT_EQ(m_doc->m_nUnitPlaceMode, 100);
    EXPECT_EQ(m_doc->m_nPlaceSlot, 4);
}

TEST_F(DeployFormTest, KeyboardPickInsertsIntoTheNextSlot)
{
    ClickSlot(2);
    Click(m_insert);
    m_list->setFocus();
    QTest::keyClick(m_list, Qt::Key_Down);
    EXPECT_EQ(UnitType(0, 3), "RIFLE           ");
    EXPECT_EQ(UnitType(0, 2), kFree);
}

TEST_F(DeployFormTest, InsertOverAUnitKeepsItsPositions)
{
    InsertUnit(0, 0);
    PlacePosition(0, 0, 0, 10, 3);
    InsertUnit(8, 0); // TANK over the rifle
    EXPECT_EQ(UnitType(0, 0), "TANK            ");
    EXPECT_EQ(m_doc->m_slotPositions[0][0][0].rowText.Str(), "10");
}

TEST_F(DeployFormTest, NoSectionKeepsThePreviousListAndRefusesPicks)
{
    InsertUnit(2, 0); // ASSAULT into section 0, slot 0
    Pick(m_section, 2); // AMERICAN SIDE 1, NO by default
    EXPECT_EQ(m_yesNo->currentText(), QStringLiteral("NO"));
    EXPECT_EQ(Entry(0), "ASSAULT         ") << "the list still shows section 0";
    EXPECT_EQ(m_value->text(), QStringLiteral("50"));

    Click(m_insert);
    ClickSlot(1);
    EXPECT_EQ(UnitType(2, 1), kFree);
    EXPECT_EQ(UnitType(0, 1), kFree);
    EXPECT_TRUE(m_insert->isChecked()) << "a refused pick leaves the group as it was";

    // Switching the word to YES shows section 2's own slots, so picks edit
    // what the list shows.
    Pick(m_yesNo, 0);
    EXPECT_EQ(m_doc->m_deploySections[2].yesNo, 0);
    EXPECT_EQ(Entry(0), kFree) << "the list shows section 2";
    EXPECT_TRUE(m_list->selectedItems().isEmpty());
    ClickSlot(1);
    EXPECT_EQ(UnitType(2, 1), "ASSAULT         ");
    EXPECT_EQ(UnitType(0, 1), kFree);
    EXPECT_EQ(Entry(1), "ASSAULT         ");

    // Selecting the section again shows the same slots.
    Pick(m_section, 2);
    EXPECT_EQ(Entry(0), kFree);
    EXPECT_EQ(Entry(1), "ASSAULT         ");
    EXPECT_TRUE(m_list->selectedItems().isEmpty());

    // Back to NO: the list keeps what it shows.
    Pick(m_yesNo, 1);
    EXPECT_EQ(m_doc->m_deploySections[2].yesNo, 1);
    EXPECT_EQ(Entry(1), "ASSAULT         ");
}

TEST_F(DeployFormTest, SwitchingToNoKeepsTheUnits)
{
    InsertUnit(3, 5);
    m_yesNo->setFocus();
    QTest::keyClick(m_yesNo, Qt::Key_Down); // YES -> NO from the keyboard
    EXPECT_EQ(m_doc->m_deploySections[0].yesNo, 1);
    EXPECT_EQ(UnitType(0, 5), "RECON           ");
    EXPECT_EQ(Entry(5), "RECON           ") << "the list is not refilled";

    Pick(m_section, 1);
    EXPECT_EQ(m_yesNo->currentText(), QStringLiteral("YES"));
    EXPECT_EQ(Entry(5), kFree);
    Pick(m_section, 0);
    EXPECT_EQ(m_yesNo->currentText(), QStringLiteral("NO"));
    EXPECT_EQ(Entry(5), kFree) << "a NO section keeps section 1's entries";
    EXPECT_EQ(UnitType(0, 5), "RECON           ");
}

TEST_F(DeployFormTest, ValueEditStoresUnitSectionsOnly)
{
    m_value->clear();
    QTest::keyClicks(m_value, "7x3");
    EXPECT_EQ(m_value->text(), QStringLiteral("73")) << "digits only";
    EXPECT_EQ(Value(0), "73");

    Pick(m_section, 4); // a hypothetical section has no value
    EXPECT_TRUE(m_value->text().isEmpty());
    QTest::keyClicks(m_value, "12");
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(Value(s), s == 0 ? "73" : "50") << s;
    EXPECT_TRUE(m_doc->m_deploySections[4].value.Empty());

    Pick(m_section, 3);
    EXPECT_EQ(m_value->text(), QStringLiteral("50"));
    m_value->selectAll();
    QTest::keyClick(m_value, Qt::Key_Delete);
    EXPECT_EQ(Value(3), "");
    Pick(m_section, 0);
    EXPECT_EQ(m_value->text(), QStringLiteral("73"));
}

// The value holds two characters, and the edit takes no more: what it shows
// is what the deploy file gets, typed, pasted or set.
TEST_F(DeployFormTest, ValueEditHoldsTheTwoCharactersTheValueKeeps)
{
    m_value->clear();
    QTest::keyClicks(m_value, "150");
    EXPECT_EQ(m_value->text(), QStringLiteral("15"));
    EXPECT_EQ(Value(0), "15");
    m_value->clear();
    m_value->insert(QStringLiteral("7345"));
    EXPECT_EQ(m_value->text(), QStringLiteral("73"));
    EXPECT_EQ(Value(0), "73");
    m_value->setText(QString(100, QLatin1Char('9')));
    EXPECT_EQ(m_value->text(), QStringLiteral("99"));
    EXPECT_EQ(Value(0), "99");
}

TEST_F(DeployFormTest, RepeatedInitialisationReplacesContents)
{
    InsertUnit(0, 3);
    PlacePosition(0, 3, 0, 4, 4);
    m_doc->m_unitMarkers[104].shown = 1;
    m_doc->m_nUnitPlaceMode = ZEditMode::kPlaceArmed;
    Pick(m_section, 2);
    Click(m_place);
    m_value->setText(QStringLiteral("7"));
    m_prompter.m_messages.clear();

    for (int run = 0; run < 2; ++run)
        m_form->OnInitialUpdate();
    EXPECT_EQ(m_list->count(), 30);
    EXPECT_EQ(m_section->count(), 6);
    EXPECT_EQ(m_type->count(), 10);
    EXPECT_EQ(m_yesNo->count(), 2);
    EXPECT_EQ(m_section->currentIndex(), 0);
    EXPECT_EQ(m_yesNo->currentIndex(), 0);
    EXPECT_EQ(m_value->text(), QStringLiteral("50"));
    EXPECT_TRUE(m_doNothing->isChecked());
    EXPECT_EQ(Entry(3), kFree);
    EXPECT_EQ(UnitType(0, 3), kFree);
    EXPECT_EQ(m_doc->m_deploySections[2].yesNo, 1);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(Value(s), "50");
    // Positions, markers and modes survive.
    EXPECT_EQ(m_doc->m_slotPositions[0][3][0].cell, 104);
    EXPECT_EQ(m_doc->m_unitMarkers[104].shown, 1);
    EXPECT_EQ(m_doc->m_nUnitPlaceMode, 100);
    EXPECT_TRUE(m_prompter.m_messages.empty());
}

// Handlers answer the user only: a program change of a control runs none
// of them, except the value edit's, which stores every change of its text.
TEST_F(DeployFormTest, ProgramChangesRunNoHandler)
{
    Click(m_insert);
    m_list->setCurrentRow(6);
    EXPECT_EQ(UnitType(0, 6), kFree);
    EXPECT_TRUE(m_insert->isChecked());

    m_section->setCurrentIndex(2);
    EXPECT_EQ(m_yesNo->currentIndex(), 0) << "the section handler did not run";
    m_section->setCurrentIndex(0);

    m_yesNo->setCurrentIndex(1);
    EXPECT_EQ(m_doc->m_deploySections[0].yesNo, 0) << "the YES/NO handler did not run";
    m_yesNo->setCurrentIndex(0);

    m_doc->m_unitMarkers[0].shown = 1;
    m_place->setChecked(true);
    m_delete->setChecked(true);
    m_showOne->setChecked(true);
    EXPECT_TRUE(m_prompter.m_messages.empty());
    EXPECT_EQ(m_doc->m_nUnitPlaceMode, 0);
    EXPECT_EQ(m_nRepaints, 0);

    m_value->setText(QStringLiteral("42"));
    EXPECT_EQ(Value(0), "42");
}
} // namespace
