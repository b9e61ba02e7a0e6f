/*
 * Puts a document, its paths and the time into the text that ZRecoveryFormat::Read takes back.
 * Write adds the header and the end line, and ZRecoveryFields::Visit calls the Writer for each
 * line between them. Writer only appends to the caller's string and checks no value.
 */
#include "ZRecoveryRecord.h"

#include "ZRecoveryFields.h"

#include <charconv>
#include <string>

namespace {
// Appends each field as "name value value ...\n": numbers in decimal,
// texts quoted with every byte outside printable ASCII, the quote and the
// backslash as \xHH.
class Writer {
public:
    explicit Writer(std::string& out) : m_out(out) {}

    template <class At>
    void Numbers(const char* name, int count, long long /*low*/, long long /*high*/, At at)
    {
        m_out += name;
        for (int i = 0; i < count; ++i) {
            // The longest long long, -9223372036854775808, takes 20 characters.
            char digits[24];
            const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<long long>(at(i))).ptr;
            m_out += ' ';
            m_out.append(digits, end);
        }
        m_out += '\n';
    }

    template <class At>
    void Texts(const char* name, int count, At at)
    {
        m_out += name;
        for (int i = 0; i < count; ++i) {
            m_out += " \"";
            Quote(View(at(i)));
            m_out += '"';
        }
        m_out += '\n';
    }

private:
    static std::string_view View(const std::string& text)
    {
        // The cut is made before quoting, so it counts the same bytes as the reader's limit, not
        // the longer escaped form.
        return std::string_view(text).substr(0, ZRecoveryFormat::kMaxStringBytes);
    }
    template <std::size_t N>
    static std::string_view View(const ZFixedText<N>& text) { return text.View(); }

    void Quote(std::string_view text)
    {
        static constexpr char kHex[] = "0123456789abcdef";
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            // A line break becomes \x0a and a quote \x22, so no text can end its line or its
            // quotes early.
            if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
                m_out += c;
            } else {
                // The array has no closing NUL, so the length must be given.
                const char escape[4] = {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
                m_out.append(escape, 4);
            }
        }
    }

    std::string& m_out;
};
} // namespace

std::string ZRecoveryFormat::Write(const CZovraneDoc& doc, const ZRecoveryPaths& paths, std::int64_t writtenAt)
{
    std::string out;
    // Only saves regrowing; a longer record still fits.
    out.reserve(48 * 1024);
    out += kHeader;
    out += '\n';
    Writer writer(out);
    ZRecoveryFields::Visit(writer, doc, paths, writtenAt);
    out += "end\n";
    return out;
}
