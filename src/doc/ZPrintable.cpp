/*
 * Makes text fit for one output line in a single pass over its bytes, looking up to two bytes
 * ahead so that an escaped multi-byte character is consumed whole.
 */
#include "ZPrintable.h"

namespace {
const char kHex[] = "0123456789abcdef";

std::string Escape(unsigned char c)
{
    switch (c) {
    case '\n': return "\\n";
    case '\t': return "\\t";
    case '\r': return "\\r";
    case '\\': return "\\\\";
    default: return std::string("\\x") + kHex[c >> 4] + kHex[c & 0xF];
    }
}
} // namespace

std::string Printable(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // Past the end the lookahead is 0, which matches no second or third byte below, so a
        // sequence cut short is copied as it stands.
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        const auto third = i + 2 < text.size() ? static_cast<unsigned char>(text[i + 2]) : 0;
        if (c < 0x20 || c == 0x7F || c == '\\') {
            out += Escape(c);
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) { // U+0080 to U+009F in UTF-8
            out += std::string("\\u00") + kHex[next >> 4] + kHex[next & 0xF];
            ++i;
        } else if (c == 0xE2 && next == 0x80 && (third == 0xA8 || third == 0xA9)) { // U+2028, U+2029
            out += third == 0xA8 ? "\\u2028" : "\\u2029";
            i += 2;
        } else {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}
