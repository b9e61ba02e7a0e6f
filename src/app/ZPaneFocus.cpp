#include "ZPaneFocus.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>

namespace {
bool CanTakeFocus(const QWidget* widget, const QWidget* root)
{
    return widget->isEnabled() && widget->isVisibleTo(root) && (widget->focusPolicy() & Qt::TabFocus);
}

// The first text field Tab would reach inside root, or root itself. A key
// meant for the form must change nothing the user never chose: Space would
// press a button, and an arrow key would move a list, a drop-down list (the
// shown section) or the radio group, while in a text field it only moves
// the cursor.
QWidget* FirstFocusable(QWidget* root)
{
    if (root->focusPolicy() & Qt::TabFocus)
        return root;
    for (QWidget* w = root->nextInFocusChain(); w && w != root; w = w->nextInFocusChain()) {
        if (root->isAncestorOf(w) && CanTakeFocus(w, root) && qobject_cast<QLineEdit*>(w))
            return w;
    }
    return root;
}
} // namespace

ZPaneFocus::ZPaneFocus(const std::array<Pane, kPaneCount>& panes) : m_panes(panes)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { OnFocusChanged(now); });
    // A press anywhere in a pane makes it active, also on a spot that takes
    // no focus (a form's background).
    qApp->installEventFilter(this);
}

ZPaneFocus::~ZPaneFocus()
{
    qApp->removeEventFilter(this);
}

void ZPaneFocus::SetActivePane(int pane, bool giveFocus)
{
    if (pane < 0 || pane >= kPaneCount)
        return;
    m_nActivePane = pane;
    emit activePaneChanged(pane);
    if (giveFocus)
        FocusTarget(pane)->setFocus(Qt::OtherFocusReason);
}

void ZPaneFocus::NextPane()
{
    SetActivePane((m_nActivePane + 1) % kPaneCount);
}

void ZPaneFocus::PrevPane()
{
    SetActivePane((m_nActivePane + kPaneCount - 1) % kPaneCount);
}

// A pane made active gives the focus back to the control that had it last
// in that pane, as long as that control can still take it.
QWidget* ZPaneFocus::FocusTarget(int pane) const
{
    QWidget* root = m_panes[pane].focusRoot;
    QWidget* last = m_lastFocus[pane];
    if (last && (last == root || root->isAncestorOf(last)) && CanTakeFocus(last, root))
        return last;
    return FirstFocusable(root);
}

int ZPaneFocus::PaneOf(const QWidget* widget) const
{
    for (int i = 0; i < kPaneCount; ++i)
        if (widget == m_panes[i].area || m_panes[i].area->isAncestorOf(widget))
            return i;
    return -1;
}

void ZPaneFocus::OnFocusChanged(QWidget* now)
{
    if (!now)
        return;
    const int pane = PaneOf(now);
    if (pane >= 0)
        m_lastFocus[pane] = now;
    if (pane >= 0 && pane != m_nActivePane) {
        m_nActivePane = pane;
        emit activePaneChanged(pane);
    }
}

bool ZPaneFocus::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        const int pane = PaneOf(static_cast<QWidget*>(watched));
        if (pane >= 0 && pane != m_nActivePane)
            SetActivePane(pane, false);
    }
    return QObject::eventFilter(watched, event);
}
