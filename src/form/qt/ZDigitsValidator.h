#pragma once

#include <QValidator>

/// Accepts a text made only of the digits 0 to 9 (or no text); refuses any
/// other character, typed or pasted. The digit-only fields of both forms use
/// it; a regular-expression validator would do the same and bring the whole
/// regular-expression engine into the editor's start-up.
class ZDigitsValidator : public QValidator {
    Q_OBJECT

public:
    using QValidator::QValidator;

    State validate(QString& input, int& pos) const override;
};
