/*
 * Turns what a dialog's edits hold into checked values. Each reader returns the value, or reports
 * through Fail and returns nullopt, so a caller has to stop at the first empty result to show one
 * refusal at a time. ParseUnsigned judges the syntax alone and reports nothing; UnsignedIn adds
 * the range and the messages.
 */
#include "ZDialogExchange.h"

#include "ui/core/ZPrompter.h"
#include "ui/qt/ZWindows1252Text.h"

#include <QLineEdit>

#include <algorithm>
#include <climits>
#include <utility>

namespace {
bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}
} // namespace

std::optional<QString> ZDialogExchange::Text(QLineEdit* edit, int maxChars)
{
    const QString text = edit->text();
    // The size counts UTF-16 units, so a character outside the basic plane uses up two of
    // maxChars.
    if (text.size() > maxChars) {
        Fail(edit, QStringLiteral("Please enter no more than %1 characters.").arg(maxChars));
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> ZDialogExchange::GameText(QLineEdit* edit)
{
    return GameText(edit->text(), edit);
}

std::optional<std::string> ZDialogExchange::GameText(const QString& text, QLineEdit* edit)
{
    ZWindows1252Text::Encoded encoded = ZWindows1252Text::ToBytes(text);
    if (!encoded.Ok()) {
        // The refused position is an index into text, so the selection marks the right character
        // only while edit shows this same text.
        Fail(edit, ZWindows1252Text::RefusalMessage(encoded), int(encoded.refusedAt), int(encoded.refused.size()));
        return std::nullopt;
    }
    return std::move(encoded.bytes);
}

std::optional<unsigned> ZDialogExchange::UnsignedIn(QLineEdit* edit, unsigned minValue, unsigned maxValue)
{
    const std::optional<unsigned long long> value = ParseUnsigned(edit->text());
    if (!value) {
        Fail(edit, QStringLiteral("Please enter a positive integer."));
        return std::nullopt;
    }
    // An overlong number arrives as UINT_MAX + 1, above any maxValue, so the cast below cannot
    // wrap.
    if (*value < minValue || *value > maxValue) {
        Fail(edit, QStringLiteral("Please enter an integer between %1 and %2.").arg(minValue).arg(maxValue));
        return std::nullopt;
    }
    return static_cast<unsigned>(*value);
}

std::optional<unsigned long long> ZDialogExchange::ParseUnsigned(const QString& text)
{
    const QString field = text.left(31);
    const qsizetype n = field.size();
    qsizetype i = 0;
    while (i < n && IsBlank(field[i]))
        ++i;
    // A value of 0 must be written starting with the digit 0: "+0" is refused.
    const bool startsWithZero = i < n && field[i] == QLatin1Char('0');
    if (i < n && field[i] == QLatin1Char('+'))
        ++i;
    const qsizetype firstDigit = i;
    constexpr unsigned long long kTooLarge = static_cast<unsigned long long>(UINT_MAX) + 1;
    unsigned long long value = 0;
    // Capping after every digit keeps the product within 64 bits: from 4294967296 the next step is
    // at most 42949672969, which is capped again.
    for (; i < n && field[i] >= QLatin1Char('0') && field[i] <= QLatin1Char('9'); ++i)
        value = std::min(kTooLarge, value * 10 + static_cast<unsigned>(field[i].unicode() - '0'));
    if (i == firstDigit)
        return std::nullopt;
    while (i < n && IsBlank(field[i]))
        ++i;
    // "12 3" stops at the 3 and is refused here; "+5" passes as 5.
    if (i != n || (value == 0 && !startsWithZero))
        return std::nullopt;
    return value;
}

void ZDialogExchange::Fail(QLineEdit* edit, const QString& message, int start, int length)
{
    m_prompter.ShowMessage(message.toUtf8().toStdString(), kMessageExclamation);
    // Selecting comes after the focus change, so taking the focus cannot disturb the selection.
    edit->setFocus(Qt::OtherFocusReason);
    if (length < 0)
        edit->selectAll();
    else
        edit->setSelection(start, length);
}
