#pragma once

#include <QListWidget>

/// A list whose mouse handling is that of a list box on the game's
/// platform: only the left button picks an entry. A right or middle press,
/// release, double click or drag selects nothing, moves no current entry,
/// notifies nothing and takes no keyboard focus; nor does a press beside
/// the entries. While the left button is held, a move picks again only when
/// it reaches another entry, so a press that wanders inside the entry it
/// chose counts once even when a handler has cleared the selection.
class ZListBox : public QListWidget {
    Q_OBJECT

public:
    explicit ZListBox(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    /// A left press or double click at pos: the list takes the keyboard
    /// focus when it lands on an entry, and remembers the entry's row.
    void TakeLeftPress(QPoint pos);

    /// The row under the left button since its press or its last move.
    int m_nRowUnderPress = -1;
};
