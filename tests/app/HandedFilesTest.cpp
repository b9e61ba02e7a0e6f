// A later copy hands its files to the running copy after the request to
// come forward: the list carries any path byte for byte, however it
// arrives; a list out of bounds is dropped; a request without a list still
// only brings the running copy forward.
#include "LaterCopy.h"
#include "OpenFilesFixture.h"
#include "app/ZHandedFiles.h"
#include "app/ZSingleInstance.h"

#include <QBuffer>
#include <QLocalSocket>
#include <QSignalSpy>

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
    EXPECT_TRUE(QTest::qWaitFor([&] { return Doc().m_strScenarioName == "Village and Bridges"; }, 5000));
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
    ASSERT_TRUE(socket.waitForConnected(1000));
    socket.write("come-forward\n");
    socket.flush();
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.canReadLine(); }, 3000));
    EXPECT_EQ(socket.readLine(), "came-forward\n");
    EXPECT_EQ(forward.size(), 1);
    EXPECT_EQ(open.size(), 0);

    // A list on its own, without the request, is no request.
    QLocalSocket other;
    other.connectToServer(first.SocketPath());
    ASSERT_TRUE(other.waitForConnected(1000));
    other.write(ZHandedFiles::Encode({ QStringLiteral("/tmp/Map01") }));
    other.flush();
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.state() == QLocalSocket::UnconnectedState; }, 3000));
    EXPECT_EQ(forward.size(), 1);
    EXPECT_EQ(open.size(), 0);
}
