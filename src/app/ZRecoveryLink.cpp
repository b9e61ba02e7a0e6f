/*
 * Passes file state between the document and the recovery object in both directions. Connect sends
 * the current paths, and the news that nothing is unsaved, to recovery whenever the saved-file
 * state changes. Restored goes the other way: from a record's paths it sets the state of the
 * scenario and the deploy file.
 */
#include "ZRecoveryLink.h"

#include "recovery/qt/ZRecovery.h"
#include "ui/qt/ZDocument.h"
#include "doc/ZFileBytes.h"
#include "ui/qt/ZPathText.h"

namespace {
// Larger than any scenario or deploy file the editor writes.
constexpr std::size_t kFileBound = 1 << 20;
} // namespace

void ZRecoveryLink::Connect(ZDocument& document, ZRecovery& recovery)
{
    ZSavedFiles& saved = document.SavedFiles();
    const auto follow = [&document, &recovery, &saved] {
        recovery.SetPaths({document.DialogPlaces().LastPath(ZDialogPlaces::kMap),
                           ZPathText::ToBytes(saved.FilePath(ZSavedFiles::kScenarioFile)),
                           ZPathText::ToBytes(saved.FilePath(ZSavedFiles::kDeployFile))});
        if (!saved.HasUnsavedWork())
            recovery.NothingUnsaved();
    };
    // Sent before fileStateChanged, which names the new clean state when
    // nothing stays unsaved.
    QObject::connect(&saved, &ZSavedFiles::cleanPointSet, &recovery, &ZRecovery::CleanPointMoved);
    QObject::connect(&saved, &ZSavedFiles::fileStateChanged, &recovery, follow);
    // Run once by hand, so recovery has the paths before the first signal arrives.
    follow();
}

void ZRecoveryLink::Restored(ZDocument& document, const ZRecoveryPaths& paths)
{
    ZSavedFiles& saved = document.SavedFiles();
    const auto restore = [&](ZSavedFiles::File file, ZDialogPlaces::Kind kind, const std::string& path) {
        if (path.empty())
            return;
        // Work that is what its file holds is no unsaved work.
        const ZFileBytes onDisk = ReadFileBytes(path, kFileBound);
        const std::optional<std::string> now = saved.SaveBytes(file);
        // Every doubt counts as unsaved: a failed read, a file not read whole within kFileBound,
        // no bytes to save, or one differing byte all lead to SetFileModified.
        if (onDisk.outcome == ZReadOutcome::kRead && onDisk.whole && now && *now == onDisk.bytes)
            saved.SetFileSaved(file, ZPathText::ToQString(path));
        else
            saved.SetFileModified(file, ZPathText::ToQString(path));
        document.DialogPlaces().NoteUsed(kind, path);
    };
    // The map takes no part in the comparison; its path is only noted for the dialogs.
    if (!paths.map.empty())
        document.DialogPlaces().NoteUsed(ZDialogPlaces::kMap, paths.map);
    restore(ZSavedFiles::kScenarioFile, ZDialogPlaces::kScenario, paths.scenario);
    restore(ZSavedFiles::kDeployFile, ZDialogPlaces::kDeploy, paths.deploy);
}
