#pragma once

#include <QByteArray>
#include <QStyledItemDelegate>

class QAbstractItemView;
class ZPrompter;

/// Edits a victory location's name and points in place, with the victory
/// dialog's rules: a name of at most 25 characters, each with a
/// Windows-1252 byte (a control character typed or pasted becomes a
/// blank), points 0 to 100. A refused value shows the dialog's message;
/// the editor then opens again on the refused text, the refused part
/// selected, as the dialog stays open. An accepted value is handed on
/// through the signals; the model shows it once the document has it.
class ZVictoryDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    /// prompter and view must outlive the delegate.
    ZVictoryDelegate(ZPrompter& prompter, QAbstractItemView& view);

    QWidget* createEditor(
        QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

signals:
    /// The row at index took name (Windows-1252 bytes) or points.
    void nameEdited(const QModelIndex& index, const QByteArray& name) const;
    void pointsEdited(const QModelIndex& index, unsigned points) const;

private:
    ZPrompter& m_prompter;
    QAbstractItemView& m_view;
    // A message shown while the editor commits moves the focus away, which
    // would commit the same editor again.
    mutable bool m_bCommitting = false;
};
