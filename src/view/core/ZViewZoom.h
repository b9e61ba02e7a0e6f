#pragma once

#include <array>

/// The map view's zoom: how many screen pixels one map pixel takes (the
/// factor, 0.25 to 4), whether it follows the pane's size (Fit), and the
/// arithmetic between map pixels and viewport pixels. A viewport pixel
/// shows the map pixel under its centre; a press at a viewport pixel means
/// that map pixel, so what is pressed is what is shown.
class ZViewZoom {
public:
    static constexpr double kMinFactor = 0.25;
    static constexpr double kMaxFactor = 4.0;
    /// The factors Zoom In and Zoom Out step through, in percent.
    static constexpr std::array<int, 11> kStepPercents = {25, 33, 50, 67, 75, 100, 125, 150, 200, 300, 400};

    double Factor() const { return m_dFactor; }
    bool Fits() const { return m_bFit; }

    /// Sets the factor, kept within 0.25 to 4; leaves Fit.
    void SetFactor(double factor);
    /// The next step above (below) the factor; leaves Fit. At the bound the
    /// factor stays.
    void ZoomIn();
    void ZoomOut();
    /// Turns Fit on or off; on, the factor follows FitTo.
    void SetFit(bool fit) { m_bFit = fit; }
    /// While Fit is on: the factor becomes FitFactor(width, height).
    /// Returns whether the factor changed.
    bool FitTo(int width, int height);

    /// The largest factor at which the whole map fits width x height pixels,
    /// kept within 0.25 to 4.
    static double FitFactor(int width, int height);
    /// factor within 0.25 to 4 (1 for a value that is not a number).
    static double Clamp(double factor);

    /// The map's size on screen at this factor, in whole pixels.
    int ScaledWidth() const;
    int ScaledHeight() const;

    /// The map pixel (possibly beside the map) that viewport pixel
    /// viewport shows with the view scrolled by scroll screen pixels, on
    /// one axis.
    int MapPixel(int viewport, int scroll) const;
    /// The map coordinate under viewport coordinate viewport, on one axis.
    double ToMap(double viewport, int scroll) const { return (viewport + scroll) / m_dFactor; }

private:
    double m_dFactor = 1.0;
    bool m_bFit = false;
};
