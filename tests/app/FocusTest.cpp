// Where the keyboard focus goes in the started editor: the first focus at
// start-up, and presses on the three lists that pick nothing.
#include "UndoFixture.h"

#include "doc/ZEditMode.h"

#include <QKeySequence>
#include <QLineEdit>

#include <string>
#include <vector>

namespace {
std::string FocusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName().toStdString() : "(none)";
}
} // namespace

class FocusTest : public UndoFixture {};

// The first focus is on a control where a key that moves changes nothing:
// one Down must not switch the shown section (or anything else).
TEST_F(FocusTest, StartUpFocusTakesNoChangeFromAMovingKey)
{
    ASSERT_TRUE(Deploy().isAncestorOf(QApplication::focusWidget())) << FocusName();
    EXPECT_EQ(FocusName(), "valueEdit");
    const EditorState start = State();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End,
                              Qt::Key_Home, Qt::Key_Right, Qt::Key_Left}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        KeyToFocus(key, Qt::NoModifier);
        EXPECT_TRUE(State() == start);
        EXPECT_EQ(SectionCombo()->currentText().toStdString(), "AMERICAN  SIDE 0");
    }
    EXPECT_FALSE(UndoAct()->isEnabled());
    EXPECT_TRUE(m_prompter.m_messages.empty());
}

// A right or middle press (or double click) on an entry of a list selects
// nothing, so it leaves the focus where it was: typed text stays in the
// name edit and a Down key arms no zone, flag or slot. Only a press that
// picks an entry takes the focus.
TEST_F(FocusTest, RightAndMiddlePressesOnAListLeaveTheFocusInTheNameEdit)
{
    auto* nameEdit = Control<QLineEdit>(Scenario(), "nameEdit");
    const std::vector<QListWidget*> lists = {SlotList(), ZoneList(), FlagList()};
    for (QListWidget* list : lists) {
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(testing::Message() << list->objectName().toStdString() << ", button " << button);
            Click(nameEdit);
            ASSERT_EQ(FocusName(), "nameEdit");
            nameEdit->clear();
            const int flagMode = Doc().m_nFlagMode;

            const QPoint entry = list->visualItemRect(list->item(0)).center();
            QTest::mouseClick(list->viewport(), button, {}, entry);
            QTest::mouseDClick(list->viewport(), button, {}, entry);
            EXPECT_EQ(FocusName(), "nameEdit");

            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("De"));
            KeyToFocus(Qt::Key_Down, Qt::NoModifier);
            EXPECT_EQ(nameEdit->text().toStdString(), "De");
            for (QListWidget* any : lists)
                EXPECT_EQ(any->currentRow(), -1) << any->objectName().toStdString();
            EXPECT_EQ(Doc().m_zoneMode[0], ZEditMode::kZoneIdle) << "DEPLOY US 1 armed";
            EXPECT_EQ(Doc().m_nFlagMode, flagMode);
            EXPECT_FALSE(History().HasUnfinishedEdit());
        }
    }

    // A left press beside the entries picks nothing either; one on an entry
    // picks it and takes the focus.
    QListWidget* flags = FlagList();
    const QRect last = flags->visualItemRect(flags->item(flags->count() - 1));
    const QPoint beside(last.center().x(), last.bottom() + 8);
    ASSERT_TRUE(flags->viewport()->rect().contains(beside));
    Click(nameEdit);
    QTest::mouseClick(flags->viewport(), Qt::LeftButton, {}, beside);
    EXPECT_EQ(FocusName(), "nameEdit");
    EXPECT_EQ(Doc().m_nFlagMode, ZEditMode::kFlagIdle);
    ChooseEntry(flags, 0);
    EXPECT_EQ(FocusName(), "flagList");
    EXPECT_EQ(Doc().m_nFlagMode, ZEditMode::kFlagPlace);
}
