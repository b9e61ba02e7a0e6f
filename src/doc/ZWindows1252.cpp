#include "ZWindows1252.h"

#include <array>

namespace {
constexpr char32_t kNoUtf8 = 0xFFFD; // what a byte that is no UTF-8 stands for

// The characters of 0x80-0x9F; the five undefined bytes keep their own value.
constexpr std::array<char32_t, 32> kChars80To9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 0x80-0x87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 0x88-0x8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 0x90-0x97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 0x98-0x9F
};
} // namespace

char32_t ZWindows1252::DecodeByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kChars80To9F[byte - 0x80];
    return byte;
}

std::u32string ZWindows1252::Decode(std::string_view bytes)
{
    std::u32string text;
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.push_back(DecodeByte(static_cast<unsigned char>(byte)));
    return text;
}

std::optional<unsigned char> ZWindows1252::EncodeChar(char32_t c)
{
    // U+0080 to U+009F must not take this shortcut: the table gives U+0081 its own byte but has no
    // entry for U+0080, whose byte means U+20AC.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < kChars80To9F.size(); ++i) {
        // The index is the byte less 0x80: U+2014 is entry 23, so it encodes as 0x97.
        if (kChars80To9F[i] == c)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

ZWindows1252::Encoded ZWindows1252::Encode(std::u32string_view text)
{
    Encoded result;
    result.bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::optional<unsigned char> byte = EncodeChar(text[i]);
        if (!byte) {
            // Drops what was encoded so far, so that a caller cannot mistake a cut text for the
            // whole.
            result.bytes.clear();
            result.refusedAt = i;
            result.refused = text[i];
            return result;
        }
        result.bytes.push_back(static_cast<char>(*byte));
    }
    return result;
}

std::string ZWindows1252::ToUtf8(std::string_view bytes)
{
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char byte : bytes)
        utf8 += CharToUtf8(DecodeByte(static_cast<unsigned char>(byte)));
    return utf8;
}

std::string ZWindows1252::CharToUtf8(char32_t c)
{
    std::string utf8;
    if (c < 0x80) {
        utf8.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        utf8.push_back(static_cast<char>(0xC0 | (c >> 6)));
        utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        utf8.push_back(static_cast<char>(0xE0 | (c >> 12)));
        utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        utf8.push_back(static_cast<char>(0xF0 | (c >> 18)));
        utf8.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        utf8.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
    return utf8;
}

namespace {
// The length of the UTF-8 sequence lead starts, 0 for a byte no sequence starts with.
std::size_t SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

/// The character of the UTF-8 sequence at utf8[i], moving i past it; a byte
/// that begins no valid sequence is skipped alone and gives U+FFFD.
char32_t NextUtf8Char(std::string_view utf8, std::size_t& i)
{
    // The smallest character each length may carry: a larger length for a
    // smaller one (an overlong form) is no UTF-8.
    static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const std::size_t length = SequenceLength(lead);
    bool valid = length > 0 && i + length <= utf8.size();
    char32_t c = length > 1 ? lead & (0x7F >> length) : lead;
    for (std::size_t k = 1; valid && k < length; ++k) {
        const auto next = static_cast<unsigned char>(utf8[i + k]);
        valid = (next & 0xC0) == 0x80;
        c = (c << 6) | (next & 0x3F);
    }
    valid = valid && c >= kLeast[length] && c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF);
    i += valid ? length : 1;
    return valid ? c : kNoUtf8;
}
} // namespace

std::string ZWindows1252::FromUtf8(std::string_view utf8)
{
    std::string bytes;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = NextUtf8Char(utf8, i);
        bytes.push_back(c == kNoUtf8 ? '?' : static_cast<char>(EncodeChar(c).value_or('?')));
    }
    return bytes;
}

char32_t ZWindows1252::FirstUnheldChar(std::string_view utf8)
{
    std::size_t i = 0;
    while (i < utf8.size()) {
        const char32_t c = NextUtf8Char(utf8, i);
        if (c == kNoUtf8 || !EncodeChar(c))
            return c;
    }
    return 0;
}
