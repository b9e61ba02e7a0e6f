// The started editor on a desktop (Xvfb and openbox, run-on-desktop): work
// typed into a running copy over the files handed to it is in its recovery
// file; after the copy is killed, the next start asks, Restore brings the
// work back, and SAVE writes the bytes the same work writes in an editor
// that never crashed; the saved editor then closes without a question.
#include "AppFixture.h"
#include "EditorCopies.h"
#include "FileText.h"

#include "recovery/core/ZRecoveryFile.h"
#include "recovery/core/ZRecoveryRecord.h"
#include "recovery/qt/ZRecoveryFolder.h"
#include "scenario/qt/ZScenarioForm.h"

#include <QAbstractButton>
#include <QDir>
#include <QLineEdit>
#include <QProcess>

#include <signal.h>

namespace {
const QStringList kExampleFiles = {QStringLiteral(ZOVRANE_EXAMPLES "/Map01"),
                                   QStringLiteral(ZOVRANE_EXAMPLES "/Scenario01"),
                                   QStringLiteral(ZOVRANE_EXAMPLES "/Deploy01")};

// Runs one of the X tools; its output, or nothing when it failed.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kWaitLimitMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void Xdotool(const QString& commands)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), commands.split(QLatin1Char(' ')));
    ASSERT_TRUE(process.waitForFinished(kWaitLimitMs) && process.exitCode() == 0)
        << "xdotool " << commands.toStdString() << ": " << process.readAllStandardError().toStdString();
}

// The visible windows of a process, as the X server lists them.
QStringList WindowsOf(const QProcess& copy)
{
    return RunTool(QStringLiteral("xdotool"),
                   {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                    QString::number(copy.processId())})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The window of a copy's that is not its main window: the one a modal
// box or dialog opened.
QString WaitForSecondWindow(const QProcess& copy, const QString& mainWindow)
{
    QString second;
    (void)QTest::qWaitFor(
        [&] {
            for (const QString& id : WindowsOf(copy))
                if (id != mainWindow)
                    second = id;
            return !second.isEmpty();
        },
        kWaitLimitMs);
    return second;
}

class RecoveryProcessTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through tests/support/run-on-desktop";
        m_editors.m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }

    QString RecoveryFolder() const { return m_editors.m_stateDir.path() + QStringLiteral("/zovrane"); }

    // The records in the copies' folder that read whole.
    std::vector<ZRecoveryRecord> Records() const
    {
        std::vector<ZRecoveryRecord> records;
        for (const QString& path : ZRecoveryFolder::Files(RecoveryFolder())) {
            const auto file = ZRecoveryFile::Read(QFile::encodeName(path).toStdString(), ZRecoveryFormat::kMaxRecordBytes);
            if (auto record = ZRecoveryFormat::Read(file.bytes))
                records.push_back(std::move(*record));
        }
        return records;
    }

    QProcess& StartCopy()
    {
        QProcess& copy = *m_editors.Launch();
        EXPECT_TRUE(m_editors.WaitUntilServing(copy));
        return copy;
    }

    EditorCopies m_editors;
};

