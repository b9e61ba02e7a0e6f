// The map view's zoom and scrolling: the conversions between viewport and
// map points, the zoom commands, Fit to Window and the wheel.
#include "CZovraneView.h"

#include "doc/ZGeometry.h"
#include "view/qt/ZMapOverlay.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

using namespace ZGeometry;

namespace {
// One notch of a mouse wheel, in eighths of a degree.
constexpr int kNotch = 120;

// The least scroll on one axis that brings [from, from + length) (viewport
// pixels) into [0, viewLength): its start when it is the longer.
int LeastScroll(int from, int length, int viewLength)
{
    if (from < 0 || length > viewLength)
        return from;
    if (from + length > viewLength)
        return from + length - viewLength;
    return 0;
}
} // namespace

QPoint CZovraneView::MapPointAt(const QPoint& point) const
{
    const QPoint scroll = ScrollPosition();
    return {m_zoom.MapPixel(point.x(), scroll.x()), m_zoom.MapPixel(point.y(), scroll.y())};
}

QRect CZovraneView::OnViewport(const QRect& rect) const
{
    const ZRect screen = ZMapOverlay::OnScreen(ZRect{rect.left(), rect.top(), rect.left() + rect.width(),
                                                     rect.top() + rect.height()},
                                               m_zoom.Factor());
    return QRect(screen.left, screen.top, screen.right - screen.left, screen.bottom - screen.top)
        .translated(-ScrollPosition());
}

void CZovraneView::ApplyZoom(const ZViewZoom& zoom, const QPointF& anchor)
{
    const QPoint scroll = ScrollPosition();
    const QPointF map(m_zoom.ToMap(anchor.x(), scroll.x()), m_zoom.ToMap(anchor.y(), scroll.y()));
    const bool changed = zoom.Factor() != m_zoom.Factor() || zoom.Fits() != m_zoom.Fits();
    m_zoom = zoom;
    UpdateScrollBars();
    if (m_zoom.Fits()) {
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    } else {
        horizontalScrollBar()->setValue(int(std::lround(map.x() * m_zoom.Factor() - anchor.x())));
        verticalScrollBar()->setValue(int(std::lround(map.y() * m_zoom.Factor() - anchor.y())));
    }
    viewport()->update();
    UpdateHover();
    if (changed)
        emit zoomChanged();
}

void CZovraneView::ZoomIn()
{
    ZViewZoom zoom = m_zoom;
    zoom.ZoomIn();
    ApplyZoom(zoom, QRectF(viewport()->rect()).center());
}

void CZovraneView::ZoomOut()
{
    ZViewZoom zoom = m_zoom;
    zoom.ZoomOut();
    ApplyZoom(zoom, QRectF(viewport()->rect()).center());
}

void CZovraneView::SetZoomFactor(double factor)
{
    ZViewZoom zoom = m_zoom;
    zoom.SetFactor(factor);
    ApplyZoom(zoom, QRectF(viewport()->rect()).center());
}

void CZovraneView::SetFit(bool fit)
{
    if (!fit) {
        if (m_zoom.Fits()) {
            m_zoom.SetFit(false);
            emit zoomChanged();
        }
        return;
    }
    ZViewZoom zoom = m_zoom;
    zoom.SetFit(true);
    Refit(zoom);
}

void CZovraneView::Refit(ZViewZoom zoom)
{
    // The size the viewport has once the scroll bars are gone, as they are
    // at a fitted zoom.
    const QSize size = maximumViewportSize();
    zoom.FitTo(size.width(), size.height());
    ApplyZoom(zoom, QPointF(0, 0));
}

void CZovraneView::ShowMapRect(const QRect& rect, bool centre)
{
    const QRect shown = OnViewport(rect);
    if (viewport()->rect().contains(shown))
        return;
    const QPoint scroll = ScrollPosition();
    if (!centre) {
        horizontalScrollBar()->setValue(scroll.x() + LeastScroll(shown.left(), shown.width(), viewport()->width()));
        verticalScrollBar()->setValue(scroll.y() + LeastScroll(shown.top(), shown.height(), viewport()->height()));
        return;
    }
    horizontalScrollBar()->setValue(scroll.x() + shown.left() + shown.width() / 2 - viewport()->width() / 2);
    verticalScrollBar()->setValue(scroll.y() + shown.top() + shown.height() / 2 - viewport()->height() / 2);
}

int CZovraneView::WheelStep() const
{
    const int third = kGridCellSize / 3;
    return std::max(third, int(std::lround(third * m_zoom.Factor())));
}

void CZovraneView::wheelEvent(QWheelEvent* event)
{
    event->accept();
    if (event->modifiers() & Qt::ControlModifier) {
        // Zooms about the mouse: the map point under it stays there.
        m_nZoomAngle += event->angleDelta().y();
        while (std::abs(m_nZoomAngle) >= kNotch) {
            ZViewZoom zoom = m_zoom;
            if (m_nZoomAngle > 0) {
                zoom.ZoomIn();
                m_nZoomAngle -= kNotch;
            } else {
                zoom.ZoomOut();
                m_nZoomAngle += kNotch;
            }
            ApplyZoom(zoom, event->position());
        }
        return;
    }
    // Touchpads tell pixels; wheels tell notches, each a readable step.
    QPoint delta = event->pixelDelta();
    if (delta.isNull())
        delta = event->angleDelta() * WheelStep() / kNotch;
    if ((event->modifiers() & (Qt::ShiftModifier | Qt::AltModifier)) && delta.x() == 0)
        delta = QPoint(delta.y(), 0);
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
}
