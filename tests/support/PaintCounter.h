#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

/// Counts the paint events a widget receives, for tests that check how
/// often something repaints.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }

    int m_nPaints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_nPaints;
        return false;
    }
};
