// The victory dialogs and the messages under a real window manager (openbox on Xvfb, see
// tests/support/run-on-desktop): their template's frame has a caption and a
// close box and no minimise or maximise box, so the window manager offers
// the user closing and nothing of the sort; the dialog still takes the
// focus over the main window as a dialog does. The window manager's view is
// read back from the X server with xprop.
#include "AppFixture.h"

#include "app/ZQtPrompter.h"
#include "scenario/qt/ZPointsDlg.h"
#include "scenario/qt/ZVictoryDlg.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QWindow>

namespace {
/// What the window manager lets the user do with window (_NET_WM_ALLOWED_ACTIONS).
QString AllowedActions(const QWidget& window)
{
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window.winId()), QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    EXPECT_TRUE(xprop.waitForFinished(kWaitLimitMs));
    return QString::fromLocal8Bit(xprop.readAllStandardOutput());
}
} // namespace

class DesktopDialogFrameTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through tests/support/run-on-desktop";
        StartActive();
    }

    /// Shows dialog over the main window as the editor runs it (modal),
    /// once the window manager has framed it.
    void ShowFramed(QDialog& dialog)
    {
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        WaitFramed(dialog);
    }

    /// Waits until the window manager has framed dialog, which is shown.
    void WaitFramed(QDialog& dialog)
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog, kWaitLimitMs));
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !dialog.windowHandle()->frameMargins().isNull(); }, kWaitLimitMs))
            << "no window manager framed the dialog";
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return AllowedActions(dialog).contains(QLatin1String("_ACTION_")); }, kWaitLimitMs));
    }
};

TEST_F(DesktopDialogFrameTest, VictoryDialogsHaveACloseBoxOnly)
{
    ZVictoryDlg victory(m_prompter, &Frame());
    ZPointsDlg points(m_prompter, &Frame());
    for (QDialog* dialog : {static_cast<QDialog*>(&victory), static_cast<QDialog*>(&points)}) {
        SCOPED_TRACE(dialog->objectName().toStdString());
        ShowFramed(*dialog);
        const QString actions = AllowedActions(*dialog);
        EXPECT_TRUE(actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE"))) << actions.toStdString();
        EXPECT_FALSE(actions.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE"))) << actions.toStdString();
        EXPECT_FALSE(actions.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE"))) << actions.toStdString();
        EXPECT_FALSE(actions.contains(QLatin1String("_NET_WM_ACTION_FULLSCREEN"))) << actions.toStdString();
        EXPECT_TRUE(actions.contains(QLatin1String("_NET_WM_ACTION_MOVE"))) << actions.toStdString();
        // Still a dialog to the user: it takes the focus from the main window.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog, kWaitLimitMs));
        dialog->reject();
    }
    // The victory dialog takes keys in its name field at once.
    ShowFramed(victory);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&victory, kWaitLimitMs));
    EXPECT_EQ(QApplication::focusWidget(), victory.findChild<QLineEdit*>(QStringLiteral("victoryName")));
    victory.reject();
}

TEST_F(DesktopDialogFrameTest, MessagesHaveACloseBoxOnly)
{
    ZQtPrompter prompter(&Frame());
    QString actions;
    bool active = false;
    // Read while the message runs its own loop, then close it.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        WaitFramed(*box);
        actions = AllowedActions(*box);
        active = QTest::qWaitForWindowActive(box, kWaitLimitMs);
        box->accept();
    });
    // Should the box never come up framed, nothing is left waiting.
    QTimer::singleShot(4 * kWaitLimitMs, [] {
        if (QWidget* modal = QApplication::activeModalWidget())
            modal->close();
    });
    prompter.ShowMessage("Place the mouse 3x anywhere inside US(BLUE) setup area", kMessageInfo);
    EXPECT_TRUE(actions.contains(QLatin1String("_NET_WM_ACTION_CLOSE"))) << actions.toStdString();
    EXPECT_FALSE(actions.contains(QLatin1String("_NET_WM_ACTION_MINIMIZE"))) << actions.toStdString();
    EXPECT_FALSE(actions.contains(QLatin1String("_NET_WM_ACTION_MAXIMIZE"))) << actions.toStdString();
    EXPECT_TRUE(actions.contains(QLatin1String("_NET_WM_ACTION_MOVE"))) << actions.toStdString();
    EXPECT_TRUE(active);
}
