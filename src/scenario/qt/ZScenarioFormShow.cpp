// The scenario form showing the document again, after an undo or a read.
#include "ZScenarioForm.h"

#include "doc/ZovraneDoc.h"

#include <QLineEdit>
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
    ShowZones();
    // The texts are set with the edits' signals blocked: the document
    // already holds them.
    ShowEditText(m_ui.m_pNameEdit, QString::fromStdString(m_doc.m_strNameText));
    ShowEditText(m_ui.m_pNumberEdit, QString::fromStdString(m_doc.m_strNumberText));
    ShowEditText(m_ui.m_pMapNameEdit, QString::fromStdString(m_doc.m_strMapNameText));
}
