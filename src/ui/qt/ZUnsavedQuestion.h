#pragma once

#include "ui/qt/ZSavedFiles.h"

#include <functional>
#include <string>
#include <vector>

class ZPrompter;

/// The question asked before a command replaces work that is not saved:
/// it names what is unsaved and offers Save, Discard and Cancel.
class ZUnsavedQuestion {
public:
    /// Saves file as its SAVE does; true when it was written.
    using SaveFile = std::function<bool(ZSavedFiles::File)>;

    /// True when the command may go on over files: none of them is
    /// modified, or the user answered Discard, or Save and every modified
    /// one was saved (in the order given, stopping at the first that was
    /// not). False on Cancel.
    static bool MayDiscard(const ZSavedFiles& saved, ZPrompter& prompter,
                           const std::vector<ZSavedFiles::File>& files, const SaveFile& save);

    /// The question's text for the modified files and their paths (empty
    /// for a file not saved or read yet), scenario first.
    static std::string Text(const ZSavedFiles& saved, const std::vector<ZSavedFiles::File>& modified);
};
