// One copy per user: a later copy asks the running one to come forward and
// ends once it answers; a copy that holds the lock but does not answer is
// never replaced; whatever else is found where the lock and the socket live
// neither switches the guard off nor reaches another user.
#include "ForeignListener.h"
#include "LaterCopy.h"
#include "StaleSocket.h"
#include "WarningLog.h"
#include "app/ZSingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <functional>

using namespace std::chrono_literals;

namespace {
bool CanConnect(const QString& path)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    return socket.waitForConnected(1000);
}

mode_t ModeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// A private folder of the user's own (as the guard makes it) in a
// temporary folder.
class InstanceFolderTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)); }

    QTemporaryDir m_dir;
    const QString folder = m_dir.filePath(QStringLiteral("instance"));
    const QString socketPath = folder + QStringLiteral("/MarrowfenClass");
};

// A first copy listening, counting the requests to come forward.
class ListeningCopyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(&m_first, &ZSingleInstance::comeForwardRequested, [this] { ++calls; });
        ASSERT_TRUE(m_first.Claim());
        ASSERT_TRUE(m_first.IsListening());
    }

    QTemporaryDir m_dir;
    const QString folder = m_dir.filePath(QStringLiteral("instance"));
    ZSingleInstance m_first{folder};
    int calls = 0;
};
} // namespace

TEST_F(ListeningCopyTest, LaterCopyIsAnsweredAndEnds)
{
    LaterCopy later(folder);
    EXPECT_FALSE(later.Claimed());
    EXPECT_EQ(calls, 1);
    EXPECT_LT(later.Ms(), 3000) << "the later copy gave up instead of being answered";

    // A bare connection without the request is not a request.
    EXPECT_TRUE(CanConnect(m_first.SocketPath()));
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
        socket.connectToServer(m_first.SocketPath());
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
    LaterCopy later(folder);
    EXPECT_FALSE(later.Claimed());
    EXPECT_LT(later.Ms(), 3000);
}

TEST(SingleInstanceTest, FolderAndSocketAreTheUsersAloneWhateverTheUmask)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("instance"));
    const mode_t umask = ::umask(0);
    ZSingleInstance first(folder);
    const bool claimed = first.Claim();
    ::umask(umask);
    ASSERT_TRUE(claimed);
    ASSERT_TRUE(first.IsListening());
    EXPECT_EQ(ModeOf(folder), S_IFDIR | 0700u);
    EXPECT_EQ(ModeOf(first.SocketPath()), S_IFSOCK | 0600u);
    EXPECT_EQ(ModeOf(first.LockPath()), S_IFREG | 0600u);
}

TEST(SingleInstanceTest, SocketAndLockGoWithTheCopy)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("instance"));
    {
        ZSingleInstance first(folder);
        ASSERT_TRUE(first.Claim());
        ASSERT_TRUE(QFile::exists(first.LockPath()));
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot), QStringList());
    ZSingleInstance next(folder);
    EXPECT_TRUE(next.Claim());
    EXPECT_TRUE(next.IsListening());
}

// Left at the socket's path by a crash or by hand, in the user's own
// folder: the first copy clears it and listens, or, if it cannot, says so
// and still keeps later copies from starting.
TEST_F(InstanceFolderTest, WhateverIsAtTheSocketPathLeavesTheGuardOn)
{
    QTemporaryDir elsewhere;
    const QString file = elsewhere.filePath(QStringLiteral("file"));
    const QString otherSocket = elsewhere.filePath(QStringLiteral("other"));
    {
        QFile target(file);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write("kept");
    }
    QLocalServer other;
    ASSERT_TRUE(other.listen(otherSocket));

    struct Case {
        const char* name;
        std::function<bool(const QString&)> make;
        bool listens;
    };
    const std::vector<Case> cases = {
        {"a socket nobody listens on", [](const QString& p) { return MakeStaleSocket(QFile::encodeName(p).toStdString()); }, true},
        {"a regular file", [](const QString& p) { QFile f(p); return f.open(QIODevice::WriteOnly) && f.write("x") == 1; }, true},
        {"an empty folder", [](const QString& p) { return QDir().mkdir(p); }, true},
        {"a link to a file", [&](const QString& p) { return QFile::link(file, p); }, true},
        {"a dangling link", [&](const QString& p) { return QFile::link(elsewhere.filePath("none"), p); }, true},
        {"a link to another listener", [&](const QString& p) { return QFile::link(otherSocket, p); }, true},
        {"a folder with a file in it",
         [](const QString& p) { return QDir().mkdir(p) && QFile(p + QStringLiteral("/f")).open(QIODevice::WriteOnly); },
         false},
    };
    for (const Case& c : cases) {
        QDir(socketPath).removeRecursively();
        QFile::remove(socketPath);
        ASSERT_TRUE(c.make(socketPath)) << c.name;
        const WarningLog warnings;
        ZSingleInstance first(folder);
        int calls = 0;
        QObject::connect(&first, &ZSingleInstance::comeForwardRequested, [&] { ++calls; });
        ASSERT_TRUE(first.Claim()) << c.name;
        EXPECT_EQ(first.IsListening(), c.listens) << c.name;

        LaterCopy later(folder, c.listens ? ZSingleInstance::kAnswerWait : 300ms);
        EXPECT_FALSE(later.Claimed()) << c.name << ": a second copy would run";
        EXPECT_EQ(calls, c.listens ? 1 : 0) << c.name;
        if (!c.listens) {
            EXPECT_TRUE(warnings.Text().contains(socketPath)) << c.name << ": " << warnings.Text().toStdString();
        }
    }
    EXPECT_FALSE(other.hasPendingConnections()) << "asked through a link";
    QFile target(file);
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), "kept");
}

