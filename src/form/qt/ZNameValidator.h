#pragma once

#include <QValidator>

/// Keeps a name on one line of the game's files: every control character
/// (CR, LF, TAB, ...) and every line or paragraph separator that enters the
/// field, typed, pasted or set by the program, becomes one blank. Nothing is
/// refused, so a pasted text is never thrown away whole.
class ZNameValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    /// Replaces in place; the field takes the changed text.
    State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
};
