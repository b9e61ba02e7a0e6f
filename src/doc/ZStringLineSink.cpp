/*
 * Every line feed gains a CR, even one that already follows a CR.
 */
#include "ZStringLineSink.h"

bool ZStringLineSink::WriteString(std::string_view text)
{
    for (const char c : text) {
        if (c == '\n')
            m_strBytes += '\r';
        m_strBytes += c;
    }
    return true;
}
