#pragma once

#include <QAbstractItemView>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

// Controls driven the way a user drives them: with the mouse and the keys,
// never by setting their state.

/// A left click on the middle of a control.
inline void Click(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

/// A mouse click on entry row of list, at the middle of the entry,
/// scrolled into view first.
inline void ChooseEntry(QListWidget* list, int row)
{
    QListWidgetItem* entry = list->item(row);
    ASSERT_NE(entry, nullptr);
    list->scrollToItem(entry);
    const QRect place = list->visualItemRect(entry);
    ASSERT_TRUE(list->viewport()->rect().contains(place.center()));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

/// Opens the drop-down list, moves to entry index and presses Return,
/// as a user choosing that one entry (and passing no other) does.
inline void Pick(QComboBox* combo, int index)
{
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    view->setCurrentIndex(combo->model()->index(index, 0));
    QTest::keyClick(view, Qt::Key_Return);
    ASSERT_EQ(combo->currentIndex(), index);
}