TEST(SingleInstanceTest, FolderPathTooLongForASocketStillKeepsLaterCopiesOut)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QString(120, QLatin1Char('k')));
    const WarningLog warnings;
    ZSingleInstance first(folder);
    EXPECT_TRUE(first.Claim());
    EXPECT_FALSE(first.IsListening());
    EXPECT_TRUE(warnings.Text().contains(QStringLiteral("cannot listen"))) << warnings.Text().toStdString();
    EXPECT_FALSE(LaterCopy(folder, 300ms).Claimed());
}

// The lock is held by a copy that is alive (here this process) but nobody
// genuine answers at the socket: a later copy waits, then ends, never
// starting beside it, and never sends its request to another user.
TEST_F(InstanceFolderTest, LiveHolderThatDoesNotAnswerIsNeverReplaced)
{
    QLockFile holder(folder + QStringLiteral("/MarrowfenClass.lock"));
    ASSERT_TRUE(holder.tryLock(0));

    enum class Listener { None, ForeignSocket, ForeignListenerOurFile };
    struct Case {
        const char* name;
        Listener listener;
    };
    const Case cases[] = {
        {"nobody listens", Listener::None},
        {"another user's socket", Listener::ForeignSocket},
        {"our socket file, another user's listener", Listener::ForeignListenerOurFile},
    };
    for (const Case& c : cases) {
        QFile::remove(socketPath);
        ForeignListener foreign;
        if (c.listener != Listener::None) {
            // Bound where the other user may write, then moved into place.
            QTemporaryDir open;
            ASSERT_EQ(::chmod(QFile::encodeName(open.path()).constData(), 0777), 0);
            const QString bound = open.filePath(QStringLiteral("s"));
            if (!foreign.Start(bound)) {
                GTEST_SKIP() << "cannot run a process as another user";
            }
            ASSERT_EQ(::rename(QFile::encodeName(bound).constData(), QFile::encodeName(socketPath).constData()), 0);
            if (c.listener == Listener::ForeignListenerOurFile) {
                ASSERT_EQ(::lchown(QFile::encodeName(socketPath).constData(), ::geteuid(), ::getegid()), 0);
            }
        }
        const WarningLog warnings;
        LaterCopy later(folder, 500ms);
        EXPECT_FALSE(later.Claimed()) << c.name;
        EXPECT_GE(later.Ms(), 500) << c.name << ": ended before waiting for an answer";
        EXPECT_TRUE(warnings.Text().contains(QStringLiteral("does not answer"))) << c.name;
        if (c.listener != Listener::None) {
            EXPECT_EQ(foreign.Received(), 0) << c.name << ": the request went to another user";
        }
    }
}

// Where the folder is not the user's own, another user could have put a
// lock or a listener there: the editor starts without the guard and says
// so, and asks nothing of what is in there.
TEST(SingleInstanceTest, FolderNotPrivateIsNotUsed)
{
    struct Case {
        const char* name;
        std::function<bool(const QString& folder, const QString& inside)> make;
        bool needsRoot;
    };
    const std::vector<Case> cases = {
        {"writable by others",
         [](const QString& f, const QString&) { return QDir().mkdir(f) && ::chmod(QFile::encodeName(f).constData(), 0777) == 0; },
         false},
        {"owned by another user",
         [](const QString& f, const QString&) {
             return QDir().mkdir(f) && ::chown(QFile::encodeName(f).constData(), ForeignListener::kUid, ForeignListener::kUid) == 0;
         },
         true},
        {"a link to a private folder",
         [](const QString& f, const QString& inside) { return QDir().mkdir(inside) && QFile::link(inside, f); }, false},
        {"a regular file", [](const QString& f, const QString&) { return QFile(f).open(QIODevice::WriteOnly); }, false},
    };
    for (const Case& c : cases) {
        if (c.needsRoot && ::geteuid() != 0)
            continue;
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("instance"));
        const QString inside = dir.filePath(QStringLiteral("inside"));
        ASSERT_TRUE(c.make(folder, inside)) << c.name;
        // A listener where the guard would look, in the folder or behind the link.
        QLocalServer planted;
        const QString plantedPath = QFileInfo(folder).isDir() ? folder + QStringLiteral("/MarrowfenClass") : QString();
        if (!plantedPath.isEmpty()) {
            ASSERT_TRUE(planted.listen(plantedPath)) << c.name;
        }

        const WarningLog warnings;
        ZSingleInstance first(folder);
        EXPECT_TRUE(first.Claim()) << c.name;
        EXPECT_FALSE(first.IsListening()) << c.name;
        EXPECT_TRUE(warnings.Text().contains(folder)) << c.name << ": " << warnings.Text().toStdString();
        EXPECT_FALSE(planted.hasPendingConnections()) << c.name;
    }
}

TEST_F(InstanceFolderTest, StaleSocketDoesNotBlockStartUp)
{
    ASSERT_TRUE(MakeStaleSocket(QFile::encodeName(socketPath).toStdString()));
    ASSERT_FALSE(CanConnect(socketPath));

    ZSingleInstance first(folder);
    EXPECT_TRUE(first.Claim());
    EXPECT_TRUE(first.IsListening());
    EXPECT_TRUE(CanConnect(socketPath));
}
