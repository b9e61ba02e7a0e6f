#pragma once

#include <QString>

#include <optional>
#include <string>

class QLineEdit;
class ZPrompter;

/// Reading a dialog's edits back on OK, field by field in the dialog's
/// order. The first refused field shows its message (type 48), takes the
/// focus with its whole text selected, and stops the reading.
class ZDialogExchange {
public:
    /// Refusals are shown through prompter, which must outlive the exchange.
    explicit ZDialogExchange(ZPrompter& prompter) : m_prompter(prompter) {}

    /// The edit's text when it holds at most maxChars characters.
    std::optional<QString> Text(QLineEdit* edit, int maxChars);
    /// The Windows-1252 bytes of the edit's text, in which names are written
    /// into the game's files. A character without a byte is refused with a
    /// message naming it, and only that character is selected.
    std::optional<std::string> GameText(QLineEdit* edit);
    /// The same for a text the edit shows, kept elsewhere; a refusal goes
    /// to edit.
    std::optional<std::string> GameText(const QString& text, QLineEdit* edit);
    /// The edit's value when it holds an unsigned decimal number from
    /// minValue to maxValue.
    std::optional<unsigned> UnsignedIn(QLineEdit* edit, unsigned minValue, unsigned maxValue);

    /// The value of an unsigned decimal text: at most its first 31
    /// characters are read; blanks and tabs, an optional '+', at least one
    /// digit, then only blanks and tabs. A value of 0 must start with the
    /// digit 0 after the blanks ("+0" is refused). Values beyond UINT_MAX
    /// come back as UINT_MAX + 1, so that a range test refuses them.
    static std::optional<unsigned long long> ParseUnsigned(const QString& text);

private:
    /// Shows message, gives edit the focus and selects length characters
    /// from start (its whole text when length is -1).
    void Fail(QLineEdit* edit, const QString& message, int start = 0, int length = -1);

    ZPrompter& m_prompter;
};
