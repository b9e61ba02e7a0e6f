/*
 * Drives a real ZVictoryDlg with clicks, key presses and field texts, and checks what the user
 * sees and what the caller gets back. Each test starts from a shown, active window with the
 * presets Hill and 40 and a ScriptedPrompter in place of message boxes, so a refusal is recorded
 * and the test goes on. OK either takes both fields into m_strName and m_nPoints and closes the
 * dialog, or reports one message, stays open and leaves both members as they were. Escape closes
 * it with the members unchanged. Widgets are found by object name, so renaming one in the dialog
 * fails the tests here.
 */
#include "ScriptedPrompter.h"
#include "scenario/qt/ZVictoryDlg.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// gtest builds a new fixture object for each test, so dialog and prompter start fresh;
// OkChecksNameThenPoints runs many inputs through one dialog and therefore resets it by hand.
class VictoryDlg : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set after construction but before show(): the tests expect the fields to hold these
        // values once the window is up.
        dialog.m_strName = QStringLiteral("Hill");
        dialog.m_nPoints = 40;
        dialog.show();
        // QApplication::focusWidget() gives null while no window of the application is active, so
        // the focus checks depend on this step and the wait after it.
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        name = dialog.findChild<QLineEdit*>(QStringLiteral("victoryName"));
        points = dialog.findChild<QLineEdit*>(QStringLiteral("victoryPoints"));
        ok = dialog.findChild<QPushButton*>(QStringLiteral("victoryOk"));
        // A fatal failure in SetUp() makes gtest skip the test body, so the tests use these
        // pointers without checking them again.
        ASSERT_TRUE(name && points && ok);
    }

    void ClickOk() { QTest::mouseClick(ok, Qt::LeftButton); }

    ScriptedPrompter prompter;
    // Declared after the prompter it is given: members are built in this order and destroyed in
    // reverse, so the prompter outlives the dialog.
    ZVictoryDlg dialog{prompter};
    QLineEdit* name = nullptr;
    QLineEdit* points = nullptr;
    QPushButton* ok = nullptr;
};

