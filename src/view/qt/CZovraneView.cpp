#include "CZovraneView.h"

#include "doc/ZGeometry.h"
#include "doc/ZovraneDoc.h"
#include "ui/core/ZPrompter.h"
#include "view/core/ZMapClick.h"
#include "view/render/ZMapPainter.h"

#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

using namespace ZGeometry;

CZovraneView::CZovraneView(CZovraneDoc& doc, ZPrompter& prompter, QWidget* parent)
    : QAbstractScrollArea(parent), m_doc(doc), m_prompter(prompter)
{
    setObjectName(QStringLiteral("mapView"));
    setAccessibleName(QStringLiteral("Map"));
    viewport()->setObjectName(QStringLiteral("mapViewport"));
    // The paint covers every pixel itself: the map, and a neutral surround
    // where the pane is larger than the map. No background fill first.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    UpdateScrollBars();
}

void CZovraneView::OnInitialUpdate()
{
    UpdateScrollBars();
    RequestRepaint();
}

void CZovraneView::RequestRepaint()
{
    // update() posts at most one paint for any number of calls before it runs.
    viewport()->update();
}

QPoint CZovraneView::ScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CZovraneView::OnLButtonDown(const QPoint& point)
{
    const QPoint map = point + ScrollPosition();
    OnMapPress(m_doc, *this, map.x(), map.y());
}

void CZovraneView::ShowTileSelected(int cell, int x, int y)
{
    emit tileSelected(cell, x, y);
}

void CZovraneView::RunVictoryDialog(std::string& name, unsigned& points)
{
    // The result is not needed: on Cancel name and points keep their presets.
    m_prompter.EditVictory(name, points);
}

void CZovraneView::ShowMessage(const std::string& text, int type)
{
    m_prompter.ShowMessage(text, type);
}

void CZovraneView::ResetDeployForm()
{
    emit deployFormResetRequested();
}

void CZovraneView::UpdateScrollBars()
{
    // A shaft click scrolls by the whole map, an arrow click by one pixel.
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, kMapWidth - view.width()));
    horizontalScrollBar()->setPageStep(kMapWidth);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setRange(0, std::max(0, kMapHeight - view.height()));
    verticalScrollBar()->setPageStep(kMapHeight);
    verticalScrollBar()->setSingleStep(1);
}

void CZovraneView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QPoint scroll = ScrollPosition();
    const QRegion surround = QRegion(viewport()->rect()) - QRect(-scroll, QSize(kMapWidth, kMapHeight));
    for (const QRect& rect : surround)
        painter.fillRect(rect, QColor(64, 64, 64));
    painter.translate(-scroll.x(), -scroll.y());
    ZMapPainter::Draw(painter, m_doc);
}

void CZovraneView::mousePressEvent(QMouseEvent* event)
{
    // Activation first: a completed placement then moves the active pane on
    // to the deployment form.
    emit activated();
    if (event->button() == Qt::LeftButton)
        OnLButtonDown(event->position().toPoint());
    event->accept();
}

void CZovraneView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    UpdateScrollBars();
}

void CZovraneView::scrollContentsBy(int, int)
{
    RequestRepaint();
}

void CZovraneView::DrawFitted(QPainter& painter, const QRect& page, const CZovraneDoc& doc)
{
    if (page.width() <= 0 || page.height() <= 0)
        return;
    const double scale = std::min(double(page.width()) / kMapWidth, double(page.height()) / kMapHeight);
    painter.save();
    painter.translate(page.topLeft());
    painter.scale(scale, scale);
    painter.setClipRect(QRect(0, 0, kMapWidth, kMapHeight));
    ZMapPainter::Draw(painter, doc);
    painter.restore();
}

