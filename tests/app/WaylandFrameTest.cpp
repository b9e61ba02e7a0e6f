// The main frame on a Wayland desktop (weston with its panel along the top,
// see tests/support/run-on-weston): the whole window, status bar included,
// is on the screen once it has started. A Wayland client
// cannot learn where its window lies, so the test looks at the compositor's
// own picture of the screen, taken with weston-screenshooter, for the rows
// of the status bar, painted for the test in a colour nothing else shows.
#include "AppFixture.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStatusBar>
#include <QWindow>

namespace {
/// A colour nothing on weston's desktop shows.
const QRgb kMark = qRgb(255, 0, 255);

/// Where the status bar shows in a picture of the screen: the rows that
/// are mostly the mark's colour (its labels' text covers little of them).
struct ZBarRows {
    int first = -1;
    int count = 0;
    bool together = true; ///< no other row between the first and the last
};

ZBarRows BarRows(const QImage& screen)
{
    ZBarRows rows;
    int last = -1;
    for (int y = 0; y < screen.height(); ++y) {
        int marked = 0;
        for (int x = 0; x < screen.width(); ++x)
            marked += (screen.pixel(x, y) & 0xFFFFFF) == (kMark & 0xFFFFFF);
        if (marked * 2 < screen.width())
            continue;
        if (rows.first < 0)
            rows.first = y;
        else if (y != last + 1)
            rows.together = false;
        last = y;
        ++rows.count;
    }
    return rows;
}

/// The compositor's picture of the whole screen; a null image (and a
/// failure) when weston-screenshooter cannot take it.
QImage Screenshot()
{
    QTemporaryDir folder;
    QProcess shooter;
    // The shooter names its picture after the time, in its working folder.
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    if (!folder.isValid() || !shooter.waitForFinished(10000) || shooter.exitStatus() != QProcess::NormalExit
        || shooter.exitCode() != 0) {
        ADD_FAILURE() << "weston-screenshooter failed: " << shooter.readAllStandardError().toStdString();
        return {};
    }
    const QStringList pictures = QDir(folder.path()).entryList({ QStringLiteral("*.png") }, QDir::Files);
    if (pictures.size() != 1) {
        ADD_FAILURE() << "weston-screenshooter left " << pictures.size() << " pictures";
        return {};
    }
    return QImage(QDir(folder.path()).filePath(pictures.front()));
}
} // namespace

class WaylandFrameTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            << "run through tests/support/run-on-weston";
        ASSERT_TRUE(Start());
        QStatusBar* bar = Frame().statusBar();
        QPalette palette = bar->palette();
        palette.setColor(QPalette::Window, QColor(kMark));
        bar->setPalette(palette);
        bar->setAutoFillBackground(true);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame(), 20000));
    }
};

// The compositor shows every row of the status bar, one after the other, on
// the screen of 1280 x 800; its rows stay missing when the window hangs
// below the screen's edge.
TEST_F(WaylandFrameTest, TheWholeStatusBarIsOnTheScreen)
{
    QImage screen;
    ZBarRows rows;
    const bool shown = QTest::qWaitFor(
        [&] {
            screen = Screenshot();
            rows = BarRows(screen);
            return !screen.isNull() && rows.count == Frame().statusBar()->height() && rows.together;
        },
        20000);
    EXPECT_EQ(screen.size(), QSize(1280, 800));
    EXPECT_TRUE(shown) << rows.count << " rows of the status bar's " << Frame().statusBar()->height()
                       << " are on the screen, from row " << rows.first
                       << (rows.together ? "" : ", with others between them");
    // Maximised by the compositor: the usable area, not the frame's own guess.
    EXPECT_TRUE(Frame().windowHandle()->windowStates().testFlag(Qt::WindowMaximized));
}
