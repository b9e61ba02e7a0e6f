// A later copy hands its files to the running copy after the request to
// come forward: the list carries any path byte for byte, however it
// arrives; a list out of bounds is dropped; a request without a list still
// only brings the running copy forward.
#include "EventWaits.h"
#include "LaterCopy.h"
#include "OpenFilesFixture.h"
#include "app/ZHandedFiles.h"
#include "app/ZSingleInstance.h"

#include <QBuffer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

using namespace std::chrono_literals;

namespace {
// Feeds bytes to a list reader in pieces of step bytes, as a socket may
// deliver them; the status after the last piece.
ZHandedFiles::Status ReadInPieces(ZHandedFiles& list, const QByteArray& bytes, qsizetype step)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    ZHandedFiles::Status status = ZHandedFiles::Status::kIncomplete;
    for (qsizetype at = 0; at < bytes.size(); at += step) {
        const qint64 readAt = buffer.pos();
        buffer.seek(buffer.size());
        buffer.write(bytes.mid(at, step));
        buffer.seek(readAt);
        status = list.ReadFrom(buffer);
        if (status != ZHandedFiles::Status::kIncomplete)
            break;
    }
    return status;
}
} // namespace

TEST(HandedFilesTest, PathsCrossWholeHoweverTheyArrive)
{
    const QStringList paths { QStringLiteral("/home/me/Map01"),
        QStringLiteral("/tmp/a name\nwith a line feed"), QStringLiteral("/home/me/Szenario \u00e4\u00df 12"),
        QStringLiteral("/") + QString(3000, u'x') };
    const QByteArray bytes = ZHandedFiles::Encode(paths);
    for (const qsizetype step : { qsizetype(1), qsizetype(7), bytes.size() }) {
        ZHandedFiles list;
        EXPECT_EQ(ReadInPieces(list, bytes, step), ZHandedFiles::Status::kComplete) << step;
        EXPECT_EQ(list.Files(), paths) << step;
    }
}

TEST(HandedFilesTest, ListOutOfBoundsIsInvalid)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    const Case cases[] = {
        { "no list", "go-away\n" },
        { "no files", "open-files 0\n" },
        { "too many files", "open-files 1025\n" },
        { "a count that is no number", "open-files 1x\n" },
        { "an endless first line", "open-files " + QByteArray(100, '1') },
        { "a relative path", "open-files 1\n5\nMap01" },
        { "a path with a NUL", QByteArray("open-files 1\n4\n/a\0b", 19) },
        { "a path too long", "open-files 1\n4097\n/" },
        { "a length that is no number", "open-files 1\n-4\n/abc" },
    };
    for (const Case& c : cases) {
        ZHandedFiles list;
        EXPECT_EQ(ReadInPieces(list, c.bytes, 1), ZHandedFiles::Status::kInvalid) << c.name;
    }
}

namespace {
class HandOffTest : public OpenFilesFixture { };
} // namespace

// The running copy opens the files a later copy hands it as if it had been
// started with them, and the later copy ends as soon as they are taken.
TEST_F(HandOffTest, RunningCopyOpensTheFilesOfALaterCopy)
{
    const QStringList files { Example("Deploy01"), Example("Scenario01"), Example("Map01") };
    const Outcome started = Started(files);
    Restart();
    LaterCopy later(InstanceFolder(), ZSingleInstance::kAnswerWait, files);
    EXPECT_FALSE(later.Claimed());
    EXPECT_LT(later.Ms(), 3000) << "the later copy waited for the files to be opened";
    EXPECT_TRUE(QTest::qWaitFor([&] { return Doc().m_strScenarioName == "Village and Bridges"; }, kWaitLimitMs));
    EXPECT_TRUE(Now() == started);
}

// What a copy without lists sends and expects: the request alone brings the
// running copy forward, which answers at once; the socket stays usable.
TEST(HandOffProtocolTest, RequestWithoutAListOnlyComesForward)
{
    QTemporaryDir dir;
    ZSingleInstance first(dir.filePath(QStringLiteral("instance")));
    ASSERT_TRUE(first.Claim());
    QSignalSpy forward(&first, &ZSingleInstance::comeForwardRequested);
    QSignalSpy open(&first, &ZSingleInstance::openFilesRequested);

    QLocalSocket socket;
    socket.connectToServer(first.SocketPath());
    ASSERT_TRUE(socket.waitForConnected(kWaitLimitMs));
    socket.write("come-forward\n");
    socket.flush();
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.canReadLine(); }, kWaitLimitMs));
    EXPECT_EQ(socket.readLine(), "came-forward\n");
    EXPECT_EQ(forward.size(), 1);
    EXPECT_EQ(open.size(), 0);

    // A list on its own, without the request, is no request.
    QLocalSocket other;
    other.connectToServer(first.SocketPath());
    ASSERT_TRUE(other.waitForConnected(kWaitLimitMs));
    other.write(ZHandedFiles::Encode({ QStringLiteral("/tmp/Map01") }));
    other.flush();
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.state() == QLocalSocket::UnconnectedState; }, kWaitLimitMs));
    EXPECT_EQ(forward.size(), 1);
    EXPECT_EQ(open.size(), 0);
}

