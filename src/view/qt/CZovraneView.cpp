#include "CZovraneView.h"

#include "doc/ZEditMode.h"
#include "doc/ZGeometry.h"
#include "doc/ZovraneDoc.h"
#include "ui/core/ZPrompter.h"
#include "ui/qt/ZStepNames.h"
#include "ui/qt/ZWindows1252Text.h"
#include "view/core/ZMapClick.h"
#include "view/core/ZZoneBand.h"
#include "view/qt/ZFlagCursors.h"
#include "view/qt/ZMapOverlay.h"
#include "view/render/ZMapPainter.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPainter>
#include <QScrollBar>
#include <QStringList>
#include <QToolTip>

#include <algorithm>

using namespace ZEditMode;
using namespace ZGeometry;

namespace {
// One press serves every armed mode, so it may complete several steps at once.
QString StepName(const ZPressOutcome& outcome, const CZovraneDoc& doc)
{
    QStringList steps;
    if (outcome.flagPlaced)
        steps.append(ZStepNames::PlaceFlag(outcome.flagName));
    if (outcome.flagCleared)
        steps.append(ZStepNames::ClearFlag(outcome.flagName));
    if (outcome.zonesCaptured)
        steps.append(ZStepNames::CaptureZones(outcome.zonesCaptured));
    const bool slotInRange = doc.m_nPlaceSection >= 0 && doc.m_nPlaceSection < kSectionCount && doc.m_nPlaceSlot >= 0
                             && doc.m_nPlaceSlot < kSlotCount;
    if (outcome.unitPlaced && slotInRange)
        steps.append(ZStepNames::PlaceUnit(doc.m_nPlaceSlot,
                                           doc.m_deploySlots[doc.m_nPlaceSection][doc.m_nPlaceSlot].unitType.View()));
    if (outcome.hypoPlaced && slotInRange)
        steps.append(ZStepNames::PlaceHypothetical(doc.m_nPlaceSlot));
    return steps.join(QStringLiteral(", "));
}

// The parts a press may write into: those of the modes armed before it.
// A press with nothing armed changes nothing in the document.
ZDocument::Parts PressParts(const CZovraneDoc& doc)
{
    ZDocument::Parts parts;
    if (doc.m_nFlagMode == kFlagPlace || doc.m_nFlagMode == kFlagClear)
        parts |= ZDocument::kFlags | ZDocument::kModes;
    for (const int mode : doc.m_zoneMode)
        if (mode == kZoneFirstArmed || mode == kZoneSecondArmed)
            parts |= ZDocument::kZones | ZDocument::kModes;
    if (doc.m_nUnitPlaceMode == kPlaceArmed || doc.m_nHypoPlaceMode == kPlaceArmed)
        parts |= ZDocument::kDots | ZDocument::kModes;
    return parts;
}
} // namespace

CZovraneView::CZovraneView(ZDocument& document, ZPrompter& prompter, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document), m_doc(document.Doc()), m_prompter(prompter)
{
    setObjectName(QStringLiteral("mapView"));
    setAccessibleName(QStringLiteral("Map"));
    viewport()->setObjectName(QStringLiteral("mapViewport"));
    // The paint covers every pixel itself: the map, and a neutral surround
    // where the pane is larger than the map. No background fill first.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Moves without a button pressed tell the hover text.
    viewport()->setMouseTracking(true);
    m_markTimer.setSingleShot(true);
    connect(&m_markTimer, &QTimer::timeout, this, [this] {
        m_markedCells.clear();
        viewport()->update();
    });
    connect(&m_document, &ZDocument::changed, this, &CZovraneView::OnDocumentChanged);
    UpdateScrollBars();
}

void CZovraneView::OnInitialUpdate()
{
    UpdateScrollBars();
    viewport()->update();
    SyncWithDocument();
}

void CZovraneView::Repaint()
{
    // update() posts at most one paint for any number of calls before it runs.
    m_picture.Invalidate();
    viewport()->update();
}

void CZovraneView::OnDocumentChanged(ZDocument::Parts parts)
{
    if (parts & ZDocument::kMap)
        m_picture.MapChanged();
    // Drawn anew at the next paint after any change: a failed map read
    // blanks the map and announces only its texts, and the next paint,
    // whatever its cause, shows the blank map.
    m_picture.Invalidate();
    // The labels also name what the roster holds: a slot freed loses its number.
    ZDocument::Parts drawn = ZDocument::kDrawn;
    if (m_bLabelMarkers)
        drawn |= ZDocument::kRoster;
    if (parts & drawn)
        viewport()->update();
    SyncWithDocument();
}

