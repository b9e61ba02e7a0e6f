// The single-instance rule under a race: many real copies of the editor
// started at the same moment, with no first copy, with one that crashed, or
// with one that is alive but does not serve its event loop (stopped). Never
// two windows: a copy starts only where no copy runs or the one that ran is
// gone.
#include "EditorCopies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {
enum class First {
    None,              // the copies race each other
    Crashed,           // killed, its lock and socket left behind
    Stopped,           // alive, not answering
    StoppedQueueFull,  // alive, not answering, and its queue of callers full
    StoppedThenKilled, // alive, not answering, then gone while the copies wait
    LockIsAFolder,     // none, and a folder left where the lock goes
};

struct RaceCase {
    const char* name;
    First first;
    int copies;
};

void PrintTo(const RaceCase& c, std::ostream* out) { *out << c.name; }

// Connections that nobody accepts fill the listener's queue until the
// system refuses more; they stay open as long as the returned descriptors.
std::vector<int> FillQueue(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), std::min<std::size_t>(name.size(), sizeof(address.sun_path) - 1));
    std::vector<int> held;
    for (int i = 0; i < 1000; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(fd);
            break;
        }
        held.push_back(fd);
    }
    return held;
}

class InstanceRaceTest : public ::testing::TestWithParam<RaceCase> {
protected:
    EditorCopies m_editors;
};
} // namespace

TEST_P(InstanceRaceTest, NeverTwoWindows)
{
    const RaceCase& c = GetParam();
    QProcess* first = nullptr;
    std::vector<int> queue;
    if (c.first == First::LockIsAFolder) {
        const QString folder = QFileInfo(m_editors.SocketPath()).path();
        ASSERT_TRUE(QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        ASSERT_TRUE(QDir().mkdir(folder + QStringLiteral("/MarrowfenClass.lock")));
    } else if (c.first != First::None) {
        first = m_editors.Launch();
        ASSERT_TRUE(m_editors.WaitUntilServing(*first));
        if (c.first == First::Crashed) {
            first->kill();
            ASSERT_TRUE(first->waitForFinished(5000));
            ASSERT_TRUE(QFile::exists(m_editors.SocketPath())) << "the crash left no socket behind";
        } else {
            EditorCopies::Signal(*first, SIGSTOP);
        }
        if (c.first == First::StoppedQueueFull) {
            queue = FillQueue(m_editors.SocketPath());
            ASSERT_FALSE(queue.empty());
        }
    }

    std::vector<QProcess*> copies;
    for (int i = 0; i < c.copies; ++i)
        copies.push_back(m_editors.Launch());
    for (QProcess* copy : copies)
        ASSERT_TRUE(copy->waitForStarted(10000));
    if (c.first == First::StoppedThenKilled) {
        QTest::qWait(1000);
        first->kill();
        ASSERT_TRUE(first->waitForFinished(5000));
    }

    // A copy runs only where the first is gone (or never was).
    const bool firstGone = c.first == First::None || c.first == First::Crashed || c.first == First::StoppedThenKilled ||
                           c.first == First::LockIsAFolder;
    const long expected = firstGone ? 1 : 0;
    EXPECT_TRUE(QTest::qWaitFor([&] { return EditorCopies::Running(copies) <= expected; }, 30000));
    QTest::qWait(1000); // settle: a late second survivor would show now
    EXPECT_EQ(EditorCopies::Running(copies), expected);
    for (QProcess* copy : copies) {
        if (copy->state() != QProcess::NotRunning)
            continue;
        EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy->exitCode(), 0) << copy->readAllStandardError().toStdString();
    }

    if (!firstGone) {
        // Continued, the first copy still runs, its socket in place, and
        // answers as before.
        EditorCopies::Signal(*first, SIGCONT);
        for (const int fd : queue)
            ::close(fd);
        EXPECT_TRUE(m_editors.WaitUntilServing(*first));
    } else {
        const auto survivor = std::find_if(copies.begin(), copies.end(),
                                           [](const QProcess* copy) { return copy->state() == QProcess::Running; });
        ASSERT_NE(survivor, copies.end());
        EXPECT_TRUE(m_editors.WaitUntilServing(**survivor));
    }
}

INSTANTIATE_TEST_SUITE_P(Starts, InstanceRaceTest,
                         ::testing::Values(RaceCase{"TenTogether", First::None, 10},
                                           RaceCase{"TenAfterACrash", First::Crashed, 10},
                                           RaceCase{"ThirtyBesideAStoppedCopy", First::Stopped, 30},
                                           RaceCase{"ThirtyBesideAStoppedCopyWithAFullQueue", First::StoppedQueueFull, 30},
                                           RaceCase{"ThirtyWhileAStoppedCopyIsKilled", First::StoppedThenKilled, 30},
                                           RaceCase{"TenTogetherOverAFolderAtTheLock", First::LockIsAFolder, 10}),
                         [](const ::testing::TestParamInfo<RaceCase>& info) { return std::string(info.param.name); });
