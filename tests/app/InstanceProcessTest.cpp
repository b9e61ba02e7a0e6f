// The single-instance rule between real copies of the editor, each started
// offscreen with the test's own runtime and configuration folders.
#include "StaleSocket.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <memory>

namespace {
class InstanceProcessTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtimeDir.isValid());
        ASSERT_TRUE(m_configDir.isValid());
    }
    void TearDown() override
    {
        for (auto& process : m_processes) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(5000)) {
                    process->kill();
                    process->waitForFinished(5000);
                }
            }
        }
    }

    /// Starts a copy; with waitForStart false the caller waits (so that
    /// several copies can start at the same moment).
    QProcess& StartEditor(bool waitForStart = true)
    {
        auto process = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configDir.path());
        process->setProcessEnvironment(env);
        process->start(QStringLiteral(ZOVRANE_EDITOR), QStringList());
        if (waitForStart) {
            EXPECT_TRUE(process->waitForStarted(5000));
        }
        m_processes.push_back(std::move(process));
        return *m_processes.back();
    }

    QString SocketPath() const
    {
        return m_runtimeDir.filePath(QStringLiteral("MarrowfenClass-%1").arg(::getuid()));
    }

    bool WaitUntilListening(const QProcess& editor)
    {
        return QTest::qWaitFor(
            [&] {
                if (editor.state() != QProcess::Running)
                    return true;
                QLocalSocket socket;
                socket.connectToServer(SocketPath());
                return socket.waitForConnected(200);
            },
            10000) &&
               editor.state() == QProcess::Running;
    }

    QTemporaryDir m_runtimeDir;
    QTemporaryDir m_configDir;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};
} // namespace

TEST_F(InstanceProcessTest, SecondCopyEndsQuietlyAndTheFirstKeepsRunning)
{
    QProcess& first = StartEditor();
    ASSERT_TRUE(WaitUntilListening(first));

    QProcess& second = StartEditor();
    ASSERT_TRUE(second.waitForFinished(10000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().isEmpty());
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());

    QTest::qWait(300);
    EXPECT_EQ(first.state(), QProcess::Running);
}

TEST_F(InstanceProcessTest, StaleSocketOfACrashedCopyDoesNotBlock)
{
    ASSERT_TRUE(MakeStaleSocket(SocketPath()));
    QProcess& editor = StartEditor();
    EXPECT_TRUE(WaitUntilListening(editor));
}

TEST_F(InstanceProcessTest, CopiesStartedAtOnceLeaveOneRunning)
{
    constexpr int kCopies = 4;
    std::vector<QProcess*> copies;
    for (int i = 0; i < kCopies; ++i)
        copies.push_back(&StartEditor(false));
    for (QProcess* copy : copies)
        ASSERT_TRUE(copy->waitForStarted(5000));
    auto running = [&] {
        return std::count_if(copies.begin(), copies.end(),
                             [](const QProcess* p) { return p->state() == QProcess::Running; });
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return running() <= 1; }, 15000));
    QTest::qWait(500);
    EXPECT_EQ(running(), 1);
    for (const QProcess* copy : copies) {
        if (copy->state() == QProcess::NotRunning) {
            EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(copy->exitCode(), 0);
        }
    }
}
