// The map view at other zooms than 100 %: what it shows, against the map's
// own picture scaled the same way (the labelled map: ZoomedLabelsTest);
// that a press takes the cell under the mouse; the wheel, Ctrl+wheel and
// Fit to Window.
#include "EventWaits.h"
#include "ExampleMapView.h"
#include "ScaledMap.h"
#include "ScriptedPrompter.h"
#include "ShownView.h"
#include "doc/ZEditMode.h"
#include "doc/ZGeometry.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "ui/qt/ZDocument.h"
#include "view/qt/CZovraneView.h"
#include "view/qt/ZMapOverlay.h"
#include "view/render/ZDrawOptions.h"
#include "view/render/ZMapPainter.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

using namespace ZEditMode;
using namespace ZGeometry;

namespace {

// Where the viewport shown at factor, scrolled by scroll, differs from what
// it is to show (ScaledMap). Empty when it does not.
std::string Difference(const QImage& shown, const QImage& map, double factor, QPoint scroll)
{
    const ScaledMap expected(map, factor, scroll);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!expected.Shows(x, y, shown.pixel(x, y)))
                return QStringLiteral("first at %1,%2: %3").arg(x).arg(y).arg(shown.pixel(x, y), 8, 16).toStdString();
    return {};
}

class MapZoom : public ExampleMapView {
protected:
    MapZoom()
    {
        doc.ApplyScenarioDefaults();
        // A zone, a flag and dots over the varied terrain of the example map.
        doc.m_zoneRect[0] = ZRect{60, 60, 300, 240};
        doc.m_flagCells[GridCellIndex(3, 7)].hasFlag = 1;
        doc.m_unitMarkers[GridCellIndex(8, 20)].shown = 1;
        doc.m_hypoMarkers[GridCellIndex(14, 24)].shown = 1;
    }

    void ShowAt(QSize size) { ShowViewAt(view, size); }

    void Wheel(QPoint at, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), angle, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(view.viewport(), &event);
        HandlePostedEvents();
    }
};

