// One copy per user: a later copy asks the running one to come forward and
// ends; a socket left by a crashed copy does not block start-up.
#include "AppFixture.h"

#include "StaleSocket.h"
#include "app/ZSingleInstance.h"

#include <QDialog>
#include <QFile>
#include <QLocalSocket>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {
bool CanConnect(const QString& key)
{
    QLocalSocket socket;
    socket.connectToServer(key);
    return socket.waitForConnected(1000);
}


// A first copy listening on a socket in a folder of its own, counting the
// requests to come forward.
class ListeningCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_first.m_onComeForward = [this] { ++calls; };
        ASSERT_TRUE(m_first.Claim());
        ASSERT_TRUE(m_first.IsListening());
    }

    QTemporaryDir m_dir;
    const QString key = m_dir.filePath(QStringLiteral("MarrowfenClass-test"));
    ZSingleInstance m_first{key};
    int calls = 0;
};
} // namespace

TEST_F(ListeningCopyTest, LaterCopyAsksTheFirstToComeForward)
{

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

TEST_F(ListeningCopyTest, OnlyTheExactRequestLineCounts)
{
    // Each caller writes its first piece, then its second (if any), then
    // closes; the listener must count exactly the whole request lines.
    struct Case {
        const char* name;
        QByteArray first;
        QByteArray second;
        int calls;
    };
    const std::vector<Case> cases = {
        {"other line", "go-away\n", "", 0},
        {"request without its line end, then closed", "come-forward", "", 0},
        {"endless line", QByteArray(4096, 'x'), "", 0},
        {"the request in two pieces", "come-", "forward\n", 1},
        {"the request, then more", "come-forward\n", "extra", 1},
    };
    for (const Case& c : cases) {
        calls = 0;
        QLocalSocket socket;
        socket.connectToServer(key);
        ASSERT_TRUE(socket.waitForConnected(1000)) << c.name;
        socket.write(c.first);
        socket.flush();
        QTest::qWait(30);
        if (!c.second.isEmpty() && socket.state() == QLocalSocket::ConnectedState) {
            socket.write(c.second);
            socket.flush();
        }
        socket.disconnectFromServer();
        if (c.calls > 0) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return calls == c.calls; }, 3000)) << c.name;
        }
        QTest::qWait(30);
        EXPECT_EQ(calls, c.calls) << c.name;
    }
    // Still listening after all that.
    calls = 0;
    QLocalSocket socket;
    socket.connectToServer(key);
    ASSERT_TRUE(socket.waitForConnected(1000));
    socket.write("come-forward\n");
    socket.flush();
    EXPECT_TRUE(QTest::qWaitFor([&] { return calls == 1; }, 3000));
}

TEST_F(ListeningCopyTest, SocketFileIsTheUsersAlone)
{
    struct stat info {};
    ASSERT_EQ(::lstat(QFile::encodeName(key).constData(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(SingleInstanceTest, KeyTooLongForASocketRunsWithoutTheGuard)
{
    QTemporaryDir dir;
    const QString key = dir.filePath(QString(200, QLatin1Char('k')));
    ZSingleInstance first(key);
    EXPECT_TRUE(first.Claim());
    EXPECT_FALSE(first.IsListening());
}

TEST(SingleInstanceTest, SomethingElseAtThePathIsLeftAlone)
{
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("MarrowfenClass-test"));
    QFile other(key);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("not a socket");
    other.close();

    ZSingleInstance first(key);
    EXPECT_TRUE(first.Claim());
    EXPECT_FALSE(first.IsListening());
    ASSERT_TRUE(other.open(QIODevice::ReadOnly));
    EXPECT_EQ(other.readAll(), "not a socket");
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

TEST(SingleInstanceTest, EndingCopyLeavesASuccessorsSocket)
{
    QTemporaryDir dir;
    const QString key = dir.filePath(QStringLiteral("MarrowfenClass-test"));
    {
        ZSingleInstance first(key);
        ASSERT_TRUE(first.Claim());
        // The socket was taken over (as after removing it by hand and a new
        // copy starting) while the first was still shutting down.
        ASSERT_TRUE(QFile::remove(key));
        ASSERT_TRUE(MakeStaleSocket(key));
    }
    EXPECT_TRUE(QFile::exists(key));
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
