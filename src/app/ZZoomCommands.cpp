/*
 * Joins the four zoom actions to the map view and carries the zoom to and from the profile. The
 * view holds the zoom itself, so nothing is kept here: an action changes the view, and the view's
 * zoomChanged signal leads back to UpdateActions.
 */
#include "ZZoomCommands.h"

#include "ZFrameActions.h"

#include "view/qt/CZovraneView.h"

#include <QAction>
#include <QSettings>

#include <cmath>

namespace {
const QString kZoomKey = QStringLiteral("Settings/Zoom");
const QString kZoomFitKey = QStringLiteral("Settings/ZoomFit");
} // namespace

ZZoomCommands::ZZoomCommands(const ZFrameActions& actions, CZovraneView& view, QObject* parent)
    : QObject(parent), m_actions(actions), m_view(view)
{
    connect(actions.m_pZoomIn, &QAction::triggered, &view, &CZovraneView::ZoomIn);
    connect(actions.m_pZoomOut, &QAction::triggered, &view, &CZovraneView::ZoomOut);
    connect(actions.m_pActualSize, &QAction::triggered, &view, [&view] { view.SetZoomFactor(1.0); });
    connect(actions.m_pFitToWindow, &QAction::triggered, &view, &CZovraneView::SetFit);
    connect(&view, &CZovraneView::zoomChanged, this, &ZZoomCommands::UpdateActions);
    // The signal tells only of later changes, so the first state is taken from the view here.
    UpdateActions();
}

void ZZoomCommands::UpdateActions()
{
    const ZViewZoom& zoom = m_view.Zoom();
    m_actions.m_pFitToWindow->setChecked(zoom.Fits());
    m_actions.m_pZoomIn->setEnabled(zoom.Factor() < ZViewZoom::kMaxFactor);
    m_actions.m_pZoomOut->setEnabled(zoom.Factor() > ZViewZoom::kMinFactor);
}

void ZZoomCommands::Read(const QSettings& profile)
{
    bool ok = false;
    const double percent = profile.value(kZoomKey, 100).toDouble(&ok);
    // A NaN fails both comparisons and so gives 1.0 as well.
    const double factor = ok && percent >= ZViewZoom::kMinFactor * 100 && percent <= ZViewZoom::kMaxFactor * 100
                              ? percent / 100
                              : 1.0;
    m_view.SetZoomFactor(factor);
    if (profile.value(kZoomFitKey, false).toBool())
        m_view.SetFit(true);
}

void ZZoomCommands::Write(QSettings& profile) const
{
    const ZViewZoom& zoom = m_view.Zoom();
    // Kept as a percentage with one decimal: a factor of 1.2346 becomes 1235, is written as 123.5
    // and read back as 1.235.
    profile.setValue(kZoomKey, std::round(zoom.Factor() * 1000) / 10);
    profile.setValue(kZoomFitKey, zoom.Fits());
}
