// The main frame under a real window manager (openbox on Xvfb, see
// tests/support/run-on-desktop): the whole window, title bar and frame
// included, is the screen's size and lies on it, so the status bar is on the
// screen; dragging an edge changes nothing; maximise, restore and minimise
// work and leave it so. The window manager's view is read back from the X
// server with xprop, and the pointer is driven with xdotool.
#include "AppFixture.h"
#include "XTools.h"

#include <QProcess>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>

#include <functional>

namespace {
std::string Describe(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
}
} // namespace

class DesktopFrameTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through tests/support/run-on-desktop";
        StartActive();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame(), kWaitLimitMs));
        // Without a window manager framing the window nothing here is tested.
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !Frame().windowHandle()->frameMargins().isNull(); }, kWaitLimitMs))
            << "no window manager framed the window";
    }

    static QRect Screen() { return QGuiApplication::primaryScreen()->geometry(); }
    QRect StatusBarOnScreen() const
    {
        const QStatusBar* bar = Frame().statusBar();
        return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    }
    /// The window manager's state of the window (_NET_WM_STATE).
    QString WmState() const
    {
        return RunTool(QStringLiteral("xprop"),
                       {QStringLiteral("-id"), QString::number(Frame().winId()), QStringLiteral("_NET_WM_STATE")});
    }
    bool WmMaximised() const
    {
        const QString state = WmState();
        return state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT")) &&
               state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ"));
    }

    /// Waits until the whole window is the screen (and the client area is
    /// client, when given), then checks that the status bar is shown on it.
    void ExpectFillsTheScreen(const char* step, const QRect& client = {})
    {
        const bool fits = QTest::qWaitFor(
            [&] { return Frame().frameGeometry() == Screen() && (client.isNull() || Frame().geometry() == client); },
            kWaitLimitMs);
        EXPECT_TRUE(fits) << step << ": the window with its frame is " << Describe(Frame().frameGeometry())
                          << ", its client area " << Describe(Frame().geometry()) << ", on a screen of "
                          << Describe(Screen());
        ExpectStatusBarOnScreen(step);
    }
    void ExpectStatusBarOnScreen(const char* step)
    {
        EXPECT_TRUE(Frame().statusBar()->isVisible()) << step;
        EXPECT_TRUE(Screen().contains(StatusBarOnScreen()))
            << step << ": the status bar is at " << Describe(StatusBarOnScreen()) << " on a screen of "
            << Describe(Screen());
    }
};

TEST_F(DesktopFrameTest, TheWholeWindowIsTheScreenAndADragChangesNothing)
{
    ExpectFillsTheScreen("start-up");
    const QSize size = Frame().frameGeometry().size();
    // A drag with a mouse button, with a key held when one is given.
    const auto drag = [](int button, const char* key, QPoint from, QPoint to) {
        const QPoint via = (from + to) / 2;
        const QString hold = key ? QStringLiteral(" keydown %1").arg(QLatin1String(key)) : QString();
        const QString release = key ? QStringLiteral(" keyup %1").arg(QLatin1String(key)) : QString();
        Xdotool(QStringLiteral("mousemove %1 %2%3 mousedown %4 sleep 0.1 mousemove %5 %6 sleep 0.1 "
                               "mousemove %7 %8 sleep 0.1 mouseup %4%9")
                    .arg(from.x())
                    .arg(from.y())
                    .arg(hold)
                    .arg(button)
                    .arg(via.x())
                    .arg(via.y())
                    .arg(to.x())
                    .arg(to.y())
                    .arg(release));
        QTest::qWait(200);
    };

    // The frame's bottom-right corner dragged towards the middle, the way a
    // user would try to make the window smaller; then the same with Alt and
    // the right button (openbox resizes from any spot with it).
    const QPoint corner = Frame().frameGeometry().bottomRight();
    drag(1, nullptr, corner, corner - QPoint(300, 200));
    EXPECT_EQ(Frame().frameGeometry().size(), size) << "after a drag of the corner";
    drag(3, "alt", corner - QPoint(20, 20), corner - QPoint(320, 220));
    EXPECT_EQ(Frame().frameGeometry().size(), size) << "after an Alt drag";
    ExpectStatusBarOnScreen("after the drags");

    // Moved away by its title bar, the window has room to grow on the
    // screen; an Alt drag of its top-left part outwards leaves it the same.
    const QPoint title(Screen().center().x(), Frame().geometry().top() / 2);
    drag(1, nullptr, title, title + QPoint(200, 150));
    ASSERT_EQ(Frame().frameGeometry().topLeft(), Screen().topLeft() + QPoint(200, 150));
    const QPoint inside = Frame().frameGeometry().topLeft() + QPoint(100, 100);
    drag(3, "alt", inside, inside - QPoint(150, 120));
    EXPECT_EQ(Frame().frameGeometry().size(), size) << "after an Alt drag outwards";
}

TEST_F(DesktopFrameTest, MaximiseRestoreAndMinimiseKeepTheStatusBarOnScreen)
{
    ExpectFillsTheScreen("start-up");
    const QRect normal = Frame().geometry();

    // Through the window manager (openbox maximises and restores on a
    // double click on the title bar) and through the program.
    const auto doubleClickTitle = [&] {
        const int y = Frame().frameGeometry().top() + Frame().windowHandle()->frameMargins().top() / 2;
        Xdotool(QStringLiteral("mousemove %1 %2 click --repeat 2 --delay 80 1").arg(Screen().center().x()).arg(y));
    };
    const struct {
        const char* way;
        std::function<void()> maximise;
        std::function<void()> restore;
    } ways[] = {
        {"title bar", doubleClickTitle, doubleClickTitle},
        {"program", [&] { Frame().showMaximized(); }, [&] { Frame().showNormal(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        way.maximise();
        ASSERT_TRUE(QTest::qWaitFor([&] { return WmMaximised(); }, kWaitLimitMs))
            << "the window manager did not maximise the window: " << WmState().toStdString();
        // The maximised window has its own place, the screen less the title bar.
        EXPECT_TRUE(QTest::qWaitFor([&] { return Frame().geometry() != normal; }, kWaitLimitMs));
        EXPECT_TRUE(Screen().contains(Frame().geometry())) << Describe(Frame().geometry());
        ExpectStatusBarOnScreen("maximised");

        way.restore();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !WmMaximised(); }, kWaitLimitMs)) << WmState().toStdString();
        ExpectFillsTheScreen("restored", normal);
    }

    Frame().showMinimized();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Frame().windowHandle()->isExposed(); }, kWaitLimitMs));
    EXPECT_TRUE(WmState().contains(QLatin1String("_NET_WM_STATE_HIDDEN"))) << WmState().toStdString();
    Frame().showNormal();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Frame(), kWaitLimitMs));
    ExpectFillsTheScreen("restored after minimising", normal);
}
