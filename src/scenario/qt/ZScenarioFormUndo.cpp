// The scenario form's state for the edit history.
#include "ZScenarioForm.h"

#include "doc/ZScenarioFormState.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {
// Each edit of the form and the text of the state it shows.
struct EditText {
    // Pointers to members, not to widgets: they are constant at compile time and are applied to
    // m_ui and to a state when a function runs.
    QLineEdit* ZScenarioFormLayout::*edit;
    std::string ZScenarioFormState::*text;
};
constexpr EditText kEditTexts[] = {
    {&ZScenarioFormLayout::m_pNameEdit, &ZScenarioFormState::nameText},
    {&ZScenarioFormLayout::m_pNumberEdit, &ZScenarioFormState::numberText},
    {&ZScenarioFormLayout::m_pMapNameEdit, &ZScenarioFormState::mapNameText},
    {&ZScenarioFormLayout::m_pFlagsLeftEdit, &ZScenarioFormState::flagsLeftText},
    {&ZScenarioFormLayout::m_pFlagsPlacedEdit, &ZScenarioFormState::flagsPlacedText},
};
} // namespace

void ZScenarioForm::FillState(ZScenarioFormState& state) const
{
    for (int i = 0; i < 8; ++i)
        state.zoneBoxes[i] = m_ui.m_pZoneBox[i]->isChecked();
    for (int i = 0; i < 8; ++i) {
        // item returns null past the last row, so a list with fewer than eight rows stores empty
        // texts for the rest.
        const QListWidgetItem* entry = m_ui.m_pZoneList->item(i);
        state.zoneEntries[i] = entry ? entry->text().toStdString() : std::string();
    }
    for (const EditText& pair : kEditTexts)
        state.*pair.text = (m_ui.*pair.edit)->text().toStdString();
}

void ZScenarioForm::RestoreState(const ZScenarioFormState& state)
{
    bool switched = false;
    for (int i = 0; i < 8; ++i) {
        // Blocked so that no toggled signal goes out box by box; one zonesSwitched at the end
        // stands for them all.
        const QSignalBlocker block(m_ui.m_pZoneBox[i]);
        // Compared before setChecked, which would make both sides equal.
        switched = switched || m_ui.m_pZoneBox[i]->isChecked() != state.zoneBoxes[i];
        m_ui.m_pZoneBox[i]->setChecked(state.zoneBoxes[i]);
    }
    // Rows are rewritten, never added: texts beyond the list's current rows are dropped.
    for (int i = 0; i < 8 && i < m_ui.m_pZoneList->count(); ++i) {
        const QString text = QString::fromStdString(state.zoneEntries[i]);
        if (m_ui.m_pZoneList->item(i)->text() != text) {
            const QSignalBlocker block(m_ui.m_pZoneList);
            m_ui.m_pZoneList->item(i)->setText(text);
        }
    }
    for (const EditText& pair : kEditTexts) {
        QLineEdit* edit = m_ui.*pair.edit;
        const QString text = QString::fromStdString(state.*pair.text);
        // An equal text is left alone, since setText moves the cursor to the end and clears the
        // edit's own undo history.
        if (edit->text() != text) {
            const QSignalBlocker block(edit);
            edit->setText(text);
        }
    }
    // Once, after every control shows the state: the hover text and the
    // check read the zones switched on.
    if (switched)
        emit zonesSwitched();
}
