/*
 * Claims the recovery files left in the folder and asks about them one at a time until one is
 * restored or none is left. Restore then replaces the document's content, refreshes both forms and
 * restarts the edit history.
 */
#include "ZRecoveryOffer.h"

#include "MainFrm.h"
#include "ZEditHistory.h"
#include "deploy/qt/ZDeployForm.h"
#include "recovery/qt/ZAbandonedRecovery.h"
#include "recovery/qt/ZRecovery.h"
#include "scenario/qt/ZScenarioForm.h"
#include "ui/core/ZPrompter.h"
#include "ui/qt/ZDocument.h"

#include <QDateTime>
#include <QLocale>

QString ZRecoveryOffer::QuestionText(std::int64_t writtenAt)
{
    const QDateTime when = QDateTime::fromSecsSinceEpoch(writtenAt);
    return QStringLiteral("Restore the unsaved work from %1?").arg(QLocale().toString(when, QLocale::ShortFormat));
}

std::optional<ZRecoveryPaths> ZRecoveryOffer::Run(ZRecovery& recovery, ZPrompter& prompter, CMainFrame& frame)
{
    auto abandoned = ZAbandonedRecovery::Claim(recovery.Folder(), recovery.FilePath());
    for (const auto& file : abandoned) {
        ZQuestionSpec question;
        question.text = QuestionText(file->Record().writtenAt).toStdString();
        question.answers = {ZAnswer::kRestore, ZAnswer::kDiscard};
        question.defaultAnswer = ZAnswer::kRestore;
        question.escapeAnswer = ZAnswer::kCancel;
        const ZAnswer answer = prompter.Ask(question);
        if (answer == ZAnswer::kDiscard) {
            file->Discard();
        } else if (answer == ZAnswer::kRestore) {
            const ZRecoveryPaths paths = file->Record().paths;
            // Set before the document changes, so recovery already holds the right paths when
            // Restore announces the work.
            recovery.SetPaths(paths);
            Restore(frame, *file->Record().doc);
            // This copy's own file holds the work now.
            file->Discard();
            return paths;
        } else {
            // Neither answer was given: the file is let go undeleted and the loop moves on to the
            // next one.
            file->Release();
        }
    }
    return std::nullopt;
}

void ZRecoveryOffer::Restore(CMainFrame& frame, const CZovraneDoc& doc)
{
    ZDocument& document = frame.Document();
    {
        // The inner braces end the batch before the history restarts, so the change of the whole
        // document is closed by then. The forms are refreshed after PutBack because they show the
        // document's new content.
        const ZDocument::Batch batch(document);
        document.Doc().PutBack(doc);
        frame.DeployForm().ShowDocument();
        frame.ScenarioForm().ShowDocument();
        document.Changed(ZDocument::kAll);
    }
    frame.History().Restart();
}
