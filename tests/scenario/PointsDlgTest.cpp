/*
 * Checks the dialog that lists the fifteen victory locations with their points: how rows are
 * filled from the document, and which field is refused on OK. Most tests change the document first
 * and then call Open, which loads the dialog before showing it. The last test writes the dialog's
 * own arrays instead and shows it again for each case. Refusals arrive as messages in the scripted
 * prompter, and the focused widget tells which field was meant. Rows count from 1 in the widget
 * names, while the arrays count from 0.
 */
#include "ScriptedPrompter.h"
#include "doc/ZovraneDoc.h"
#include "scenario/qt/ZPointsDlg.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

class PointsDlg : public ::testing::Test {
protected:
    PointsDlg() : m_doc(std::make_unique<CZovraneDoc>()), doc(*m_doc) { doc.ApplyScenarioDefaults(); }

    void Open()
    {
        dialog.LoadVictories(doc);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        // The focus checks need an active window, since focusWidget() reports the focus of the
        // active window only.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }

    QLineEdit* Name(int row) { return dialog.findChild<QLineEdit*>(QStringLiteral("pointsName%1").arg(row)); }
    QLineEdit* Value(int row) { return dialog.findChild<QLineEdit*>(QStringLiteral("pointsValue%1").arg(row)); }
    void ClickOk() { QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("pointsOk")), Qt::LeftButton); }

    std::unique_ptr<CZovraneDoc> m_doc;
    CZovraneDoc& doc;
    ScriptedPrompter prompter;
    // Members are built in the order they are declared: the reference needs m_doc, and the dialog
    // needs the prompter. They go in reverse, so the dialog is destroyed while its prompter still
    // exists.
    ZPointsDlg dialog{prompter};
};

TEST_F(PointsDlg, ShowsTheDefaultsInFifteenReadOnlyRowsWithoutTabStops)
{
    Open();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Victory Names & Points..."));
    EXPECT_EQ(dialog.size(), QSize(228, 405));
    for (int row = 1; row <= 15; ++row) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(Name(row) && Value(row));
        EXPECT_EQ(Name(row)->text(), QStringLiteral("None"));
        EXPECT_EQ(Value(row)->text(), QStringLiteral("0"));
        EXPECT_TRUE(Name(row)->isReadOnly());
        EXPECT_TRUE(Value(row)->isReadOnly());
        EXPECT_FALSE(Name(row)->focusPolicy() & Qt::TabFocus);
        EXPECT_FALSE(Value(row)->focusPolicy() & Qt::TabFocus);
        // Rows begin at 15 units and lie 14 apart, at 1.625 pixels a unit, rounded only after
        // scaling: row 1 is at 24.375, so 24, and row 15 at 211 * 1.625 = 342.875, so 343.
        EXPECT_EQ(Name(row)->y(), qRound((15 + 14 * (row - 1)) * 1.625));
        EXPECT_FALSE(Value(row)->accessibleName().isEmpty());
    }
    auto* background = dialog.findChild<QLabel*>(QStringLiteral("pointsBackground"));
    ASSERT_TRUE(background);
    // The picture is larger than the 228 x 405 dialog and not scaled, so its right and lower parts
    // lie outside.
    EXPECT_EQ(background->pixmap().size(), QSize(350, 450));
    EXPECT_EQ(background->pos(), QPoint(0, 0));

    ClickOk();
    EXPECT_TRUE(prompter.m_messages.empty());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(PointsDlg, RowRShowsLocationRMinusOne)
{
    doc.m_victory[0].name = "Ford";
    doc.m_victory[0].pointsText = "5";
    doc.m_victory[9].name = "Mill";
    doc.m_victory[9].pointsText = "60";
    doc.m_victory[14].name = "Twenty-five characters..";
    doc.m_victory[14].pointsText = "100";
    Open();
    EXPECT_EQ(Name(1)->text(), QStringLiteral("Ford"));
    EXPECT_EQ(Value(1)->text(), QStringLiteral("5"));
    EXPECT_EQ(Name(10)->text(), QStringLiteral("Mill"));
    EXPECT_EQ(Value(10)->text(), QStringLiteral("60"));
    EXPECT_EQ(Name(15)->text(), QStringLiteral("Twenty-five characters.."));
    EXPECT_EQ(Value(15)->text(), QStringLiteral("100"));
    // Row 9 still shows the default, so index 9 went to row 10 and not one row too high.
    EXPECT_EQ(Name(9)->text(), QStringLiteral("None"));
}

TEST_F(PointsDlg, OutOfRangePointsAreShownAndRefusedOnOk)
{
    // Read as an unsigned 32-bit number, -1 becomes 4294967295, which is far above 100. The field
    // shows it as it is and only OK objects.
    doc.m_victory[3].pointsText = "-1";
    Open();
    EXPECT_EQ(Value(4)->text(), QStringLiteral("4294967295"));
    ClickOk();
    ASSERT_EQ(prompter.m_messages.size(), 1u);
    EXPECT_EQ(prompter.m_messages[0].text, "Please enter an integer between 0 and 100.");
    EXPECT_EQ(prompter.m_messages[0].type, 48);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), Value(4));
    EXPECT_EQ(Value(4)->selectedText(), QStringLiteral("4294967295"));

    // Escape leaves without the range check, and the value stays in the array.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.m_nPoints[3], 4294967295u);
}

// All names are checked before any points, and both go through the rows as 1, 10 to 15, 2 to 9.
// With points wrong in rows 2 and 10, row 10 is the one refused.
TEST_F(PointsDlg, RowsAreCheckedNamesFirstInRowOrderOneTenToFifteenTwoToNine)
{
    struct Row {
        const char* label;
        // A 0 here means no bad row; other numbers are rows counted from 1.
        int badNameRows[2];
        int badPointRows[2];
        const char* refused;
        const char* message;
    };
    const Row rows[] = {
        {"row 10 before row 2", {0, 0}, {2, 10}, "pointsValue10", "Please enter an integer between 0 and 100."},
        {"row 15 before row 2", {0, 0}, {15, 2}, "pointsValue15", "Please enter an integer between 0 and 100."},
        {"row 1 first", {0, 0}, {9, 1}, "pointsValue1", "Please enter an integer between 0 and 100."},
        {"row 9 last", {0, 0}, {9, 8}, "pointsValue8", "Please enter an integer between 0 and 100."},
        {"names before points", {0, 3}, {1, 0}, "pointsName3", "Please enter no more than 25 characters."},
        {"name row 11 before row 2", {2, 11}, {0, 0}, "pointsName11", "Please enter no more than 25 characters."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        prompter.m_messages.clear();
        for (int i = 0; i < ZPointsDlg::kRows; ++i) {
            dialog.m_strName[i] = QStringLiteral("None");
            dialog.m_nPoints[i] = 0;
        }
        // 26 characters, one over the limit; the points below are 101 for the same reason.
        for (int r : row.badNameRows)
            if (r)
                dialog.m_strName[r - 1] = QString(26, QLatin1Char('x'));
        for (int r : row.badPointRows)
            if (r)
                dialog.m_nPoints[r - 1] = 101;
        // A refused OK leaves the dialog visible, and show() does nothing on a visible widget.
        // Hiding it first gives each case a fresh show with the arrays just set.
        dialog.hide();
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        ClickOk();
        // Several cases hold two bad fields, yet one message comes: the check stops at the first.
        ASSERT_EQ(prompter.m_messages.size(), 1u);
        EXPECT_EQ(prompter.m_messages[0].text, row.message);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(row.refused));
    }
}

} // namespace
