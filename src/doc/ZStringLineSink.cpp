#include "ZStringLineSink.h"

bool ZStringLineSink::WriteString(std::string_view text)
{
    for (const char c : text) {
        if (c == '\n')
            m_bytes += '\r';
        m_bytes += c;
    }
    return true;
}
