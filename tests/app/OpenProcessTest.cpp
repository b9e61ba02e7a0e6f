// A real later copy of the editor, started from another working folder with
// relative file names on its command line, hands them to the running copy
// (this test's own), which opens them as if started with them; the later
// copy ends quietly once they are taken.
#include "OpenFilesFixture.h"

#include "app/ZSingleInstance.h"

#include <QProcess>

#include <unistd.h>

namespace {
class OpenProcessTest : public OpenFilesFixture { };
} // namespace

TEST_F(OpenProcessTest, LaterCopyHandsItsCommandLineFilesToTheRunningCopy)
{
    const Outcome started = Started({ Example("Map01"), Example("Scenario01"), Example("Deploy01") });

    // The running copy listens where a copy with this runtime folder looks.
    m_app.reset();
    m_prompter.m_messages.clear();
    const QString folder = m_runtimeDir.filePath(QStringLiteral("zovrane-%1").arg(::geteuid()));
    m_app = std::make_unique<CZovraneApp>(m_prompter, folder);
    ASSERT_TRUE(m_app->InitInstance());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configDir.path());
    QProcess later;
    later.setProcessEnvironment(env);
    later.setWorkingDirectory(QStringLiteral(ZOVRANE_EXAMPLES));
    later.start(QStringLiteral(ZOVRANE_EDITOR),
        { QStringLiteral("Deploy01"), QStringLiteral("--"), QStringLiteral("Scenario01"),
            QStringLiteral("Map01") });
    ASSERT_TRUE(later.waitForStarted(5000));
    // This copy's event loop must run to answer it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.state() == QProcess::NotRunning; }, 20000));
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0);
    EXPECT_EQ(later.readAllStandardError(), QByteArray());

    EXPECT_TRUE(QTest::qWaitFor([&] { return Doc().m_strScenarioName == "Village and Bridges"; }, 5000));
    EXPECT_TRUE(Now() == started);
}
