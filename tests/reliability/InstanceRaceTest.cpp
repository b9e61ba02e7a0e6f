// The single-instance rule under a race: ten real copies of the editor
// started at the same moment, each offscreen with the test's own runtime,
// temporary and configuration folders, so the socket and the lock are the
// test's alone.
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
class InstanceRaceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtimeDir.isValid());
        ASSERT_TRUE(m_tempDir.isValid());
        ASSERT_TRUE(m_configDir.isValid());
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
        m_env.insert(QStringLiteral("TMPDIR"), m_tempDir.path());
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configDir.path());
    }
    void TearDown() override
    {
        for (auto& copy : m_copies) {
            if (copy->state() != QProcess::NotRunning) {
                copy->kill();
                copy->waitForFinished(5000);
            }
        }
    }

    QProcess* Launch()
    {
        auto copy = std::make_unique<QProcess>();
        copy->setProcessEnvironment(m_env);
        copy->setProcessChannelMode(QProcess::MergedChannels);
        copy->start(QStringLiteral(ZOVRANE_EDITOR), QStringList());
        m_copies.push_back(std::move(copy));
        return m_copies.back().get();
    }

    long Running(const std::vector<QProcess*>& copies) const
    {
        return std::count_if(copies.begin(), copies.end(),
                             [](const QProcess* copy) { return copy->state() == QProcess::Running; });
    }

    QTemporaryDir m_runtimeDir;
    QTemporaryDir m_tempDir;
    QTemporaryDir m_configDir;
    QProcessEnvironment m_env;
    std::vector<std::unique_ptr<QProcess>> m_copies;
};
} // namespace

TEST_F(InstanceRaceTest, TenCopiesStartedTogetherLeaveOne)
{
    constexpr int kCopies = 10;
    std::vector<QProcess*> copies;
    for (int i = 0; i < kCopies; ++i)
        copies.push_back(Launch());
    for (QProcess* copy : copies)
        ASSERT_TRUE(copy->waitForStarted(10000));

    EXPECT_TRUE(QTest::qWaitFor([&] { return Running(copies) <= 1; }, 60000));
    QTest::qWait(1000); // settle: a late second survivor would show now
    ASSERT_EQ(Running(copies), 1);
    for (QProcess* copy : copies) {
        if (copy->state() != QProcess::NotRunning)
            continue;
        EXPECT_EQ(copy->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(copy->exitCode(), 0) << copy->readAll().toStdString();
    }
    const QString socket = m_runtimeDir.filePath(QStringLiteral("MarrowfenClass-%1").arg(::getuid()));
    EXPECT_TRUE(QFileInfo::exists(socket)) << "the socket lives in the test's own runtime folder";

    // The survivor killed: its socket stays behind, and the next copy
    // still starts and keeps running.
    QProcess* survivor = *std::find_if(copies.begin(), copies.end(),
                                       [](const QProcess* copy) { return copy->state() == QProcess::Running; });
    survivor->kill();
    ASSERT_TRUE(survivor->waitForFinished(10000));
    QProcess* next = Launch();
    ASSERT_TRUE(next->waitForStarted(10000));
    QTest::qWait(1500);
    EXPECT_EQ(next->state(), QProcess::Running) << next->readAll().toStdString();
}
