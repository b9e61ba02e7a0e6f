// The scenario form showing the document again, as after an undo.
#include "ZScenarioForm.h"

#include "doc/ZovraneDoc.h"
#include "ui/qt/ZWindows1252Text.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace {
// Shows text unless the edit already does, leaving the edit's own undo.
void ShowEditText(QLineEdit* edit, const QString& text)
{
    if (edit->text() == text)
        return;
    const QSignalBlocker block(edit);
    edit->setText(text);
}
} // namespace

void ZScenarioForm::ShowDocument()
{
    bool switched = false;
    for (int z = 0; z < ZGeometry::kZoneCount; ++z) {
        // US 1 and GE 1 are on whatever their boxes show.
        if (z % 4 == 0)
            continue;
        const bool on = m_doc.m_zoneOn[std::size_t(z)];
        const QSignalBlocker block(m_ui.m_pZoneBox[z]);
        switched = switched || m_ui.m_pZoneBox[z]->isChecked() != on;
        m_ui.m_pZoneBox[z]->setChecked(on);
        if (z < m_ui.m_pZoneList->count()) {
            const QString entry = QString::fromLatin1(on ? kZoneOnEntries[std::size_t(z)] : kZoneOffEntry);
            if (m_ui.m_pZoneList->item(z)->text() != entry) {
                const QSignalBlocker blockList(m_ui.m_pZoneList);
                m_ui.m_pZoneList->item(z)->setText(entry);
            }
        }
    }
    // The texts are set with the edits' signals blocked: the document
    // already holds them.
    ShowEditText(m_ui.m_pNameEdit, QString::fromStdString(m_doc.m_strNameText));
    ShowEditText(m_ui.m_pNumberEdit, QString::fromStdString(m_doc.m_strNumberText));
    ShowEditText(m_ui.m_pMapNameEdit, QString::fromStdString(m_doc.m_strMapNameText));
    ShowEditText(m_ui.m_pFlagsLeftEdit, ZWindows1252Text::ToQString(m_doc.m_szFlagsLeft.View()));
    ShowEditText(m_ui.m_pFlagsPlacedEdit, ZWindows1252Text::ToQString(m_doc.m_szFlagsPlaced.View()));
    // Once, after every control shows the document: the hover text and the
    // check read the zones switched on.
    if (switched)
        emit zonesSwitched();
}
