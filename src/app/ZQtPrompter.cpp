/*
 * Puts the editor's questions to the user in modal Qt dialogs and hands back plain values: an
 * answer, a path in bytes, or nothing after a cancel. Each call builds its dialog on the stack,
 * blocks in exec() and reads the result while the dialog still exists. The two file name calls
 * share Prepare and Run and differ only in the modes they pass. Text is converted on the way in
 * and out, so callers see no Qt strings.
 */
#include "ZQtPrompter.h"

#include "ZFileDialog.h"
#include "ZFileIconProvider.h"
#include "form/qt/ZDialogFrame.h"
#include "scenario/qt/ZVictoryDlg.h"
#include "ui/qt/ZPathText.h"
#include "ui/qt/ZWindows1252Text.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPushButton>

#include <map>

namespace {
QMessageBox::Icon IconOf(ZMessageType type)
{
    switch (type) {
    case kMessageStop:
        return QMessageBox::Critical;
    case kMessageInfo:
        return QMessageBox::Information;
    default: // kMessageOk and kMessageExclamation
        return QMessageBox::Warning;
    }
}

// One filter that matches every file, as "Map files (*)".
QString FilterOf(const ZFileDialogSpec& spec)
{
    // Blanks around the name are cut first, so "Map files " also gives "Map files (*)" with a
    // single space.
    return QString::fromLatin1(spec.filterName).trimmed() + QStringLiteral(" (*)");
}

void Prepare(QFileDialog& dialog, const ZFileDialogSpec& spec, QFileDialog::AcceptMode accept,
             QFileDialog::FileMode mode)
{
    dialog.setAcceptMode(accept);
    dialog.setFileMode(mode);
    dialog.setNameFilter(FilterOf(spec));
    // The folder is set before the name, because selectFile looks up a bare name in the dialog's
    // current folder. An empty folder or name leaves Qt's own default.
    if (!spec.folder.empty())
        dialog.setDirectory(ZPathText::ToQString(spec.folder));
    if (!spec.initialName.empty())
        dialog.selectFile(ZPathText::ToQString(spec.initialName));
}

// Standard buttons bring their own text and role; Restore has none, so it gets a text and
// AcceptRole here. The button belongs to box, and nullptr comes back only for a value that no case
// names.
QAbstractButton* AddAnswer(QMessageBox& box, ZAnswer answer)
{
    switch (answer) {
    case ZAnswer::kSave:
        return box.addButton(QMessageBox::Save);
    case ZAnswer::kDiscard:
        return box.addButton(QMessageBox::Discard);
    case ZAnswer::kCancel:
        return box.addButton(QMessageBox::Cancel);
    case ZAnswer::kRestore:
        return box.addButton(QStringLiteral("&Restore"), QMessageBox::AcceptRole);
    }
    return nullptr;
}

// An accepted dialog with an empty selection counts as a cancel, which also keeps constFirst()
// from being called on an empty list.
std::optional<std::string> Run(QFileDialog& dialog)
{
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return ZPathText::ToBytes(dialog.selectedFiles().constFirst());
}
} // namespace

void ZQtPrompter::ShowMessage(const std::string& text, ZMessageType type)
{
    QMessageBox box(IconOf(type), QStringLiteral("Zovrane"), QString::fromUtf8(text), QMessageBox::Ok,
                    m_pParent);
    // A message box has a caption and a close box, as the dialogs do.
    ZDialogFrame::Apply(&box);
    box.exec();
}

std::optional<std::string> ZQtPrompter::OpenFileName(const ZFileDialogSpec& spec)
{
    ZFileIconProvider icons; // outlives the dialog
    ZFileDialog dialog(m_pParent, QString::fromLatin1(spec.title), icons);
    Prepare(dialog, spec, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    return Run(dialog);
}

std::optional<std::string> ZQtPrompter::SaveFileName(const ZFileDialogSpec& spec)
{
    // The dialog itself asks before replacing a file, and refuses a name in
    // a folder that does not exist and a file that cannot be written.
    ZFileIconProvider icons; // outlives the dialog
    ZFileDialog dialog(m_pParent, QString::fromLatin1(spec.title), icons);
    // AnyFile lets the user enter a name that does not exist yet, where ExistingFile takes only
    // one that does.
    Prepare(dialog, spec, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    return Run(dialog);
}

ZAnswer ZQtPrompter::Ask(const ZQuestionSpec& spec)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Zovrane"), QString::fromUtf8(spec.text),
                    QMessageBox::NoButton, m_pParent);
    ZDialogFrame::Apply(&box);
    // The box reports the pressed button, not its meaning, so each button is remembered with the
    // answer it stands for.
    std::map<QAbstractButton*, ZAnswer> answers;
    for (ZAnswer answer : spec.answers) {
        QAbstractButton* button = AddAnswer(box, answer);
        answers[button] = answer;
        if (answer == spec.defaultAnswer)
            box.setDefaultButton(qobject_cast<QPushButton*>(button));
        if (answer == spec.escapeAnswer)
            box.setEscapeButton(button);
    }
    box.exec();
    // clickedButton() is null when no button ended the box; the lookup then fails and the escape
    // answer is returned.
    const auto chosen = answers.find(box.clickedButton());
    return chosen != answers.end() ? chosen->second : spec.escapeAnswer;
}

// Both name and points are written only after the dialog was accepted and the name encoded; on
// false the caller's values are unchanged.
bool ZQtPrompter::EditVictory(std::string& name, unsigned& points)
{
    ZVictoryDlg dialog(*this, m_pParent);
    dialog.m_strName = ZWindows1252Text::ToQString(name);
    dialog.m_nPoints = points;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // OK takes only a name whose every character has a byte.
    const ZWindows1252Text::Encoded encoded = ZWindows1252Text::ToBytes(dialog.m_strName);
    if (!encoded.Ok())
        return false;
    name = encoded.bytes;
    points = dialog.m_nPoints;
    return true;
}
