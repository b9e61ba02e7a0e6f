#pragma once

#include "ZMessageType.h"

#include <optional>
#include <string>
#include <vector>

/// How a file dialog is set up: its title, the description of its one
/// filter (which matches every file), the name or pattern it starts with
/// and the folder it opens in (bytes; empty: where the last dialog was).
struct ZFileDialogSpec {
    std::string title;
    std::string filterName;
    std::string initialName;
    std::string folder = {};
};

/// An answer a question can offer: a button of its box.
enum class ZAnswer { kSave, kDiscard, kCancel, kRestore };

/// A question and the answers it offers, in the order they are shown. The
/// default answer is the one Enter gives; the escape answer the one Escape
/// and the close box give.
struct ZQuestionSpec {
    std::string text;
    std::vector<ZAnswer> answers;
    ZAnswer defaultAnswer = ZAnswer::kCancel;
    ZAnswer escapeAnswer = ZAnswer::kCancel;
};

/// The one way the editor asks the user something: message boxes and file
/// dialogs. The real one uses QMessageBox and QFileDialog; tests script the
/// answers so that no test waits in a modal loop.
class ZPrompter {
public:
    virtual ~ZPrompter() = default;

    /// A modal message captioned "Zovrane"; text is UTF-8 (a name it quotes
    /// from the game's files is converted first), with the icon its type
    /// chooses. One OK button.
    virtual void ShowMessage(const std::string& text, ZMessageType type) = 0;
    /// An open dialog for an existing file: its full path, or nothing on Cancel.
    virtual std::optional<std::string> OpenFileName(const ZFileDialogSpec& spec) = 0;
    /// A save dialog that asks before replacing a file and refuses a
    /// read-only one: the full path, or nothing on Cancel.
    virtual std::optional<std::string> SaveFileName(const ZFileDialogSpec& spec) = 0;
    /// The victory location dialog with name (Windows-1252 bytes) and points
    /// preset: true on OK with the edited values in name and points, false
    /// on Cancel with both left as they were.
    virtual bool EditVictory(std::string& name, unsigned& points) = 0;
    /// A modal question captioned "Zovrane" (text is UTF-8) with one button
    /// for each answer the question offers: the answer chosen.
    virtual ZAnswer Ask(const ZQuestionSpec& spec) = 0;
};
