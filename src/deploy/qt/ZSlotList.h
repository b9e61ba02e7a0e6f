#pragma once

#include "form/qt/ZListBox.h"

/// The deployment form's slot list. Qt's selection signals also fire when
/// the program moves the selection; this list reports only the user's own
/// picks (a left press on an entry, a drag onto another entry, a key that
/// moves the current entry), so the form's handler never runs because
/// another handler changed the list.
class ZSlotList : public ZListBox {
    Q_OBJECT

public:
    explicit ZSlotList(QWidget* parent = nullptr);

    /// Replaces the whole contents by these entries, none selected. Every
    /// row gets the same height, so the 30 rows fill the list beside the
    /// row numbers of the form and the list never scrolls.
    void SetEntries(const QStringList& texts);
    /// Replaces the text of entry row in place, so the list never reorders.
    void ReplaceEntry(int row, const QString& text);
    /// The row of the selected entry, or -1 when none is selected.
    int SelectedRow() const;
    /// Selects entry row, or none for -1, without reporting a pick.
    void SelectRow(int row);

signals:
    /// The user picked an entry; the selection has changed already.
    void userPicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