namespace {
// Connects to socketPath as uid, sends bytes, and tells whether the running
// copy answered: a child process, as only root can be another user.
bool CallerAsUserIsAnswered(uid_t uid, const QString& socketPath, const QByteArray& bytes)
{
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray path = QFile::encodeName(socketPath);
    std::memcpy(
        address.sun_path, path.constData(), std::min(sizeof(address.sun_path) - 1, std::size_t(path.size())));
    const pid_t child = ::fork();
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        if ((uid != ::geteuid() && (::setgid(uid) != 0 || ::setuid(uid) != 0)))
            ::_exit(2);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (socket < 0
            || ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0)
            ::_exit(3);
        if (::write(socket, bytes.constData(), std::size_t(bytes.size())) != bytes.size())
            ::_exit(4);
        char answer[13] = {};
        pollfd input { socket, POLLIN, 0 };
        const bool answered = ::poll(&input, 1, kWaitLimitMs) > 0 && ::read(socket, answer, sizeof(answer)) == 13
            && std::memcmp(answer, "came-forward\n", 13) == 0;
        ::_exit(answered ? 0 : 1);
    }
    int status = -1;
    // The running copy answers from this thread's event loop.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ::waitpid(child, &status, WNOHANG) == child; }, kWaitLimitMs));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) <= 1) << "the caller could not connect: " << status;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
} // namespace

// The list names files to open: a caller of another user's is not heard
// even where the folder and the socket would let it connect.
TEST(HandOffProtocolTest, CallerOfAnotherUserIsNotHeard)
{
    if (::getuid() != 0)
        GTEST_SKIP() << "only root can run a process as another user";
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("instance"));
    ZSingleInstance first(folder);
    ASSERT_TRUE(first.Claim());
    QSignalSpy forward(&first, &ZSingleInstance::comeForwardRequested);
    QSignalSpy open(&first, &ZSingleInstance::openFilesRequested);
    for (const QString& path : { dir.path(), folder })
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(first.SocketPath()).constData(), 0666), 0);
    const QByteArray request = "come-forward\n" + ZHandedFiles::Encode({ QStringLiteral("/tmp/Map01") });

    EXPECT_FALSE(CallerAsUserIsAnswered(65534, first.SocketPath(), request));
    EXPECT_EQ(forward.size(), 0);
    EXPECT_EQ(open.size(), 0);

    // The same caller as this user is heard.
    EXPECT_TRUE(CallerAsUserIsAnswered(::geteuid(), first.SocketPath(), request));
    EXPECT_TRUE(QTest::qWaitFor([&] { return open.size() == 1; }, kWaitLimitMs));
    EXPECT_EQ(forward.size(), 1);
}

// A list far larger than a socket's buffer reaches the running copy whole:
// the later copy stays until it is taken.
TEST(HandOffProtocolTest, LongListArrivesWhole)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("instance"));
    ZSingleInstance first(folder);
    ASSERT_TRUE(first.Claim());
    QSignalSpy open(&first, &ZSingleInstance::openFilesRequested);
    QStringList files;
    for (int i = 0; i < ZHandedFiles::kMaxFiles; ++i)
        files << QStringLiteral("/%1/Map%2").arg(QString(2000, u'd')).arg(i);

    LaterCopy later(folder, ZSingleInstance::kAnswerWait, files);
    EXPECT_FALSE(later.Claimed());
    ASSERT_TRUE(QTest::qWaitFor([&] { return open.size() == 1; }, kWaitLimitMs));
    EXPECT_EQ(open.at(0).at(0).toStringList(), files);
}

// A running copy that knows no lists answers the request alone and closes:
// a later copy with files ends at once, without waiting out its deadline.
TEST(HandOffProtocolTest, LaterCopyEndsWhenTheRunningCopyOnlyComesForward)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("instance"));
    ASSERT_TRUE(QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QLockFile holder(folder + QStringLiteral("/MarrowfenClass.lock"));
    ASSERT_TRUE(holder.tryLock(0));
    QLocalServer old;
    ASSERT_TRUE(old.listen(folder + QStringLiteral("/MarrowfenClass")));
    QObject::connect(&old, &QLocalServer::newConnection, [&old] {
        QLocalSocket* caller = old.nextPendingConnection();
        QObject::connect(caller, &QLocalSocket::readyRead, [caller] {
            if (caller->canReadLine() && caller->readLine() == "come-forward\n") {
                caller->write("came-forward\n");
                caller->disconnectFromServer();
            }
        });
    });

    LaterCopy later(folder, 4000ms, { QStringLiteral("/tmp/Map01") });
    EXPECT_FALSE(later.Claimed());
    EXPECT_LT(later.Ms(), 2000);
}
