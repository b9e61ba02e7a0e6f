#pragma once

#include "recovery/core/ZRecoveryRecord.h"

class ZDocument;
class ZRecovery;

/// Ties the recovery file to what the document knows of its files: the
/// paths of the map, the scenario and the deploy file go into each record,
/// and the file goes as soon as nothing is unsaved (a save, a read, undoing
/// back to the saved state). Work brought back counts as unsaved.
class ZRecoveryLink {
public:
    /// Follows document's saved-file state into recovery from now on; both
    /// must outlive the connection (recovery owns it).
    static void Connect(ZDocument& document, ZRecovery& recovery);
    /// The work of paths was just restored into document: each of its files
    /// with a path is unsaved under that path unless SAVE would write what
    /// the file holds now (an untitled one is unsaved when it differs from a
    /// new document's), and the file dialogs propose those files.
    static void Restored(ZDocument& document, const ZRecoveryPaths& paths);
};
