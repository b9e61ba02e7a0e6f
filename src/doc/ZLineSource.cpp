#include "ZLineSource.h"

#include <algorithm>
#include <cstring>

int ZLineSource::PeekByte()
{
    if (m_nPos == m_nEnd) {
        if (m_bEof)
            return -1;
        m_nPos = 0;
        m_nEnd = Refill(m_buffer, kChunk);
        if (m_nEnd == 0) {
            m_bEof = true;
            return -1;
        }
    }
    return static_cast<unsigned char>(m_buffer[m_nPos]);
}

int ZLineSource::NextByte()
{
    const int c = PeekByte();
    if (c < 0)
        return c;
    ++m_nPos;
    if (c == '\r' && PeekByte() == '\n') {
        ++m_nPos;
        return '\n';
    }
    return c;
}

bool ZLineSource::ReadString(char* buf, std::size_t n)
{
    if (n == 0)
        return false;
    if (PeekByte() < 0)
        return false;
    std::size_t len = 0;
    while (len + 1 < n) {
        if (PeekByte() < 0)
            break;
        // Copy the run of buffered bytes up to the next LF in one go; the
        // line end itself goes through NextByte, which joins CR LF. A lone
        // CR is an ordinary byte and is copied with the run: only a CR just
        // before the LF, or last in the run (an LF may come next), is left
        // to NextByte.
        const char* const run = m_buffer + m_nPos;
        const std::size_t limit = std::min(n - 1 - len, m_nEnd - m_nPos);
        const void* const lf = std::memchr(run, '\n', limit);
        std::size_t k = lf ? static_cast<std::size_t>(static_cast<const char*>(lf) - run) : limit;
        if (k > 0 && run[k - 1] == '\r')
            --k;
        std::memcpy(buf + len, run, k);
        len += k;
        m_nPos += k;
        if (k == limit)
            continue;
        const int c = NextByte();
        buf[len++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    buf[len] = '\0';
    return true;
}
