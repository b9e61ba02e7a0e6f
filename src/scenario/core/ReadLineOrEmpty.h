#pragma once

#include "doc/FixedText.h"
#include "doc/LineSource.h"

/// Reads one bounded line into text. A line missing at the end of the
/// source reads as an empty line, so nothing is left over from an earlier
/// file.
template <std::size_t N>
void ReadLineOrEmpty(LineSource& source, FixedText<N>& text)
{
    if (!source.ReadString(text))
        text.Clear();
}
