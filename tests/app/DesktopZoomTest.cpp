// Fit to Window on a 1280 x 800 desktop under a window manager (openbox on
// Xvfb, see tests/support/run-on-desktop): the whole map is on the screen,
// and a press of the real pointer (xdotool) on a cell places the flag there.
#include "EditorFixture.h"

#include "doc/ZGeometry.h"
#include "view/qt/ZMapOverlay.h"

#include <QProcess>
#include <QScreen>
#include <QWindow>

using namespace ZGeometry;

namespace {
// xdotool with its commands in one line, e.g. "mousemove 5 5 click 1"; a
// failed run fails the test.
void Xdotool(const QString& commands)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), commands.split(QLatin1Char(' ')));
    if (!process.waitForFinished(kWaitLimitMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        ADD_FAILURE() << "xdotool " << commands.toStdString() << " failed: "
                      << process.readAllStandardError().toStdString();
}
} // namespace

class DesktopZoomTest : public EditorFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run through tests/support/run-on-desktop";
        EditorFixture::SetUp();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return !Frame().windowHandle()->frameMargins().isNull(); }, kWaitLimitMs))
            << "no window manager framed the window";
    }
};

TEST_F(DesktopZoomTest, AfterFitEveryCellIsOnScreenAndAPressPlacesTheFlagOnItsCell)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(screen.size(), QSize(1280, 800));
    // At 100 % the map does not fit: that is what Fit is for.
    ASSERT_FALSE(View().viewport()->rect().contains(QRect(0, 0, kMapWidth, kMapHeight)));

    Xdotool(QStringLiteral("key --clearmodifiers ctrl+f"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return View().Zoom().Fits(); }, kWaitLimitMs));
    HandlePostedEvents();

    // Every cell lies inside the viewport, and the viewport on the screen.
    QWidget* port = View().viewport();
    const QRect portOnScreen(port->mapToGlobal(QPoint(0, 0)), port->size());
    EXPECT_TRUE(screen.contains(portOnScreen));
    const double f = View().Zoom().Factor();
    EXPECT_EQ(View().ScrollPosition(), QPoint(0, 0));
    for (int cell = 0; cell < kGridCellCount; ++cell) {
        const QRect map = ZMapOverlay::CellRect(cell);
        const QRect shown(int(map.left() * f), int(map.top() * f), int(kGridCellSize * f), int(kGridCellSize * f));
        EXPECT_TRUE(port->rect().contains(shown)) << "cell " << cell;
    }

    // PLACE FLAG, then the real pointer on the middle of row 14, column 24.
    ChooseEntry(Control<QListWidget>(Scenario(), "flagList"), 0);
    m_prompter.AnswerVictory(true, "Bridge", 10);
    const QPoint middle(int((24 * kGridCellSize + kGridCellSize / 2) * f),
                        int((14 * kGridCellSize + kGridCellSize / 2) * f));
    const QPoint global = port->mapToGlobal(middle);
    Xdotool(QStringLiteral("mousemove %1 %2 click 1").arg(global.x()).arg(global.y()));
    const int target = GridCellIndex(14, 24);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Doc().m_flagCells[target].hasFlag == 1; }, kWaitLimitMs));
    EXPECT_EQ(TilePane(), QStringLiteral("Tile Selected=%1 ").arg(target));
    EXPECT_EQ(Doc().m_victory[0].rowText.Str(), "14");
    EXPECT_EQ(Doc().m_victory[0].colText.Str(), "24");
    EXPECT_EQ(Doc().m_victory[0].name.Str(), "Bridge");
    int flags = 0;
    for (const FlagCell& flag : Doc().m_flagCells)
        flags += flag.hasFlag;
    EXPECT_EQ(flags, 1);
}
