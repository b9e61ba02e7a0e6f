// One copy per user: a later copy asks the running one to come forward and
// ends; a socket left by a crashed copy does not block start-up.
#include "AppFixture.h"

#include "StaleSocket.h"
#include "app/ZSingleInstance.h"

#include <QDialog>
#include <QLocalSocket>
#include <QTest>

#include <unistd.h>

namespace {
bool CanConnect(const QString& key)
{
    QLocalSocket socket;
    socket.connectToServer(key);
    return socket.waitForConnected(1000);
}
} // namespace

TEST(SingleInstanceTest, LaterCopyAsksTheFirstToComeForward)
{
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("MarrowfenClass-test"));
    ZSingleInstance first(key);
    int calls = 0;
    first.m_onComeForward = [&] { ++calls; };
    ASSERT_TRUE(first.Claim());
    EXPECT_TRUE(first.IsListening());

    ZSingleInstance second(key);
    second.m_onComeForward = [&] { ADD_FAILURE() << "the later copy was asked"; };
    EXPECT_FALSE(second.Claim());
    EXPECT_FALSE(second.IsListening());
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1; }, 3000));

    // A bare connection without the request is not a request.
    EXPECT_TRUE(CanConnect(key));
    QTest::qWait(50);
    EXPECT_EQ(calls, 1);
}

TEST(SingleInstanceTest, StaleSocketDoesNotBlockStartUp)
{
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("MarrowfenClass-test"));
    ASSERT_TRUE(MakeStaleSocket(key));
    ASSERT_FALSE(CanConnect(key));

    ZSingleInstance first(key);
    EXPECT_TRUE(first.Claim());
    EXPECT_TRUE(first.IsListening());
    EXPECT_TRUE(CanConnect(key));
}

TEST(SingleInstanceTest, SocketGoesWithTheCopy)
{
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("MarrowfenClass-test"));
    {
        ZSingleInstance first(key);
        ASSERT_TRUE(first.Claim());
    }
    ZSingleInstance next(key);
    EXPECT_TRUE(next.Claim());
}

TEST(SingleInstanceTest, DefaultKeyNamesTheClassAndTheUser)
{
    const QString key = ZSingleInstance::DefaultKey();
    EXPECT_TRUE(key.endsWith(QStringLiteral("/MarrowfenClass-%1").arg(::getuid()))) << key.toStdString();
}

class ComeForwardTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(Start());
    }

    // A later copy started now: it must end without a frame.
    void StartLaterCopy()
    {
        CZovraneApp later(m_prompter, InstanceKey());
        EXPECT_FALSE(later.InitInstance());
        EXPECT_EQ(later.MainFrame(), nullptr);
    }
};

TEST_F(ComeForwardTest, MinimisedMainWindowIsRestoredAndActivated)
{
    Frame().showMinimized();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));

    StartLaterCopy();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &Frame(); }, 3000));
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
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

    StartLaterCopy();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &dialog; }, 3000));
    EXPECT_FALSE(Frame().isMinimized());
}
