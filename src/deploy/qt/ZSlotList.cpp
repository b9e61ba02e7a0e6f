#include "ZSlotList.h"

#include "form/qt/ZDialogTemplate.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QMouseEvent>

ZSlotList::ZSlotList(QWidget* parent) : ZListBox(parent)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setUniformItemSizes(true);
    setDragEnabled(false);
    setTextElideMode(Qt::ElideNone); // a long type is cut at the edge, not shortened with dots
}

namespace {
// 8 dialog units (13 pixels), the spacing of the row numbers.
constexpr int kRowHeight = ZDialogTemplate::FromUnits(0, 0, 0, 8).height();
}

void ZSlotList::SetEntries(const QStringList& texts)
{
    const QSignalBlocker blocker(this);
    clear();
    for (const QString& text : texts) {
        auto* entry = new QListWidgetItem(text, this);
        entry->setSizeHint(QSize(viewport()->width(), kRowHeight));
    }
    SelectRow(-1);
}

void ZSlotList::ReplaceEntry(int row, const QString& text)
{
    if (QListWidgetItem* entry = item(row))
        entry->setText(text);
}

int ZSlotList::SelectedRow() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.constFirst());
}

void ZSlotList::SelectRow(int row)
{
    const QSignalBlocker blocker(this);
    if (row < 0 || row >= count()) {
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

void ZSlotList::mousePressEvent(QMouseEvent* event)
{
    ZListBox::mousePressEvent(event);
    // A press on an entry notifies even when it is already selected, so
    // "Insert into List" can be applied to the slot picked just before.
    if (event->button() == Qt::LeftButton && itemAt(event->position().toPoint()))
        emit userPicked();
}

void ZSlotList::mouseMoveEvent(QMouseEvent* event)
{
    const int before = currentRow();
    ZListBox::mouseMoveEvent(event);
    if ((event->buttons() & Qt::LeftButton) && currentRow() != before)
        emit userPicked();
}

void ZSlotList::keyPressEvent(QKeyEvent* event)
{
    const int before = currentRow();
    const bool wasSelected = !selectedItems().isEmpty();
    QListWidget::keyPressEvent(event);
    if (currentRow() != before || (!wasSelected && !selectedItems().isEmpty()))
        emit userPicked();
}
