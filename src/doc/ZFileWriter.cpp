/*
 * Calls write(2) until the view is empty and keeps the first errno in a member, which makes later
 * calls return false without touching the descriptor.
 */
#include "ZFileWriter.h"

#include <cerrno>

#include <unistd.h>

bool ZFileWriter::Write(std::string_view bytes)
{
    while (m_nError == 0 && !bytes.empty()) {
        const ssize_t n = ::write(m_nFd, bytes.data(), bytes.size());
        if (n > 0)
            bytes.remove_prefix(static_cast<std::size_t>(n));
        else if (n < 0 && errno != EINTR)
            m_nError = errno;
        else if (n == 0)
            m_nError = EIO; // a write that takes nothing would loop for ever
    }
    return m_nError == 0;
}