void CZovraneView::SetLabelMarkers(bool on)
{
    if (on == m_bLabelMarkers)
        return;
    m_bLabelMarkers = on;
    viewport()->update();
}

void CZovraneView::RequestRepaint()
{
    m_bPressRepaint = true;
}

void CZovraneView::AnnouncePress()
{
    if (!m_bPressRepaint)
        return;
    m_bPressRepaint = false;
    m_document.Changed(m_pressParts);
}

QPoint CZovraneView::ScrollPosition() const
{
    return {horizontalScrollBar()->value(), verticalScrollBar()->value()};
}

void CZovraneView::OnLButtonDown(const QPoint& point)
{
    PressMap(MapPointAt(point));
}

void CZovraneView::PressMap(const QPoint& map)
{
    m_pressParts = PressParts(m_doc);
    // A press that only takes a first corner asks for no repaint, yet it
    // writes the corner and moves the mode on: announced all the same.
    m_bPressRepaint = true;
    const ZPressOutcome outcome = OnMapPress(m_doc, *this, map.x(), map.y());
    AnnouncePress();
    // A completed placement disarms its mode after its message was
    // announced; the prompt and cursor follow here.
    SyncWithDocument();
    if (outcome.Completed())
        emit stepDone(StepName(outcome, m_doc));
}

void CZovraneView::ShowTileSelected(int cell, int x, int y)
{
    emit tileSelected(cell, x, y);
}

void CZovraneView::RunVictoryDialog(std::string& name, unsigned& points)
{
    HidePressPrompt();
    // The result is not needed: on Cancel name and points keep their presets.
    m_prompter.EditVictory(name, points);
}

void CZovraneView::ShowMessage(const std::string& text, ZMessageType type)
{
    // What the press drew so far shows behind the message.
    AnnouncePress();
    HidePressPrompt();
    m_prompter.ShowMessage(text, type);
}

void CZovraneView::HidePressPrompt()
{
    // A dialog or a report opens only in the middle of a press: what the
    // next press does is not told while it is open, and the press tells it
    // again afterwards if an edit is still armed.
    if (!m_strPressPrompt.isEmpty()) {
        m_strPressPrompt.clear();
        emit pressPromptChanged(m_strPressPrompt);
    }
}

void CZovraneView::ResetDeployForm()
{
    emit deployFormResetRequested();
}

void CZovraneView::UpdateScrollBars()
{
    // A shaft click scrolls by the whole map, an arrow click by one pixel;
    // the wheel has its own step (wheelEvent).
    const QSize view = viewport()->size();
    const int width = m_zoom.ScaledWidth();
    const int height = m_zoom.ScaledHeight();
    horizontalScrollBar()->setRange(0, std::max(0, width - view.width()));
    horizontalScrollBar()->setPageStep(width);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setRange(0, std::max(0, height - view.height()));
    verticalScrollBar()->setPageStep(height);
    verticalScrollBar()->setSingleStep(1);
}

void CZovraneView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const QPoint scroll = ScrollPosition();
    m_picture.Paint(painter, m_doc, ZDrawOptions::Screen(m_bLabelMarkers), m_zoom, scroll, viewport()->size());
    // What exists on screen only, over the map.
    painter.translate(-scroll.x(), -scroll.y());
    ZMapOverlay::DrawZoneBands(painter, PendingZoneBands(m_doc, m_nHoverCell), m_zoom.Factor());
    for (const int cell : m_markedCells)
        ZMapOverlay::DrawMark(painter, cell, m_zoom.Factor());
    if (ShowsCursor())
        ZMapOverlay::DrawCursor(painter, m_cursor.Cell(), m_zoom.Factor());
}

void CZovraneView::mousePressEvent(QMouseEvent* event)
{
    // Activation first: a completed placement then moves the active pane on
    // to the deployment form.
    emit activated();
    if (event->button() == Qt::LeftButton) {
        // The keys go on from the pressed cell; the mouse needs no highlight.
        PlaceCursorUnshown(CellAt(event->position().toPoint()));
        OnLButtonDown(event->position().toPoint());
    }
    event->accept();
}

void CZovraneView::mouseMoveEvent(QMouseEvent* event)
{
    // A move to where the mouse already was (one the window system makes
    // up when the window comes back) leaves the hover with the keys.
    const QPoint point = event->position().toPoint();
    if (m_bMouseInside && point == m_mousePoint) {
        event->accept();
        return;
    }
    m_mousePoint = point;
    m_bMouseInside = true;
    m_bHoverFromKeys = false;
    UpdateHover();
    event->accept();
}

