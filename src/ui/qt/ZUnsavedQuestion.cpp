/*
 * Settles whether a command may replace unsaved work. MayDiscard narrows the caller's files to the
 * modified ones, has Text word the question from them, and turns the answer into a yes or no. On
 * Save it writes through the caller's callback, so nothing here touches a file itself.
 */
#include "ZUnsavedQuestion.h"

#include "ui/core/ZPrompter.h"

#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {
// "the scenario" or "the scenario "Scenario01"".
QString Named(const ZSavedFiles& saved, ZSavedFiles::File file)
{
    const QString what = file == ZSavedFiles::kScenarioFile ? QStringLiteral("scenario") : QStringLiteral("deploy file");
    const QString path = saved.FilePath(file);
    if (path.isEmpty())
        return QStringLiteral("the %1").arg(what);
    return QStringLiteral("the %1 \"%2\"").arg(what, QFileInfo(path).fileName());
}
} // namespace

std::string ZUnsavedQuestion::Text(const ZSavedFiles& saved, const std::vector<ZSavedFiles::File>& modified)
{
    QStringList names;
    for (ZSavedFiles::File file : modified)
        names << Named(saved, file);
    QString text = names.join(QStringLiteral(" and "));
    // Needs at least one modified file, as there is otherwise no first character to write;
    // MayDiscard returns before asking when the list is empty.
    text[0] = text[0].toUpper();
    text += modified.size() > 1 ? QStringLiteral(" have unsaved changes.") : QStringLiteral(" has unsaved changes.");
    return text.toStdString();
}

bool ZUnsavedQuestion::MayDiscard(const ZSavedFiles& saved, ZPrompter& prompter,
                                  const std::vector<ZSavedFiles::File>& files, const SaveFile& save)
{
    std::vector<ZSavedFiles::File> modified;
    // This fixed list, not files, sets the order of asking and saving: the scenario comes first,
    // and a file passed twice counts once.
    for (ZSavedFiles::File file : {ZSavedFiles::kScenarioFile, ZSavedFiles::kDeployFile})
        if (std::find(files.begin(), files.end(), file) != files.end() && saved.IsModified(file))
            modified.push_back(file);
    if (modified.empty())
        return true;
    const ZQuestionSpec question{Text(saved, modified),
                                 {ZAnswer::kSave, ZAnswer::kDiscard, ZAnswer::kCancel},
                                 ZAnswer::kSave,
                                 ZAnswer::kCancel};
    switch (prompter.Ask(question)) {
    case ZAnswer::kDiscard:
        return true;
    case ZAnswer::kSave:
        // A failed save stops the command, but files written before it stay saved.
        for (ZSavedFiles::File file : modified)
            if (!save(file))
                return false;
        return true;
    default:
        return false;
    }
}
