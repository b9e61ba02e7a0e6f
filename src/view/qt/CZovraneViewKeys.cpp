// The map view's keyboard: the cell cursor, its keys, the focus that shows
// it.
#include "CZovraneView.h"

#include "doc/ZGeometry.h"
#include "view/qt/ZMapOverlay.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace ZGeometry;

namespace {
// The cursor's keys. Other keys, Ctrl with an arrow among them, scroll the
// map as the scroll area does: Page Up and Page Down by the whole map, an
// arrow by one pixel.
std::optional<ZCellMove> CellMoveOf(int key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_Left: return ZCellMove::kLeft;
        case Qt::Key_Right: return ZCellMove::kRight;
        case Qt::Key_Up: return ZCellMove::kUp;
        case Qt::Key_Down: return ZCellMove::kDown;
        case Qt::Key_Home: return ZCellMove::kRowStart;
        case Qt::Key_End: return ZCellMove::kRowEnd;
        default: return std::nullopt;
        }
    }
    if (modifiers == Qt::ControlModifier && key == Qt::Key_Home)
        return ZCellMove::kFirstCell;
    if (modifiers == Qt::ControlModifier && key == Qt::Key_End)
        return ZCellMove::kLastCell;
    return std::nullopt;
}

bool IsPressKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}
} // namespace

bool CZovraneView::ShowsCursor() const
{
    return m_bCursorShown && m_cursor.IsPlaced() && hasFocus();
}

int CZovraneView::FirstCellInView() const
{
    // From the viewport's top-left edge (not its first pixel's middle),
    // so that at a zoom below 100 % the cell starting there counts.
    const QPoint scroll = ScrollPosition();
    const auto first = [](double map) {
        return int(std::ceil(std::max(map, 0.0) / kGridCellSize - 1e-9));
    };
    const int col = first(m_zoom.ToMap(0, scroll.x()));
    const int row = first(m_zoom.ToMap(0, scroll.y()));
    return GridCellIndex(std::min(row, kGridRows - 1), std::min(col, kGridColumns - 1));
}

void CZovraneView::UpdateCursorText()
{
    // Each change is announced to screen readers, which read it out: only
    // a text that differs is set.
    const QString text = m_cursor.IsPlaced() ? HoverText(m_cursor.Cell()) : QString();
    if (text != accessibleDescription())
        setAccessibleDescription(text);
}

void CZovraneView::MoveCursor(ZCellMove move)
{
    // After a press beside the map the first key only shows where it starts.
    if (m_cursor.IsPlaced())
        m_cursor.Move(move);
    else
        m_cursor.Place(FirstCellInView());
    ShowCursor();
}

void CZovraneView::PlaceCursorUnshown(int cell)
{
    m_cursor.Place(cell);
    m_bCursorShown = false;
    UpdateCursorText();
}

void CZovraneView::ShowCursor()
{
    m_bCursorShown = true;
    m_bHoverFromKeys = true;
    ShowMapRect(ZMapOverlay::CellRect(m_cursor.Cell()), false);
    SetHoverCell(m_cursor.Cell());
    UpdateCursorText();
    viewport()->update();
}

void CZovraneView::PressCursor()
{
    // With no cell yet (after a press beside the map) the key only shows
    // where the cursor starts.
    const bool placed = m_cursor.IsPlaced();
    if (!placed)
        m_cursor.Place(FirstCellInView());
    ShowCursor();
    if (!placed)
        return;
    emit activated();
    const QRect cell = ZMapOverlay::CellRect(m_cursor.Cell());
    PressMap(cell.topLeft() + QPoint(kGridCellSize / 2, kGridCellSize / 2));
}

void CZovraneView::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (const std::optional<ZCellMove> move = CellMoveOf(event->key(), modifiers)) {
        MoveCursor(*move);
        event->accept();
        return;
    }
    if (modifiers == Qt::NoModifier && IsPressKey(event->key())) {
        // A held key presses once: a repeat would place a unit's three
        // positions on one cell.
        if (!event->isAutoRepeat())
            PressCursor();
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void CZovraneView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    switch (event->reason()) {
    case Qt::MouseFocusReason:
        // The press that brought the focus places the cursor, unshown.
        m_bCursorShown = false;
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        // Back from a dialog or a menu: as it was.
        break;
    default:
        // Reached with Tab, F6 or the program: the cursor shows on its
        // cell while that is in view, else on the first cell in view.
        if (!m_cursor.IsPlaced() || !viewport()->rect().contains(OnViewport(ZMapOverlay::CellRect(m_cursor.Cell()))))
            m_cursor.Place(FirstCellInView());
        ShowCursor();
        break;
    }
    viewport()->update();
}

void CZovraneView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    // The focus went elsewhere in the window: the hover is the mouse's again.
    if (m_bHoverFromKeys) {
        m_bHoverFromKeys = false;
        UpdateHover();
    }
}
