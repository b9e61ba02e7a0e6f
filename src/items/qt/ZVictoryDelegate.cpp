/*
 * Puts a line edit over a victory location's cell, fills it from the model and checks what was
 * typed when the view commits it. setModelData leaves the model alone: an accepted value goes out
 * through nameEdited or pointsEdited, and a refused one queues a call that opens the editor again.
 * m_bCommitting is set before the checks and cleared at the end, so a commit that arrives while a
 * message is up does nothing.
 */
#include "ZVictoryDelegate.h"

#include "ZPlacedItemsModel.h"

#include "doc/VictoryLocation.h"
#include "form/qt/ZNameValidator.h"
#include "scenario/qt/ZDialogExchange.h"

#include <QAbstractItemView>
#include <QLineEdit>

ZVictoryDelegate::ZVictoryDelegate(ZPrompter& prompter, QAbstractItemView& view)
    : QStyledItemDelegate(&view)
    , m_prompter(prompter)
    , m_view(view)
{
}

QWidget* ZVictoryDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* edit = new QLineEdit(parent);
    if (index.column() == ZPlacedItemsModel::kItemColumn) {
        edit->setObjectName(QStringLiteral("victoryNameEditor"));
        edit->setAccessibleName(QStringLiteral("Name"));
        edit->setValidator(new ZNameValidator(edit));
    } else {
        edit->setObjectName(QStringLiteral("victoryPointsEditor"));
        edit->setAccessibleName(QStringLiteral("Points"));
    }
    return edit;
}

void ZVictoryDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* edit = static_cast<QLineEdit*>(editor);
    edit->setText(index.data(Qt::EditRole).toString());
    edit->selectAll();
}

void ZVictoryDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    if (m_bCommitting)
        return;
    m_bCommitting = true;
    auto* edit = static_cast<QLineEdit*>(editor);
    ZDialogExchange exchange(m_prompter);
    bool accepted = false;
    // Every column but kItemColumn counts as points, as in createEditor; the two tests must stay
    // alike.
    if (index.column() == ZPlacedItemsModel::kItemColumn) {
        std::optional<std::string> name;
        if (exchange.Text(edit, kVictoryNameLimit))
            name = exchange.GameText(edit);
        if (name) {
            accepted = true;
            emit nameEdited(index, QByteArray::fromStdString(*name));
        }
    } else if (const std::optional<unsigned> points = exchange.UnsignedIn(edit, 0, kVictoryPointsLimit)) {
        accepted = true;
        emit pointsEdited(index, *points);
    }
    if (!accepted) {
        // The exchange selected what it refused; the editor closes after
        // this, so it opens again on the same text once the view is done.
        const QString text = edit->text();
        // selectionStart is -1 when nothing is selected; the cursor then goes to the front.
        const int start = edit->selectionStart() < 0 ? 0 : edit->selectionStart();
        const int length = int(edit->selectedText().size());
        // A persistent index follows its row when rows move and turns invalid when the row goes,
        // which a plain index kept until the queued call would not.
        const QPersistentModelIndex again(index);
        // The view is the context object, so the call is dropped if the view goes first.
        QMetaObject::invokeMethod(
            &m_view,
            [view = &m_view, again, text, start, length] {
                if (!again.isValid())
                    return;
                view->setCurrentIndex(again);
                view->edit(again);
                if (auto* reopened = qobject_cast<QLineEdit*>(view->indexWidget(again))) {
                    // Opening the editor filled it with the model's value; the refused text has to
                    // be put back after that.
                    reopened->setText(text);
                    reopened->setSelection(start, length);
                }
            },
            Qt::QueuedConnection);
    }
    m_bCommitting = false;
}
