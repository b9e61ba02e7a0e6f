#pragma once

#include "EventWaits.h"
#include "ScriptedPrompter.h"
#include "app/MainFrm.h"
#include "app/print/ZPrintCommandsImpl.h"
#include "app/Zovrane.h"
#include "doc/ZovraneDoc.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

/// One started editor per test, with its own configuration folder (so the
/// profile file is the test's own), its own state folder (so are the
/// recovery files) and its own single-instance folder.
class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_configDir.isValid());
        ASSERT_TRUE(m_runtimeDir.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_configDir.path()));
        qputenv("XDG_STATE_HOME", QFile::encodeName(m_runtimeDir.filePath(QStringLiteral("state"))));
    }
    void TearDown() override { m_app.reset(); }

    /// Starts the editor with files to open, as on its command line.
    bool Start(const QStringList& files = {})
    {
        m_app = std::make_unique<CZovraneApp>(m_prompter, InstanceFolder());
        const bool started = m_app->InitInstance(files);
        // The printing commands linked in, instead of the module that the
        // editor loads from beside its executable.
        if (m_app->MainFrame())
            Frame().Printing().m_makePrintCommands = [](QString*) -> std::unique_ptr<ZPrintCommands> {
                return std::make_unique<ZPrintCommandsImpl>();
            };
        return started;
    }
    /// Starts the editor and makes its window the active one, so that keys
    /// reach it.
    void StartActive()
    {
        ASSERT_TRUE(Start());
        Frame().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame(), kWaitLimitMs));
    }
    QString InstanceFolder() const { return m_runtimeDir.filePath(QStringLiteral("instance")); }
    CMainFrame& Frame() const { return *m_app->MainFrame(); }
    CZovraneDoc& Doc() const { return m_app->Document(); }

    QTemporaryDir m_configDir;
    QTemporaryDir m_runtimeDir;
    ScriptedPrompter m_prompter;
    std::unique_ptr<CZovraneApp> m_app;
};

/// Watches for modal dialogs while a command runs, records each one it sees
/// and closes it (or hands it to a handler), so no test hangs in a modal loop.
/// A handler step that opens another modal loop must be queued.
class ModalWatcher {
public:
    explicit ModalWatcher(std::function<void(QWidget*)> handler = {}) : m_handler(std::move(handler))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || modal == m_pLast)
                return;
            m_pLast = modal;
            m_seen.append(QString::fromLatin1(modal->metaObject()->className()));
            if (m_handler)
                m_handler(modal);
            else if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            else
                modal->close();
        });
        m_timer.start(10);
    }
    /// Class names of the modal widgets seen, in order.
    const QStringList& Seen() const { return m_seen; }

private:
    std::function<void(QWidget*)> m_handler;
    QStringList m_seen;
    QPointer<QWidget> m_pLast;
    QTimer m_timer;
};
