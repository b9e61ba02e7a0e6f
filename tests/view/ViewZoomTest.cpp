// The zoom's arithmetic: its steps and bounds, the fitted factor, and the
// map pixel a viewport pixel shows.
#include "view/core/ZViewZoom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(ViewZoom, StepsThroughTheFactorsAndStopsAtTheBounds)
{
    struct Row {
        double from;
        double in, out;
    };
    const Row rows[] = {
        {1.0, 1.25, 0.75},
        {0.25, 0.33, 0.25}, // the lower bound stays
        {4.0, 4.0, 3.0},    // the upper bound stays
        {0.33, 0.5, 0.25},
        {0.67, 0.75, 0.5},
        {0.59, 0.67, 0.5},  // a fitted factor between steps goes to its neighbours
        {1.9, 2.0, 1.5},
        {0.3333333, 0.5, 0.25}, // as good as the 33 % step
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.from);
        ZViewZoom in;
        in.SetFactor(row.from);
        in.ZoomIn();
        EXPECT_DOUBLE_EQ(in.Factor(), row.in);
        ZViewZoom out;
        out.SetFactor(row.from);
        out.ZoomOut();
        EXPECT_DOUBLE_EQ(out.Factor(), row.out);
    }

    // Every step is reached from 25 % and back, in order.
    ZViewZoom zoom;
    zoom.SetFactor(0.25);
    for (const int percent : ZViewZoom::kStepPercents) {
        EXPECT_DOUBLE_EQ(zoom.Factor(), percent / 100.0);
        zoom.ZoomIn();
    }
    EXPECT_DOUBLE_EQ(zoom.Factor(), 4.0);
}

TEST(ViewZoom, FactorsAreKeptWithinTheBounds)
{
    const struct {
        double asked, kept;
    } rows[] = {
        {0.1, 0.25}, {0.0, 0.25}, {-3, 0.25}, {9, 4.0}, {std::numeric_limits<double>::infinity(), 4.0},
        {std::nan(""), 1.0}, {1.5, 1.5},
    };
    for (const auto& row : rows) {
        ZViewZoom zoom;
        zoom.SetFactor(row.asked);
        EXPECT_DOUBLE_EQ(zoom.Factor(), row.kept) << row.asked;
    }
}

TEST(ViewZoom, FitIsTheLargestFactorShowingTheWholeMap)
{
    const struct {
        int width, height;
        double factor;
    } rows[] = {
        {1500, 900, 1.0},  {750, 900, 0.5},   {1500, 450, 0.5}, {891, 719, 891 / 1500.0},
        {3000, 1800, 2.0}, {100, 100, 0.25},  {0, 0, 0.25},     {-5, 300, 0.25},
        {9000, 9000, 4.0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.width << "x" << row.height);
        ZViewZoom zoom;
        zoom.SetFit(true);
        zoom.FitTo(row.width, row.height);
        EXPECT_DOUBLE_EQ(zoom.Factor(), row.factor);
        if (row.factor > 0.25 && row.factor < 4.0) {
            EXPECT_LE(zoom.ScaledWidth(), row.width);
            EXPECT_LE(zoom.ScaledHeight(), row.height);
            EXPECT_TRUE(zoom.ScaledWidth() == row.width || zoom.ScaledHeight() == row.height);
        }
    }

    // Without Fit the pane's size does not change the factor; a zoom
    // command leaves Fit.
    ZViewZoom zoom;
    EXPECT_FALSE(zoom.FitTo(750, 450));
    EXPECT_DOUBLE_EQ(zoom.Factor(), 1.0);
    zoom.SetFit(true);
    EXPECT_TRUE(zoom.FitTo(750, 450));
    EXPECT_FALSE(zoom.FitTo(750, 450)) << "the same size again changes nothing";
    zoom.ZoomIn();
    EXPECT_FALSE(zoom.Fits());
    EXPECT_DOUBLE_EQ(zoom.Factor(), 0.67);
}

// A viewport pixel shows, and a press on it means, the map pixel under the
// pixel's centre.
TEST(ViewZoom, ViewportPixelsShowTheMapPixelUnderTheirCentre)
{
    const struct {
        double factor;
        int viewport, scroll, map;
    } rows[] = {
        {1.0, 10, 300, 310},  {1.0, 0, 0, 0},      {4.0, 0, 0, 0},    {4.0, 3, 0, 0},   {4.0, 4, 0, 1},
        {4.0, 10, 4000, 1002}, {0.25, 0, 0, 2},     {0.25, 1, 0, 6},   {0.25, 374, 0, 1498},
        {1.25, 74, 0, 59},    {1.25, 75, 0, 60},   {2.0, 119, 0, 59}, {2.0, 120, 0, 60},
    };
    for (const auto& row : rows) {
        ZViewZoom zoom;
        zoom.SetFactor(row.factor);
        EXPECT_EQ(zoom.MapPixel(row.viewport, row.scroll), row.map)
            << row.factor << " " << row.viewport << "+" << row.scroll;
    }
}
} // namespace
