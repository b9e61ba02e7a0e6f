/*
 * Ends lines with CR LF; a CR LF inside line becomes CR CR LF.
 */
#include "ZTextLines.h"

void AppendTextLine(std::string& bytes, std::string_view line)
{
    for (const char c : line) {
        if (c == '\n')
            bytes += '\r';
        bytes += c;
    }
    bytes += "\r\n";
}
