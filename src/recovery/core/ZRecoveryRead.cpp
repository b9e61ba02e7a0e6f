/*
 * Turns the text of a recovery record back into a document, or into nothing. Read checks the size,
 * then lets ZRecoveryFields::Visit drive a Reader over the lines between the header and the end
 * line. Reader eats the text from the front of m_rest, and its first failure clears m_ok for good,
 * so a single check at the end covers every line. Fields may be partly filled by then, which is
 * why the record is built locally and dropped on failure.
 */
#include "ZRecoveryRecord.h"

#include "ZRecoveryFields.h"

#include <charconv>
#include <string>
#include <type_traits>

namespace {
// Takes lower case only, the form Writer uses.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Reads the lines Writer wrote, field by field, and stops at the first one
// that is not exactly what the field list asks for.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_rest(bytes) {}

    bool Ok() const { return m_ok; }

    /// Takes the next line, which must be text exactly.
    void Line(std::string_view text)
    {
        if (m_ok && !(StartLine(text) && EndLine()))
            m_ok = false;
    }

    /// Nothing may follow the last line.
    bool AtEnd() const { return m_ok && m_rest.empty(); }

    template <class At>
    void Numbers(const char* name, int count, long long low, long long high, At at)
    {
        if (!m_ok || !StartLine(name))
            return Fail();
        for (int i = 0; i < count; ++i) {
            long long value = 0;
            // The range is checked on the long long, before the cast below narrows it to the
            // field's type.
            if (!Take(' ') || !Number(value) || value < low || value > high)
                return Fail();
            auto& field = at(i);
            field = static_cast<std::remove_reference_t<decltype(field)>>(value);
        }
        if (!EndLine())
            Fail();
    }

    template <class At>
    void Texts(const char* name, int count, At at)
    {
        if (!m_ok || !StartLine(name))
            return Fail();
        std::string text;
        for (int i = 0; i < count; ++i) {
            auto& field = at(i);
            // at(i) comes first because the field's type decides how long the text may be.
            if (!Take(' ') || !Quoted(text, Room(field)))
                return Fail();
            field = text;
        }
        if (!EndLine())
            Fail();
    }

private:
    static std::size_t Room(const std::string&) { return ZRecoveryFormat::kMaxStringBytes; }
    template <std::size_t N>
    static std::size_t Room(const ZFixedText<N>&) { return N - 1; }

    void Fail() { m_ok = false; }

    // Matches a prefix only. "scenario" also begins "scenarioNumber", but the blank that Take asks
    // for next tells them apart.
    bool StartLine(std::string_view name)
    {
        if (m_rest.substr(0, name.size()) != name)
            return false;
        m_rest.remove_prefix(name.size());
        return true;
    }

    bool EndLine() { return Take('\n'); }

    bool Take(char c)
    {
        if (m_rest.empty() || m_rest.front() != c)
            return false;
        m_rest.remove_prefix(1);
        return true;
    }

    // from_chars takes a minus sign but no plus or leading blank, and reports a number too big for
    // long long as an error.
    bool Number(long long& value)
    {
        const char* begin = m_rest.data();
        const auto [end, error] = std::from_chars(begin, begin + m_rest.size(), value);
        if (error != std::errc() || end == begin)
            return false;
        m_rest.remove_prefix(static_cast<std::size_t>(end - begin));
        return true;
    }

    // A quoted text of at most room bytes, none of them NUL.
    bool Quoted(std::string& text, std::size_t room)
    {
        // Texts uses one string for all values of a line, so the previous value must go first.
        text.clear();
        if (!Take('"'))
            return false;
        while (!m_rest.empty()) {
            const char c = m_rest.front();
            m_rest.remove_prefix(1);
            if (c == '"')
                return true;
            const auto byte = static_cast<unsigned char>(c);
            // Writer escapes these bytes, so a raw one, a line break included, is no part of a
            // record.
            if (byte < 0x20 || byte >= 0x7f)
                return false;
            if (c == '\\') {
                // The backslash is already taken; x and two digits must follow. For \xe9 the
                // digits 14 and 9 give 14 * 16 + 9 = 233.
                if (m_rest.size() < 3 || m_rest[0] != 'x')
                    return false;
                const int high = HexDigit(m_rest[1]);
                const int low = HexDigit(m_rest[2]);
                if (high < 0 || low < 0 || (high | low) == 0)
                    return false;
                m_rest.remove_prefix(3);
                text += static_cast<char>(high * 16 + low);
            } else {
                text += c;
            }
            // Counts decoded bytes, so an escape of four characters uses up one byte of room, and
            // a text of exactly room bytes passes.
            if (text.size() > room)
                return false;
        }
        // The input ended before the closing quote.
        return false;
    }

    std::string_view m_rest;
    bool m_ok = true;
};
} // namespace

std::optional<ZRecoveryRecord> ZRecoveryFormat::Read(std::string_view bytes)
{
    if (bytes.size() > kMaxRecordBytes)
        return std::nullopt;
    ZRecoveryRecord record;
    // Visit fills the fields it lists; the others stay as the constructor leaves them.
    record.doc = std::make_unique<CZovraneDoc>();
    Reader reader(bytes);
    reader.Line(kHeader);
    ZRecoveryFields::Visit(reader, *record.doc, record.paths, record.writtenAt);
    reader.Line("end");
    if (!reader.AtEnd())
        return std::nullopt;
    return record;
}
