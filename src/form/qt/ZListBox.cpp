#include "ZListBox.h"

#include <QMouseEvent>

namespace {
// Only the left button reaches the list: the event of another button is
// taken here and changes nothing.
bool DropsOtherButton(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        return false;
    event->accept();
    return true;
}
} // namespace

ZListBox::ZListBox(QWidget* parent) : QListWidget(parent)
{
    setSortingEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Qt hands the focus to a click-focus widget before the press reaches
    // it, whatever the button; the list takes it itself when a press picks.
    setFocusPolicy(Qt::TabFocus);
}

void ZListBox::TakeLeftPress(QPoint pos)
{
    m_nRowUnderPress = indexAt(pos).row();
    if (m_nRowUnderPress >= 0)
        setFocus(Qt::MouseFocusReason);
}

void ZListBox::mousePressEvent(QMouseEvent* event)
{
    if (DropsOtherButton(event))
        return;
    TakeLeftPress(event->position().toPoint());
    QListWidget::mousePressEvent(event);
}

void ZListBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (DropsOtherButton(event))
        return;
    QListWidget::mouseReleaseEvent(event);
}

void ZListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt takes a double click on an entry it did not see pressed as a press.
    if (DropsOtherButton(event))
        return;
    TakeLeftPress(event->position().toPoint());
    QListWidget::mouseDoubleClickEvent(event);
}

void ZListBox::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() == Qt::NoButton) {
        QListWidget::mouseMoveEvent(event); // hover only
        return;
    }
    // Qt selects the entry under the mouse on every move with the left
    // button held, again and again; other buttons select nothing here.
    const int row = indexAt(event->position().toPoint()).row();
    if (!(event->buttons() & Qt::LeftButton) || row == m_nRowUnderPress) {
        event->accept();
        return;
    }
    m_nRowUnderPress = row;
    QListWidget::mouseMoveEvent(event);
}
