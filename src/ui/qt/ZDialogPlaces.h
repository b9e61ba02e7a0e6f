#pragma once

#include "ui/core/ZPrompter.h"

#include <array>
#include <string>

/// Where the file dialogs open and what name they propose: each kind of
/// file remembers the last one read or written, and a dialog opens in that
/// file's folder with its name proposed; for a kind not used yet, in the
/// folder last used by any, with the dialog's own name or pattern. A
/// remembered folder that is no longer there counts as never used.
class ZDialogPlaces {
public:
    enum Kind { kMap, kScenario, kDeploy, kDocument };
    static constexpr int kKindCount = 4;

    /// A file of kind at path (bytes) was read or written.
    void NoteUsed(Kind kind, const std::string& path);
    /// The last file of kind read or written (bytes); empty when none.
    const std::string& LastPath(Kind kind) const { return m_lastPaths[kind]; }
    /// The folder of the last file of any kind read or written (bytes).
    const std::string& LastFolder() const { return m_lastFolder; }
    /// The places a former run left (as LastPath and LastFolder gave them);
    /// empty ones are none.
    void Restore(const std::array<std::string, kKindCount>& lastPaths, const std::string& lastFolder);
    /// spec with its folder and proposed name for kind.
    ZFileDialogSpec Place(Kind kind, ZFileDialogSpec spec) const;

private:
    std::array<std::string, kKindCount> m_lastPaths;
    std::string m_lastFolder;
};
