// Coming forward: a later copy restores the running editor if minimised,
// and brings its open modal dialog forward, else its main window.
#include "AppFixture.h"
#include "EventWaits.h"

#include "LaterCopy.h"

#include <QDialog>
#include <QTest>

namespace {
class ComeForwardTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
    }

    // A later copy started now: it is answered and ends.
    void StartLaterCopy() { EXPECT_FALSE(LaterCopy(InstanceFolder()).Claimed()); }
};
} // namespace

TEST_F(ComeForwardTest, MinimisedMainWindowIsRestoredAndActivated)
{
    Frame().showMinimized();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, kWaitLimitMs));

    StartLaterCopy();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Frame(); }, kWaitLimitMs));
    EXPECT_FALSE(Frame().isMinimized());
    EXPECT_TRUE(m_prompter.m_messages.empty());
}

TEST_F(ComeForwardTest, OpenModalDialogComesForwardInsteadOfTheMainWindow)
{
    Frame().showMinimized();
    QDialog dialog(&Frame());
    dialog.setWindowModality(Qt::WindowModal); // leaves "other" free to be active
    dialog.show();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other, kWaitLimitMs));
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

    StartLaterCopy();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }, kWaitLimitMs));
    EXPECT_FALSE(Frame().isMinimized());
}
