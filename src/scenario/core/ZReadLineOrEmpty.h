#pragma once

#include "doc/ZFixedText.h"
#include "doc/ZLineSource.h"

/// Reads one bounded line into text. A line missing at the end of the
/// source reads as an empty line, so nothing is left over from an earlier
/// file.
template <std::size_t N>
void ReadLineOrEmpty(ZLineSource& source, ZFixedText<N>& text)
{
    if (!source.ReadString(text))
        text.Clear();
}
