/*
 * Steps, sets or fits the zoom factor and converts sizes and positions with it. Each write to the
 * factor goes through Clamp, so the divisions never meet zero. SetFactor ends Fit; FitTo writes
 * the factor directly and so keeps Fit on.
 */
#include "ZViewZoom.h"

#include "doc/ZGeometry.h"

#include <algorithm>
#include <cmath>

using namespace ZGeometry;

namespace {
// Factors this close count as the same step, so that a step from a fitted
// factor always shows: 0.333 is the step of 33 %.
constexpr double kSameStep = 0.005;

double StepFactor(int percent)
{
    return percent / 100.0;
}
} // namespace

double ZViewZoom::Clamp(double factor)
{
    // std::clamp would hand a NaN back unchanged, as its comparisons are all false.
    if (std::isnan(factor))
        return 1.0;
    return std::clamp(factor, kMinFactor, kMaxFactor);
}

void ZViewZoom::SetFactor(double factor)
{
    m_dFactor = Clamp(factor);
    m_bFit = false;
}

void ZViewZoom::ZoomIn()
{
    for (const int percent : kStepPercents)
        if (StepFactor(percent) > m_dFactor + kSameStep) {
            SetFactor(StepFactor(percent));
            return;
        }
    SetFactor(m_dFactor);
}

void ZViewZoom::ZoomOut()
{
    // Largest first, so the first hit is the nearest step below: a fitted 0.333 skips 33 % and
    // goes to 0.25.
    for (auto it = kStepPercents.rbegin(); it != kStepPercents.rend(); ++it)
        if (StepFactor(*it) < m_dFactor - kSameStep) {
            SetFactor(StepFactor(*it));
            return;
        }
    SetFactor(m_dFactor);
}

double ZViewZoom::FitFactor(int width, int height)
{
    return Clamp(std::min(double(std::max(width, 0)) / kMapWidth, double(std::max(height, 0)) / kMapHeight));
}

bool ZViewZoom::FitTo(int width, int height)
{
    if (!m_bFit)
        return false;
    const double factor = FitFactor(width, height);
    if (factor == m_dFactor)
        return false;
    m_dFactor = factor;
    return true;
}

int ZViewZoom::ScaledWidth() const
{
    return int(std::lround(kMapWidth * m_dFactor));
}

int ZViewZoom::ScaledHeight() const
{
    return int(std::lround(kMapHeight * m_dFactor));
}

int ZViewZoom::MapPixel(int viewport, int scroll) const
{
    // Floor, not truncation: at factor 4, position -1 gives -0.125 and so map pixel -1, where a
    // plain cast would give 0, on the map.
    return int(std::floor((viewport + scroll + 0.5) / m_dFactor));
}