TEST_F(VictoryDlg, OpensWithTheTemplateAndThePresetValues)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Victory Location & Points"));
    EXPECT_EQ(dialog.size(), QSize(228, 89));
    EXPECT_EQ(name->geometry(), QRect(8, 24, 176, 20));
    EXPECT_EQ(points->geometry(), QRect(195, 24, 27, 20));
    EXPECT_EQ(name->text(), QStringLiteral("Hill"));
    EXPECT_EQ(points->text(), QStringLiteral("40"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(name->accessibleName(), QStringLiteral("Name"));
    EXPECT_EQ(points->accessibleName(), QStringLiteral("Points"));

    // The background picture at its own size from the corner, under the controls.
    auto* background = dialog.findChild<QLabel*>(QStringLiteral("victoryBackground"));
    ASSERT_TRUE(background);
    EXPECT_EQ(background->pixmap().size(), QSize(300, 153));
    // The picture is larger than the 228 x 89 dialog, so its right and lower parts lie outside the
    // window; scaling it to fit would change this rectangle.
    EXPECT_EQ(background->geometry(), QRect(0, 0, 300, 153));
    // Qt stacks sibling widgets in child order, so index 0 puts the picture beneath the controls.
    EXPECT_EQ(dialog.children().indexOf(background), 0);
}

// The captions "Name" and "Points" are part of the background picture; a
// screen reader gets them from the fields themselves.
TEST_F(VictoryDlg, ScreenReadersGetTheCaptionsOfThePicture)
{
    const std::pair<QLineEdit*, QString> fields[] = {{name, QStringLiteral("Name")}, {points, QStringLiteral("Points")}};
    for (const auto& [field, caption] : fields) {
        SCOPED_TRACE(caption.toStdString());
        // Qt keeps the interface in its own cache, so the test must not delete it.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), caption);
        EXPECT_TRUE(accessible->text(QAccessible::Description).startsWith(caption + QLatin1Char(':')))
            << accessible->text(QAccessible::Description).toStdString();
    }
}

TEST_F(VictoryDlg, OkChecksNameThenPoints)
{
    struct Row {
        const char* label;
        QString name;
        QString points;
        const char* message; // nullptr: accepted
        const char* refused; // objectName of the refused field
        unsigned value;
    };
    const QString name25(25, QLatin1Char('n'));
    const QString name26(26, QLatin1Char('n'));
    // A 5 after 30 blanks is character 31, so the x at place 32 goes unread and the value is 5.
    // The name of 26 characters with 101 points breaks both rules and gets the name message alone,
    // which pins the order of the checks. A plain 0 is accepted while +0 is refused, so a parser
    // that merely drops the sign fails here.
    const Row rows[] = {
        {"25 characters", name25, "7", nullptr, nullptr, 7},
        {"26 characters", name26, "7", "Please enter no more than 25 characters.", "victoryName", 0},
        {"name before points", name26, "101", "Please enter no more than 25 characters.", "victoryName", 0},
        {"leading zeros", "Mill", "007", nullptr, nullptr, 7},
        {"zero", "Mill", "0", nullptr, nullptr, 0},
        {"zeros after blanks", "Mill", " \t00", nullptr, nullptr, 0},
        {"plus and seven", "Mill", "+7", nullptr, nullptr, 7},
        {"upper bound", "Mill", "100", nullptr, nullptr, 100},
        {"blanks, tabs and plus", "Mill", " \t+12\t ", nullptr, nullptr, 12},
        {"only the first 31 characters are read", "Mill", QString(30, QLatin1Char(' ')) + "5x", nullptr, nullptr, 5},
        {"above the range", "Mill", "101", "Please enter an integer between 0 and 100.", "victoryPoints", 0},
        {"beyond UINT_MAX", "Mill", "99999999999", "Please enter an integer between 0 and 100.", "victoryPoints", 0},
        {"empty", "Mill", "", "Please enter a positive integer.", "victoryPoints", 0},
        {"minus", "Mill", "-1", "Please enter a positive integer.", "victoryPoints", 0},
        {"letters", "Mill", "abc", "Please enter a positive integer.", "victoryPoints", 0},
        {"trailing letter", "Mill", "7a", "Please enter a positive integer.", "victoryPoints", 0},
        {"plus alone", "Mill", "+", "Please enter a positive integer.", "victoryPoints", 0},
        {"plus zero", "Mill", "+0", "Please enter a positive integer.", "victoryPoints", 0},
        {"plus zeros", "Mill", "+00", "Please enter a positive integer.", "victoryPoints", 0},
        {"blank, plus zero", "Mill", " +0", "Please enter a positive integer.", "victoryPoints", 0},
        {"two numbers", "Mill", "1 2", "Please enter a positive integer.", "victoryPoints", 0},
        {"blanks only", "Mill", "  ", "Please enter a positive integer.", "victoryPoints", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        prompter.m_messages.clear();
        dialog.m_strName = QStringLiteral("Hill");
        dialog.m_nPoints = 40;
        // An accepted row leaves its result behind, and a later row could otherwise pass on that
        // old value.
        dialog.setResult(0);
        // Accepted rows close the dialog; after a refused row it is still open and active.
        if (!dialog.isVisible()) {
            dialog.show();
            QApplication::setActiveWindow(&dialog);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        }
        name->setText(row.name);
        points->setText(row.points);
        ClickOk();
        if (!row.message) {
            EXPECT_TRUE(prompter.m_messages.empty());
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.m_strName, row.name);
            EXPECT_EQ(dialog.m_nPoints, row.value);
            // Leaves before the refusal checks because row.refused is null here, and findChild()
            // with a null name matches any QLineEdit.
            continue;
        }
        ASSERT_EQ(prompter.m_messages.size(), 1u);
        EXPECT_EQ(prompter.m_messages[0].text, row.message);
        EXPECT_EQ(prompter.m_messages[0].type, 48);
        EXPECT_TRUE(dialog.isVisible());
        auto* refused = dialog.findChild<QLineEdit*>(QString::fromLatin1(row.refused));
        EXPECT_EQ(QApplication::focusWidget(), refused);
        EXPECT_EQ(refused->selectedText(), refused->text());
        // With Mill and 101 the name is valid and only the points are refused, yet Hill must
        // remain: neither field is stored unless both pass.
        EXPECT_EQ(dialog.m_strName, QStringLiteral("Hill"));
        EXPECT_EQ(dialog.m_nPoints, 40u);
    }
}

TEST_F(VictoryDlg, TypedValuesAreTakenWithEnter)
{
    name->selectAll();
    QTest::keyClicks(name, "Old Church");
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), points);
    points->selectAll();
    QTest::keyClicks(points, "007");
    // The line edit lets Return through to the dialog, which then presses its default button, so
    // this also depends on OK being the default.
    QTest::keyClick(points, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.m_strName, QStringLiteral("Old Church"));
    EXPECT_EQ(dialog.m_nPoints, 7u);
}

TEST_F(VictoryDlg, EscapeKeepsThePresetsEvenAfterARefusal)
{
    points->setText(QStringLiteral("101"));
    ClickOk();
    // Makes sure the refusal took place, so that Escape is tried after a failed OK and not on an
    // untouched dialog.
    ASSERT_EQ(prompter.m_messages.size(), 1u);
    QTest::keyClicks(name, "Changed");
    // Sent to whichever widget has the focus; a line edit passes Escape on to the dialog, which
    // rejects.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.m_strName, QStringLiteral("Hill"));
    EXPECT_EQ(dialog.m_nPoints, 40u);
}

} // namespace
