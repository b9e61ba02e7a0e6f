// The window manager's close (Alt+F4, which openbox binds to closing the
// active window, as its close box does) asks before unsaved work is lost:
// Cancel keeps the window and the edits, Save writes the file and closes,
// and after a save no exit asks anything. Run through
// tests/support/run-on-desktop.
#include "AppFixture.h"
#include "QtFileText.h"

#include "app/ZQtPrompter.h"
#include "scenario/qt/ZScenarioForm.h"
#include "ui/qt/ZDocument.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QWindow>

namespace {
// Alt+F4 as the keyboard gives it, to the window that has the focus.
void CloseByTheWindowManager()
{
    // The key goes to the X server and not to a widget, so it reaches whichever window has the
    // focus. Callers activate the frame first, and since a finished xdotool only means the key was
    // sent, they then wait for its effect.
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("alt+F4")});
    // A failed ASSERT leaves only this helper; the calling test is marked failed but runs on to
    // its own wait.
    ASSERT_TRUE(xdotool.waitForFinished(kWaitLimitMs));
    ASSERT_EQ(xdotool.exitCode(), 0) << xdotool.readAllStandardError().toStdString();
}
} // namespace

// Each test gets its own copy of the example scenario in a temporary folder, so a save can really
// write a file and leave the example as it was. The editor is not started here, because one test
// runs it with scripted answers and the other with the real question box.
class DesktopUnsavedCloseTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through tests/support/run-on-desktop";
        ASSERT_TRUE(m_dir.isValid());
        m_scenario = m_dir.filePath(QStringLiteral("Scenario01"));
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZOVRANE_EXAMPLES "/Scenario01"), m_scenario));
    }

    /// The frame shown, active and framed by the window manager.
    static void Activate(CMainFrame& frame)
    {
        frame.show();
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame, kWaitLimitMs));
        // An active window may not have its frame yet. Margins that are not null show that the
        // window manager has taken the window over, which the Alt+F4 that follows depends on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.windowHandle()->frameMargins().isNull(); }, kWaitLimitMs))
            << "no window manager framed the window";
    }
    static QLineEdit* NameEdit(CMainFrame& frame)
    {
        return frame.ScenarioForm().findChild<QLineEdit*>(QStringLiteral("nameEdit"));
    }

    QTemporaryDir m_dir;
    QString m_scenario;
};

TEST_F(DesktopUnsavedCloseTest, CloseAsksCancelKeepsSaveWritesAndASavedEditorClosesAtOnce)
{
    ASSERT_TRUE(Start());
    m_app->OpenFiles({m_scenario});
    Activate(Frame());
    // These keys go straight to the widget, not through the X server. They add to the loaded name,
    // "Village and Bridges", and so make the unsaved edit that the close has to ask about.
    QTest::keyClicks(NameEdit(Frame()), QStringLiteral(" at Dusk"));
    // What a save should write is taken now, after the edit and before any close, and what the
    // file holds is kept beside it: Cancel must leave the second, Save must produce the first.
    const std::optional<std::string> edited = Frame().Document().SavedFiles().SaveBytes(ZSavedFiles::kScenarioFile);
    const QByteArray before = ReadWholeQFile(m_scenario);

    // The answer is set before the key is sent, because the question comes up while the wait below
    // runs the event loop.
    m_prompter.AnswerQuestion(ZAnswer::kCancel);
    CloseByTheWindowManager();
    // Cancel changes nothing that can be seen, so the wait is for the recorded question and not
    // for the window.
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_prompter.m_questions.size() == 1; }, kWaitLimitMs));
    EXPECT_EQ(m_prompter.m_questions[0].text, "The scenario \"Scenario01\" has unsaved changes.");
    EXPECT_TRUE(Frame().isVisible());
    EXPECT_EQ(NameEdit(Frame())->text(), QStringLiteral("Village and Bridges at Dusk"));
    EXPECT_EQ(ReadWholeQFile(m_scenario), before);

    m_prompter.AnswerQuestion(ZAnswer::kSave);
    Activate(Frame());
    CloseByTheWindowManager();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Frame().isVisible(); }, kWaitLimitMs));
    EXPECT_EQ(m_prompter.m_questions.size(), 2u);
    // No file dialog came up: Save wrote to the path the scenario was opened from.
    EXPECT_TRUE(m_prompter.m_saveSpecs.empty()) << "the scenario has its file";
    // An optional without a value equals no string, so this also fails if SaveBytes gave nothing.
    EXPECT_EQ(ReadWholeQFile(m_scenario).toStdString(), edited);

    // Nothing is unsaved now: no exit asks.
    Activate(Frame());
    // Closing only hid the frame, so Activate could show the same one again. The count of
    // questions must stay at 2 through this close and the exit below.
    CloseByTheWindowManager();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Frame().isVisible(); }, kWaitLimitMs));
    Activate(Frame());
    // trigger() runs the action before it returns, so the next line needs no wait.
    Frame().findChild<QAction*>(QStringLiteral("actionExit"))->trigger();
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_EQ(m_prompter.m_questions.size(), 2u);
}

// The real question box: its text and buttons, and Cancel keeping the window.
TEST_F(DesktopUnsavedCloseTest, TheQuestionIsAMessageBoxWithSaveDiscardAndCancel)
{
    // Declared before the app, so that it is destroyed after the app that uses it.
    ZQtPrompter prompter;
    CZovraneApp app(prompter, InstanceFolder());
    ASSERT_TRUE(app.InitInstance());
    prompter.SetParent(app.MainFrame());
    CMainFrame& frame = *app.MainFrame();
    Activate(frame);
    QTest::keyClicks(NameEdit(frame), QStringLiteral("!"));

    QString text;
    QStringList buttons;
    QString defaultButton;
    // The watcher reads this by reference at each box, so setting it to Discard further down
    // changes the next answer.
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    QTimer watcher;
    // A modal box runs its own event loop and holds up the code that opened it, so the answer has
    // to come from a timer, which still fires in that loop.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // Nothing to answer yet; the next tick, 10 ms later, looks again.
        if (!box || !box->isVisible())
            return;
        text = box->text();
        buttons.clear();
        // Button texts may carry an & for their shortcut key, and their order depends on the
        // platform's style. Stripping and sorting make the list comparable.
        for (QAbstractButton* button : box->buttons())
            buttons << button->text().remove(QLatin1Char('&'));
        buttons.sort();
        defaultButton = box->defaultButton() ? box->defaultButton()->text().remove(QLatin1Char('&')) : QString();
        box->button(answer)->click();
    });
    watcher.start(10);

    CloseByTheWindowManager();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !text.isEmpty(); }, kWaitLimitMs)) << "no question came";
    EXPECT_EQ(text, QStringLiteral("The scenario has unsaved changes."));
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Discard"), QStringLiteral("Save")}));
    EXPECT_EQ(defaultButton, QStringLiteral("Save"));
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(NameEdit(frame)->text(), QStringLiteral("Empty Name!"));

    // Emptied so that the last check proves a second question came, and not that the first was
    // remembered.
    text.clear();
    answer = QMessageBox::Discard;
    Activate(frame);
    CloseByTheWindowManager();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frame.isVisible(); }, kWaitLimitMs));
    EXPECT_FALSE(text.isEmpty());
}
