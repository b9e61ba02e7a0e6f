#pragma once

#include <string>
#include <string_view>

/// Base-10 text of value: digits only for values >= 0 ("0", "17", "100"),
/// a leading '-' for negative values. No padding, no leading zeros.
std::string ToDecimal(long long value);

/// The usual decimal conversion of a text: leading blanks (space, tab,
/// line feed, CR, VT, FF) are skipped, an optional '+' or '-' is taken,
/// then decimal digits up to the first other character. A text with no
/// digit there gives 0. Values beyond the int range saturate at its ends.
int ParseDecimal(std::string_view text);