bool CZovraneView::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Leave:
        m_bMouseInside = false;
        UpdateHover();
        break;
    case QEvent::ToolTip:
        return ShowsToolTip(event);
    default:
        break;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

int CZovraneView::CellAt(const QPoint& point) const
{
    const QPoint map = MapPointAt(point);
    if (map.x() < 0 || map.y() < 0 || map.x() >= kMapWidth || map.y() >= kMapHeight)
        return -1;
    return GridCellIndex(map.y() / kGridCellSize, map.x() / kGridCellSize);
}

QString CZovraneView::HoverText(int cell) const
{
    return ZWindows1252Text::ToQString(DescribeCell(m_doc, m_doc.m_zoneOn, cell));
}

void CZovraneView::UpdateHover()
{
    if (!m_bHoverFromKeys)
        SetHoverCell(m_bMouseInside ? CellAt(m_mousePoint) : -1);
}

void CZovraneView::SetHoverCell(int cell)
{
    if (cell == m_nHoverCell)
        return;
    m_nHoverCell = cell;
    if (!PendingZoneBands(m_doc, -1).empty())
        viewport()->update();
    if (cell < 0) {
        m_strHoverText.clear();
        emit hoverLeft();
        return;
    }
    m_strHoverText = HoverText(cell);
    emit cellHovered(cell, m_strHoverText);
}

void CZovraneView::SyncWithDocument()
{
    if (m_nHoverCell >= 0) {
        const QString text = HoverText(m_nHoverCell);
        if (text != m_strHoverText) {
            m_strHoverText = text;
            emit cellHovered(m_nHoverCell, text);
            // A tooltip left open over the cell (after an undo by key, say)
            // tells what stands there now.
            if (QToolTip::isVisible() && m_bMouseInside) {
                const QRect stay = OnViewport(ZMapOverlay::CellRect(m_nHoverCell));
                QToolTip::showText(viewport()->mapToGlobal(m_mousePoint), text, viewport(), stay);
            }
        }
    }
    UpdateCursorText();
    const bool flagArmed = m_doc.m_nFlagMode == kFlagPlace || m_doc.m_nFlagMode == kFlagClear;
    const int flagMode = flagArmed ? m_doc.m_nFlagMode : kFlagIdle;
    if (flagMode != m_nCursorFlagMode) {
        m_nCursorFlagMode = flagMode;
        if (flagMode == kFlagPlace)
            viewport()->setCursor(ZFlagCursors::Place());
        else if (flagMode == kFlagClear)
            viewport()->setCursor(ZFlagCursors::Clear());
        else
            viewport()->unsetCursor();
    }
    const QString prompt = ZWindows1252Text::ToQString(DescribeNextPress(m_doc));
    if (prompt != m_strPressPrompt) {
        m_strPressPrompt = prompt;
        emit pressPromptChanged(prompt);
    }
}

// The tooltip is the hover text of the cell under the help event, and it
// goes away once the mouse leaves that cell.
bool CZovraneView::ShowsToolTip(QEvent* event)
{
    const auto* help = static_cast<QHelpEvent*>(event);
    const int cell = CellAt(help->pos());
    if (cell < 0) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    const QRect stay = OnViewport(ZMapOverlay::CellRect(cell));
    QToolTip::showText(help->globalPos(), HoverText(cell), viewport(), stay);
    return true;
}

void CZovraneView::MarkCell(int cell)
{
    MarkCells({cell});
}

void CZovraneView::MarkCells(const std::vector<int>& cells)
{
    std::vector<int> marked;
    QRect bounds;
    for (const int cell : cells) {
        if (cell < 0 || cell >= kGridCellCount)
            continue;
        marked.push_back(cell);
        bounds |= ZMapOverlay::CellRect(cell);
    }
    if (marked.empty())
        return;
    // Cells too far apart to show together at this zoom: the first one shows.
    const QSize shown = OnViewport(bounds).size();
    const QSize view = viewport()->size();
    ShowMapRect(shown.width() <= view.width() && shown.height() <= view.height()
                    ? bounds
                    : ZMapOverlay::CellRect(marked.front()));
    m_markedCells = std::move(marked);
    m_markTimer.start(kMarkMilliseconds);
    // The keys go on from what the user chose, as after a mouse press: the
    // highlight waits until the keys bring the focus to the map.
    PlaceCursorUnshown(m_markedCells.front());
    viewport()->update();
}

void CZovraneView::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_zoom.Fits())
        Refit(m_zoom);
    else
        UpdateScrollBars();
}

void CZovraneView::scrollContentsBy(int, int)
{
    viewport()->update();
    // The map moved under a resting mouse.
    UpdateHover();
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

