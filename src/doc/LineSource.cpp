/*
 * Hands out text from a buffer refilled in chunks, with CR LF read as one newline. A line longer
 * than the caller's buffer comes in pieces: with n = 4, "ABCDE\n" gives "ABC", then "DE\n".
 */
#include "LineSource.h"

int LineSource::PeekByte()
{
    if (m_nPos == m_nEnd) {
        if (m_bEof)
            return -1;
        m_nPos = 0;
        m_nEnd = Refill(m_buffer, kChunk, m_bFailed);
        if (m_nEnd == 0) {
            m_bEof = true;
            return -1;
        }
    }
    return static_cast<unsigned char>(m_buffer[m_nPos]);
}

int LineSource::NextByte()
{
    const int c = PeekByte();
    if (c < 0)
        return c;
    ++m_nPos;
    // This peek may refill the buffer, so a pair split across two chunks still joins; a lone CR is
    // returned unchanged.
    if (c == '\r' && PeekByte() == '\n') {
        ++m_nPos;
        return '\n';
    }
    return c;
}

bool LineSource::ReadString(char* buf, std::size_t n)
{
    if (n == 0)
        return false;
    if (PeekByte() < 0)
        return false;
    std::size_t len = 0;
    while (len + 1 < n) {
        const int c = NextByte();
        if (c < 0)
            break;
        buf[len++] = static_cast<char>(c);
        if (c == '\n')
            break;
    }
    buf[len] = '\0';
    return true;
}
