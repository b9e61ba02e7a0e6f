/*
 * Tests each character against the range 0 to 9, so digits of other scripts are refused.
 */
#include "ZDigitsValidator.h"

#include <algorithm>

QValidator::State ZDigitsValidator::validate(QString& input, int& /*pos*/) const
{
    const bool digits = std::all_of(input.cbegin(), input.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    return digits ? Acceptable : Invalid;
}
