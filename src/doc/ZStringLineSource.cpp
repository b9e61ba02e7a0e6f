/*
 * Hands out the string in successive slices; once it is used up the slice is 0 bytes, which
 * PeekByte takes as the end.
 */
#include "ZStringLineSource.h"

#include <algorithm>
#include <cstring>

std::size_t ZStringLineSource::Refill(char* data, std::size_t capacity)
{
    const std::size_t n = std::min(capacity, m_strBytes.size() - m_nOffset);
    std::memcpy(data, m_strBytes.data() + m_nOffset, n);
    m_nOffset += n;
    return n;
}
