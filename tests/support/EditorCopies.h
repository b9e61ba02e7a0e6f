#pragma once

#include "EventWaits.h"

#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

/// Real copies of the editor (ZOVRANE_EDITOR), each offscreen with the
/// test's own runtime, temporary, configuration and state folders, so that
/// the single-instance lock and socket, the profile and the recovery files
/// are the test's alone.
/// Copies still running at the end are killed.
class EditorCopies {
public:
    EditorCopies()
    {
        EXPECT_TRUE(m_runtimeDir.isValid() && m_tempDir.isValid() && m_configDir.isValid() && m_stateDir.isValid());
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        m_env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtimeDir.path());
        m_env.insert(QStringLiteral("TMPDIR"), m_tempDir.path());
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_configDir.path());
        m_env.insert(QStringLiteral("XDG_STATE_HOME"), m_stateDir.path());
    }
    ~EditorCopies()
    {
        for (auto& copy : m_copies) {
            if (copy->state() != QProcess::NotRunning) {
                copy->kill();
                copy->waitForFinished(5000);
            }
        }
    }

    /// Starts a copy with arguments without waiting for it, so several
    /// start at once.
    QProcess* Launch(const QStringList& arguments = {})
    {
        auto copy = std::make_unique<QProcess>();
        copy->setProcessEnvironment(m_env);
        if (m_childSetup)
            copy->setChildProcessModifier(m_childSetup);
        copy->start(QStringLiteral(ZOVRANE_EDITOR), arguments);
        m_copies.push_back(std::move(copy));
        return m_copies.back().get();
    }

    /// The socket the copies listen on: "zovrane-<uid>/MarrowfenClass" in
    /// the runtime folder, or in the temporary one without XDG_RUNTIME_DIR.
    QString SocketPath() const
    {
        const QString base = m_env.contains(QStringLiteral("XDG_RUNTIME_DIR")) ? m_runtimeDir.path() : m_tempDir.path();
        return base + QStringLiteral("/zovrane-%1/MarrowfenClass").arg(m_uid);
    }

    /// Asks the copy listening at the socket to come forward, as a later
    /// copy does; true when it answers, which it does only from its event
    /// loop, once its window is up.
    bool Answers(int timeoutMs = 1000) const
    {
        QLocalSocket socket;
        socket.connectToServer(SocketPath());
        if (!socket.waitForConnected(timeoutMs))
            return false;
        socket.write("come-forward\n");
        socket.flush();
        while (!socket.canReadLine())
            if (!socket.waitForReadyRead(timeoutMs))
                return false;
        return socket.readLine() == "came-forward\n";
    }

    /// Waits until the copy serves its event loop; false if it ended first.
    bool WaitUntilServing(QProcess& copy, int timeoutMs = kWaitLimitMs) const
    {
        return copy.waitForStarted(timeoutMs) &&
               QTest::qWaitFor([&] { return copy.state() != QProcess::Running || Answers(200); }, timeoutMs) &&
               copy.state() == QProcess::Running;
    }

    static long Running(const std::vector<QProcess*>& copies)
    {
        return std::count_if(copies.begin(), copies.end(),
                             [](const QProcess* copy) { return copy->state() == QProcess::Running; });
    }

    static void Signal(const QProcess& copy, int signal) { ::kill(static_cast<pid_t>(copy.processId()), signal); }

    QProcessEnvironment m_env;
    /// Run in each copy's process before the editor starts (e.g. to drop to
    /// another user, m_uid).
    std::function<void()> m_childSetup;
    uid_t m_uid = ::geteuid();
    QTemporaryDir m_runtimeDir;
    QTemporaryDir m_tempDir;
    QTemporaryDir m_configDir;
    QTemporaryDir m_stateDir;

private:
    std::vector<std::unique_ptr<QProcess>> m_copies;
};
