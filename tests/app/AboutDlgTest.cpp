// The About box: logo, title line, OK; closes with OK or Escape.
#include "AppFixture.h"

#include "app/CAboutDlg.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

TEST(AboutDlgTest, ShowsLogoAndTitleAtTheirPlaces)
{
    CAboutDlg dialog;
    // At 6 x 13 pixel base units, 204 * 6 / 4 = 306 and 206 * 13 / 8 = 334.75, rounded up to 335.
    EXPECT_EQ(dialog.size(), QSize(306, 335)); // 204 x 206 dialog units
    auto* logo = dialog.findChild<QLabel*>(QStringLiteral("logo"));
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->pixmap().size(), QSize(290, 240));
    EXPECT_EQ(logo->pos(), QPoint(8, 8));
    auto* title = dialog.findChild<QLabel*>(QStringLiteral("titleText"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), QStringLiteral("Zovrane Scenario & Deploy Editor 1.4"));
    EXPECT_LE(title->geometry().right(), dialog.findChild<QPushButton*>(QStringLiteral("okButton"))->x());
}

TEST(AboutDlgTest, ClosesWithOkOrEscape)
{
    {
        CAboutDlg dialog;
        // open() returns at once, where exec() would wait for the dialog to close, so the test can
        // send its own input.
        dialog.open();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    {
        CAboutDlg dialog;
        dialog.open();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.isVisible());
    }
    {
        CAboutDlg dialog;
        dialog.open();
        // The key goes to the dialog, not the button: QDialog clicks its default button on Return,
        // hence Accepted.
        QTest::keyClick(&dialog, Qt::Key_Return);
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

using AboutCommandTest = AppFixture;

TEST_F(AboutCommandTest, HelpMenuShowsTheAboutBoxModally)
{
    ASSERT_TRUE(Start());
    // Must exist before the trigger, which may not return until the box closes; the watcher's
    // timer fires inside that modal loop. Given a handler, the watcher closes nothing itself, so
    // the click on OK is what ends the loop.
    ModalWatcher watcher([](QWidget* modal) {
        if (auto* ok = modal->findChild<QPushButton*>(QStringLiteral("okButton")))
            ok->click();
    });
    Frame().findChild<QAction*>(QStringLiteral("actionAbout"))->trigger();
    EXPECT_EQ(watcher.Seen(), QStringList{QStringLiteral("CAboutDlg")});
}