TEST_F(MapZoom, ShowsTheMapScaledAtEveryZoom)
{
    ShowAt(QSize(900, 700));
    const QImage screen = ZMapPainter::Render(doc, ZDrawOptions::Screen(false));
    const struct {
        const char* name;
        double factor;
        QPoint scroll;
    } rows[] = {
        {"25 %", 0.25, QPoint(0, 0)},
        {"Fit", kFit, QPoint(0, 0)},
        {"50 %, scrolled", 0.5, QPoint(30, 17)},
        {"100 %, scrolled", 1.0, QPoint(301, 123)},
        {"150 %, scrolled", 1.5, QPoint(777, 401)},
        {"400 %, scrolled", 4.0, QPoint(4711, 2999)},
        {"400 %, at the far corner", 4.0, QPoint(99999, 99999)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ZoomTo(row.factor);
        view.horizontalScrollBar()->setValue(row.scroll.x());
        view.verticalScrollBar()->setValue(row.scroll.y());
        HandlePostedEvents();
        EXPECT_EQ(Difference(Shown(), screen, view.Zoom().Factor(), view.ScrollPosition()), "");
    }

    // At 100 % the view is today's drawing, pixel for pixel.
    ZoomTo(1.0);
    view.horizontalScrollBar()->setValue(301);
    view.verticalScrollBar()->setValue(123);
    HandlePostedEvents();
    const QImage shown = Shown();
    EXPECT_EQ(shown, screen.copy(QRect(QPoint(301, 123), shown.size())));
}

// Thin lines survive shrinking: the grey grid line between two columns is
// still darker than the grass beside it at 25 %.
TEST_F(MapZoom, ShrunkMapKeepsItsGridLines)
{
    ShowAt(QSize(600, 400));
    ZoomTo(0.25);
    const QImage shown = Shown();
    // Columns 10 and 11 meet at map x 659/660, screen x 165; row 2 middle.
    const QColor line = shown.pixelColor(165, 37);
    const QColor beside = shown.pixelColor(160, 37);
    const QImage map = ZMapPainter::Render(doc, ZDrawOptions::Screen(false));
    ASSERT_NE(map.pixelColor(640, 150), map.pixelColor(660, 150)) << "the terrain beside the line is not grey";
    EXPECT_NE(line, beside);
    EXPECT_LT(std::abs(line.red() - 90) + std::abs(line.green() - 90) + std::abs(line.blue() - 90),
              std::abs(beside.red() - 90) + std::abs(beside.green() - 90) + std::abs(beside.blue() - 90));
}


// Below 100 % the view shows a shrunk copy of the map: each change of the
// document shrinks it anew, at the same zoom as after a step to another.
TEST_F(MapZoom, ShrunkMapFollowsEachChange)
{
    ShowAt(QSize(900, 700));
    const auto showsTheDocument = [this] {
        const QImage map = ZMapPainter::Render(doc, ZDrawOptions::Screen(false));
        return Difference(Shown(), map, view.Zoom().Factor(), view.ScrollPosition());
    };
    ZoomTo(0.5);
    ASSERT_EQ(showsTheDocument(), "");

    doc.m_unitMarkers[GridCellIndex(2, 3)].shown = 1;
    document.Changed(ZDocument::kDots);
    HandlePostedEvents();
    EXPECT_EQ(showsTheDocument(), "") << "a dot placed at the same zoom";

    ZoomTo(0.25);
    doc.m_unitMarkers[GridCellIndex(2, 3)].shown = 0;
    document.Changed(ZDocument::kDots);
    ZoomTo(0.5);
    EXPECT_EQ(showsTheDocument(), "") << "a dot taken away at another zoom";
}
// A press anywhere inside a cell, centre or one pixel in from its corners,
// places the flag on that cell, and the mouse there hovers it, at every zoom.
TEST_F(MapZoom, PressesPlaceTheFlagOnTheCellUnderTheMouse)
{
    ShowAt(QSize(900, 700));
    const double zooms[] = {0.25, kFit, 1.0, 4.0};
    const struct {
        int row, col;
    } cells[] = {{14, 24}, {0, 0}, {7, 12}, {2, 19}};
    for (const double zoom : zooms) {
        ZoomTo(zoom);
        const double f = view.Zoom().Factor();
        for (const auto& cell : cells) {
            const QRect mapRect = ZMapOverlay::CellRect(GridCellIndex(cell.row, cell.col));
            view.ShowMapRect(mapRect);
            HandlePostedEvents();
            const QPoint scroll = view.ScrollPosition();
            // The cell on screen, whole screen pixels inside its edges.
            const int left = int(std::ceil(mapRect.left() * f)) - scroll.x();
            const int top = int(std::ceil(mapRect.top() * f)) - scroll.y();
            const int right = int(std::floor((mapRect.left() + kGridCellSize) * f)) - 1 - scroll.x();
            const int bottom = int(std::floor((mapRect.top() + kGridCellSize) * f)) - 1 - scroll.y();
            const QPoint points[] = {{(left + right) / 2, (top + bottom) / 2}, {left + 1, top + 1},
                                     {right - 1, bottom - 1}, {left + 1, bottom - 1}};
            for (const QPoint point : points) {
                SCOPED_TRACE(testing::Message() << "zoom " << f << ", row " << cell.row << ", col " << cell.col
                                                << ", at " << point.x() << "," << point.y());
                ASSERT_TRUE(view.viewport()->rect().contains(point));
                for (FlagCell& flag : doc.m_flagCells)
                    flag.hasFlag = 0;
                doc.SetFlagCounts(14, 1);
                doc.m_nFlagMode = kFlagPlace;
                QTest::mouseMove(view.viewport(), point);
                EXPECT_EQ(view.HoverCell(), GridCellIndex(cell.row, cell.col));
                QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, point);
                EXPECT_EQ(doc.m_flagCells[GridCellIndex(cell.row, cell.col)].hasFlag, 1);
                EXPECT_EQ(doc.m_victory[0].rowText.Str(), std::to_string(cell.row));
                EXPECT_EQ(doc.m_victory[0].colText.Str(), std::to_string(cell.col));
            }
        }
    }
}

TEST_F(MapZoom, FitShowsTheWholeMapFromTheTopLeftAndRefitsOnResize)
{
    ShowAt(QSize(600, 400));
    view.horizontalScrollBar()->setValue(200);
    ZoomTo(kFit);
    const auto wholeMapShows = [this] {
        const QSize port = view.viewport()->size();
        EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
        EXPECT_FALSE(view.verticalScrollBar()->isVisible());
        EXPECT_EQ(view.ScrollPosition(), QPoint(0, 0));
        EXPECT_LE(view.Zoom().ScaledWidth(), port.width());
        EXPECT_LE(view.Zoom().ScaledHeight(), port.height());
        EXPECT_TRUE(view.Zoom().ScaledWidth() == port.width() || view.Zoom().ScaledHeight() == port.height());
        // The map's last pixel is in view, next to the surround.
        const QImage shown = Shown();
        EXPECT_NE(shown.pixelColor(view.Zoom().ScaledWidth() - 1, view.Zoom().ScaledHeight() - 1), ScaledMap::kSurround);
    };
    wholeMapShows();
    const double first = view.Zoom().Factor();

    view.resize(1000, 500);
    HandlePostedEvents();
    wholeMapShows();
    EXPECT_GT(view.Zoom().Factor(), first);
    EXPECT_TRUE(view.Zoom().Fits());

    // A zoom command leaves Fit: a resize keeps the factor then.
    view.ZoomIn();
    EXPECT_FALSE(view.Zoom().Fits());
    const double zoomed = view.Zoom().Factor();
    view.resize(700, 450);
    HandlePostedEvents();
    EXPECT_DOUBLE_EQ(view.Zoom().Factor(), zoomed);
}

