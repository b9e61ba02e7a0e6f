// The deployment form's state for the edit history.
#include "ZDeployForm.h"

#include "deploy/qt/ZSlotList.h"
#include "doc/ZDeployFormState.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

// Reads the controls as they stand and changes none of them. Slot texts are taken in row order,
// which is what lets RestoreState put them back by index.
void ZDeployForm::FillState(ZDeployFormState& state) const
{
    state.section = m_pSectionCombo->currentIndex();
    state.yesNo = m_pYesNoCombo->currentIndex();
    state.valueText = m_pValueEdit->text().toStdString();
    state.slotEntries.clear();
    for (int i = 0; i < m_pSlotList->count(); ++i)
        state.slotEntries.push_back(m_pSlotList->item(i)->text().toStdString());
    state.selectedSlot = m_pSlotList->SelectedRow();
    // The index follows the order the buttons joined the group: "Place on Map" gives 2, "Show One
    // Unit", added last, 4. With no button on, indexOf finds nothing and gives -1.
    state.radioButton = int(m_pRadioGroup->buttons().indexOf(m_pRadioGroup->checkedButton()));
}

void ZDeployForm::RestoreState(const ZDeployFormState& state)
{
    const auto select = [](QComboBox* combo, int index) {
        const QSignalBlocker block(combo);
        combo->setCurrentIndex(index);
    };
    select(m_pSectionCombo, state.section);
    select(m_pYesNoCombo, state.yesNo);
    const QString value = QString::fromStdString(state.valueText);
    // Setting a text moves the cursor to the end and clears the edit's own undo history, so an
    // equal text is not set again.
    if (m_pValueEdit->text() != value) {
        const QSignalBlocker block(m_pValueEdit);
        m_pValueEdit->setText(value);
    }
    // Entries are replaced in place, so a state with another number of entries, such as a default
    // one, leaves the list's texts alone.
    if (int(state.slotEntries.size()) == m_pSlotList->count()) {
        for (int i = 0; i < m_pSlotList->count(); ++i)
            m_pSlotList->ReplaceEntry(i, QString::fromStdString(state.slotEntries[i]));
    }
    m_pSlotList->SelectRow(state.selectedSlot);
    const QList<QAbstractButton*> buttons = m_pRadioGroup->buttons();
    if (state.radioButton >= 0 && state.radioButton < buttons.size()) {
        const QSignalBlocker block(buttons[state.radioButton]);
        buttons[state.radioButton]->setChecked(true);
    }
}