TEST_F(RecoveryProcessTest, WorkKilledWithItsEditorIsRestoredAndSavesTheSameBytes)
{
    // The same work in an editor of this process's, on the same screen and
    // under the same window manager: what SAVE writes, and where the
    // scenario form's SAVE button lies on the screen.
    ASSERT_TRUE(Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame(), kWaitLimitMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Frame().windowHandle()->frameMargins().isNull(); }, kWaitLimitMs));
    m_app->OpenFiles(kExampleFiles);
    auto* save = Frame().ScenarioForm().findChild<QAbstractButton*>(QStringLiteral("saveButton"));
    auto* name = Frame().ScenarioForm().findChild<QLineEdit*>(QStringLiteral("nameEdit"));
    ASSERT_NE(save, nullptr);
    ASSERT_NE(name, nullptr);
    const QPoint saveOnScreen = save->mapToGlobal(save->rect().center());
    const QPoint nameOnScreen = name->mapToGlobal(name->rect().center());
    // The edit the started copy is given from the keyboard: an X after the name.
    name->setFocus();
    QTest::keyClick(name, Qt::Key_End);
    QTest::keyClicks(name, QStringLiteral("X"));
    ASSERT_EQ(name->text(), QStringLiteral("Village and BridgesX"));
    const QString expectedPath = m_runtimeDir.filePath(QStringLiteral("expected"));
    m_prompter.AnswerSave(QFile::encodeName(expectedPath).toStdString());
    save->click();
    const std::string expected = ReadWholeFile(QFile::encodeName(expectedPath).toStdString());
    ASSERT_FALSE(expected.empty());
    m_app.reset();

    // The work handed to a running copy, which keeps it in its recovery file.
    QProcess& first = StartCopy();
    QProcess& hand = *m_editors.Launch(kExampleFiles);
    ASSERT_TRUE(hand.waitForFinished(kWaitLimitMs));
    // Files opened as they are leave nothing to recover; the typed X does.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const QStringList windows = WindowsOf(first);
            return !windows.isEmpty()
                   && RunTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), windows.first()})
                          .startsWith(QStringLiteral("Scenario01"));
        },
        kWaitLimitMs))
        << "the handed files never opened";
    ASSERT_NO_FATAL_FAILURE(Xdotool(QStringLiteral("windowactivate --sync %1 mousemove --sync %2 %3 click 1 key End key X")
                                        .arg(WindowsOf(first).first())
                                        .arg(nameOnScreen.x())
                                        .arg(nameOnScreen.y())));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto records = Records();
            return records.size() == 1 && records[0].doc->m_strMapName == "Map01"
                   && records[0].doc->m_strNameText == "Village and BridgesX"
                   && records[0].doc->m_deploySlots[0][0].unitType.View().starts_with("RIFLE");
        },
        kWaitLimitMs))
        << "the recovery file never held the work";
    EditorCopies::Signal(first, SIGKILL);
    ASSERT_TRUE(first.waitForFinished(kWaitLimitMs));

    // The next start asks; Restore (the default button) brings it back.
    QProcess& second = StartCopy();
    QString mainWindow;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !WindowsOf(second).isEmpty(); }, kWaitLimitMs));
    mainWindow = WindowsOf(second).first();
    const QString box = WaitForSecondWindow(second, mainWindow);
    ASSERT_FALSE(box.isEmpty()) << "no question";
    EXPECT_EQ(WindowsOf(second).size(), 2);
    ASSERT_NO_FATAL_FAILURE(Xdotool(QStringLiteral("windowactivate --sync %1 key Return").arg(box)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowsOf(second).size() == 1; }, kWaitLimitMs));
    // The old file went; the restored work is in the new copy's own.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto records = Records();
            return ZRecoveryFolder::Files(RecoveryFolder()).size() == 1 && records.size() == 1
                   && records[0].doc->m_strScenarioName == "Village and Bridges";
        },
        kWaitLimitMs));

    // SAVE, and the save dialog given a name of the test's.
    const QString savedPath = m_runtimeDir.filePath(QStringLiteral("saved"));
    ASSERT_NO_FATAL_FAILURE(Xdotool(QStringLiteral("windowactivate --sync %1 mousemove --sync %2 %3 click 1")
                                        .arg(WindowsOf(second).first())
                                        .arg(saveOnScreen.x())
                                        .arg(saveOnScreen.y())));
    const QString dialog = WaitForSecondWindow(second, WindowsOf(second).first());
    ASSERT_FALSE(dialog.isEmpty()) << "SAVE opened no dialog";
    ASSERT_NO_FATAL_FAILURE(Xdotool(QStringLiteral("windowactivate --sync %1 key ctrl+a").arg(dialog)));
    ASSERT_NO_FATAL_FAILURE(Xdotool(QStringLiteral("type --delay 5 %1").arg(savedPath)));
    ASSERT_NO_FATAL_FAILURE(Xdotool(QStringLiteral("key Return")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowsOf(second).size() == 1 && QFile::exists(savedPath); },
                                kWaitLimitMs));
    EXPECT_EQ(ReadWholeFile(QFile::encodeName(savedPath).toStdString()), expected);

    // Closing the window is a clean end: no recovery file stays.
    ASSERT_NO_FATAL_FAILURE(Xdotool(QStringLiteral("windowactivate --sync %1 key alt+F4").arg(WindowsOf(second).first())));
    ASSERT_TRUE(second.waitForFinished(kWaitLimitMs));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(ZRecoveryFolder::Files(RecoveryFolder()).isEmpty());
}
} // namespace