// Ctrl+wheel zooms a step a notch about the mouse: the map point under it
// stays under it. Half notches of a fine wheel add up.
TEST_F(MapZoom, CtrlWheelZoomsAboutTheMouse)
{
    ShowAt(QSize(600, 400));
    view.horizontalScrollBar()->setValue(400);
    view.verticalScrollBar()->setValue(250);
    const QPoint mouse(230, 170);
    const QPointF mapPoint(mouse.x() + 400.5, mouse.y() + 250.5);
    const auto underMouse = [&] {
        const double f = view.Zoom().Factor();
        return QPointF((mouse.x() + 0.5 + view.ScrollPosition().x()) / f,
                       (mouse.y() + 0.5 + view.ScrollPosition().y()) / f);
    };
    const struct {
        int angle;
        double factor;
    } steps[] = {{120, 1.25}, {120, 1.5}, {-240, 1.0}, {-120, 0.75}, {60, 0.75}, {60, 1.0}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.angle);
        Wheel(mouse, QPoint(0, step.angle), Qt::ControlModifier);
        EXPECT_DOUBLE_EQ(view.Zoom().Factor(), step.factor);
        const QPointF now = underMouse();
        // Within one screen pixel: the scroll position is whole pixels.
        EXPECT_NEAR(now.x(), mapPoint.x(), 1 / step.factor);
        EXPECT_NEAR(now.y(), mapPoint.y(), 1 / step.factor);
    }
}

// The wheel scrolls a third of a cell a notch (20 pixels at 100 %, more
// when zoomed in); Shift turns it sideways. The scroll bars' arrows keep
// their step of one pixel.
TEST_F(MapZoom, WheelScrollsAThirdOfACellANotch)
{
    ShowAt(QSize(600, 400));
    const struct {
        double factor;
        int step;
    } rows[] = {{1.0, 20}, {2.0, 40}, {4.0, 80}, {0.75, 20}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.factor);
        ZoomTo(row.factor);
        view.horizontalScrollBar()->setValue(100);
        view.verticalScrollBar()->setValue(100);
        Wheel(QPoint(100, 100), QPoint(0, -120));
        EXPECT_EQ(view.ScrollPosition(), QPoint(100, 100 + row.step));
        Wheel(QPoint(100, 100), QPoint(0, 240));
        EXPECT_EQ(view.ScrollPosition(), QPoint(100, 100 - row.step));
        Wheel(QPoint(100, 100), QPoint(0, -120), Qt::ShiftModifier);
        EXPECT_EQ(view.ScrollPosition(), QPoint(100 + row.step, 100 - row.step));
        EXPECT_EQ(view.horizontalScrollBar()->singleStep(), 1);
        EXPECT_EQ(view.verticalScrollBar()->singleStep(), 1);
        EXPECT_EQ(view.horizontalScrollBar()->pageStep(), view.Zoom().ScaledWidth());
    }
}

// MarkCell scrolls the cell into view and rings it, at the zoom shown.
TEST_F(MapZoom, MarkedCellIsScrolledIntoViewAndRingedAtTheZoom)
{
    ShowAt(QSize(600, 400));
    ZoomTo(4.0);
    const int cell = GridCellIndex(14, 24);
    view.MarkCell(cell);
    HandlePostedEvents();
    // The cell spans map 1440..1500 x 840..900: 5760..6000 x 3360..3600 on screen.
    const QPoint scroll = view.ScrollPosition();
    const QRect onScreen(5760 - scroll.x(), 3360 - scroll.y(), 240, 240);
    EXPECT_TRUE(view.viewport()->rect().contains(onScreen));
    const QImage shown = Shown();
    const QColor ring = QColor::fromRgb(ZMapOverlay::kMarkColour);
    EXPECT_EQ(shown.pixelColor(onScreen.left() - ZMapOverlay::kMarkGap - 1, onScreen.center().y()), ring);
    EXPECT_EQ(shown.pixelColor(onScreen.center().x(), onScreen.top() - ZMapOverlay::kMarkGap - 1), ring);
    EXPECT_NE(shown.pixelColor(onScreen.center()), ring);
}

// The band of a zone waiting for its second corner spans, on screen, from
// its first cell to the hovered one at the zoom shown.
TEST_F(MapZoom, ZoneBandFollowsTheZoom)
{
    ShowAt(QSize(600, 400));
    ZoomTo(0.5);
    doc.m_zoneRect[1] = ZRect{120, 60, 0, 0}; // US 2's first corner: row 1, column 2
    doc.m_zoneMode[1] = kZoneSecondArmed;
    document.Changed(ZDocument::kModes);
    QTest::mouseMove(view.viewport(), QPoint(5 * 30 + 15, 4 * 30 + 15)); // row 4, column 5
    HandlePostedEvents();
    const QImage shown = Shown();
    const QColor blue = QColor::fromRgb(ZMapPainter::kUsZoneColour);
    // The band's outline: left at screen x 60, right at 180 - 1; top 30, bottom 150 - 1.
    EXPECT_EQ(shown.pixelColor(60, 100), blue);
    EXPECT_EQ(shown.pixelColor(179, 100), blue);
    EXPECT_EQ(shown.pixelColor(120, 149), blue);
    EXPECT_NE(shown.pixelColor(181, 100), blue);
}
} // namespace
