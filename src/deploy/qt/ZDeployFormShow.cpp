// The deployment form and the document: what the controls show is kept in
// the document as they change, and shown again from it after an undo.
#include "ZDeployForm.h"

#include "deploy/qt/ZSlotList.h"
#include "doc/ZovraneDoc.h"
#include "ui/qt/ZWindows1252Text.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

// Connected before the handlers, so that a handler finds the document
// holding what the control now shows.
void ZDeployForm::KeepShownInDocument()
{
    connect(m_pSectionCombo, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_doc.m_nShownSection = index; });
    connect(m_pYesNoCombo, &QComboBox::currentIndexChanged, this, [this](int index) { m_doc.m_nShownYesNo = index; });
    connect(m_pValueEdit, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_doc.m_strValueText = text.toStdString(); });
    // The count is capped at the size of the document's array. Document entries past the list's
    // count keep their old text.
    const auto keepEntries = [this] {
        m_doc.m_nShownSlotCount = std::min(m_pSlotList->count(), ZGeometry::kSlotCount);
        for (int i = 0; i < m_doc.m_nShownSlotCount; ++i)
            m_doc.m_shownSlots[i] = ZWindows1252Text::ToBytes(m_pSlotList->item(i)->text()).bytes;
    };
    QAbstractItemModel* entries = m_pSlotList->model();
    // The model is watched, not the list: ZSlotList::SetEntries blocks the list's own signals, but
    // the model is a separate object and still reports.
    connect(entries, &QAbstractItemModel::dataChanged, this, keepEntries);
    connect(entries, &QAbstractItemModel::rowsInserted, this, keepEntries);
    connect(entries, &QAbstractItemModel::rowsRemoved, this, keepEntries);
    connect(entries, &QAbstractItemModel::modelReset, this, keepEntries);
    connect(m_pSlotList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { m_doc.m_nSelectedSlot = m_pSlotList->SelectedRow(); });
    // The option is the button's position in the group, so the order of adding in
    // BuildRadioButtons fixes the numbers: Insert is 0, Delete 1, Place 2, Do Nothing 3, Show One
    // 4. With no button on, -1 is stored.
    connect(m_pRadioGroup, &QButtonGroup::buttonToggled, this, [this] {
        m_doc.m_nDeployOption =
            static_cast<ZEditMode::DeployOption>(m_pRadioGroup->buttons().indexOf(m_pRadioGroup->checkedButton()));
    });
}

void ZDeployForm::ShowDocument()
{
    const auto select = [](QComboBox* combo, int index) {
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(index);
    };
    select(m_pSectionCombo, m_doc.m_nShownSection);
    select(m_pYesNoCombo, m_doc.m_nShownYesNo);
    const QString value = QString::fromStdString(m_doc.m_strValueText);
    // Setting even an equal text would move the cursor to the end of the edit.
    if (m_pValueEdit->text() != value) {
        const QSignalBlocker block(m_pValueEdit);
        m_pValueEdit->setText(value);
    }
    // The entries keep the document's texts while they are put back one by one.
    ZFixedText<17> shown[ZGeometry::kSlotCount];
    // ReplaceEntry changes the model, which runs keepEntries and copies the whole list into the
    // document. Read directly, row 1 would already be overwritten by the list's old row 1 once row
    // 0 was replaced.
    std::copy(std::begin(m_doc.m_shownSlots), std::end(m_doc.m_shownSlots), shown);
    const int selected = m_doc.m_nSelectedSlot;
    if (m_doc.m_nShownSlotCount == m_pSlotList->count()) {
        for (int i = 0; i < m_pSlotList->count(); ++i)
            m_pSlotList->ReplaceEntry(i, ZWindows1252Text::ToQString(shown[i].View()));
    }
    // A row outside the list, such as -1, clears the selection.
    m_pSlotList->SelectRow(selected);
    const QList<QAbstractButton*> buttons = m_pRadioGroup->buttons();
    const int option = m_doc.m_nDeployOption;
    // Skips the -1 stored while no button was on.
    if (option >= 0 && option < buttons.size()) {
        const QSignalBlocker block(buttons[option]);
        buttons[option]->setChecked(true);
    }
}
