#include "MapRowTokens.h"

#include "doc/ZTextNumber.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapRowOutput.h"
#include "scenario/core/MapRowTokensSse2.h"

#include <array>
#include <string_view>
#include <type_traits>

using namespace ZGeometry;

static_assert(std::remove_reference_t<decltype(CZovraneDoc::m_mapLines[0])>::Capacity() == kMapLineBytes,
              "the fast path reads a row line's whole buffer");

namespace {
// What each byte of a row line is to the tokenizer: its value for a digit,
// a delimiter (" \t\n"), the NUL after the line's last character, or any
// other byte. One table look-up per byte keeps a line to a few
// instructions a byte.
constexpr unsigned char kDelimiter = 10;
constexpr unsigned char kEnd = 11;
constexpr unsigned char kOther = 12;

constexpr std::array<unsigned char, 256> MakeByteClasses()
{
    std::array<unsigned char, 256> classes{};
    for (unsigned char& c : classes)
        c = kOther;
    for (int d = 0; d <= 9; ++d)
        classes['0' + d] = static_cast<unsigned char>(d);
    for (const char c : {' ', '\t', '\n'})
        classes[static_cast<unsigned char>(c)] = kDelimiter;
    classes[0] = kEnd;
    return classes;
}
constexpr std::array<unsigned char, 256> kByteClasses = MakeByteClasses();
} // namespace

// A token of up to nine plain digits is converted on the way; any other
// token (a sign, letters, a number that may not fit an int) goes through
// ParseDecimal. The class of the byte under p is kept in c, so each byte is
// looked up once.
void ReadMapRowTokensExact(CZovraneDoc& doc, int row)
{
    const auto* p = reinterpret_cast<const unsigned char*>(doc.m_mapLines[row].c_str());
    MapRowOutput out(doc, row);
    unsigned char c = kByteClasses[*p];
    while (out.Count() < kMapColumns) {
        while (c == kDelimiter)
            c = kByteClasses[*++p];
        if (c == kEnd)
            break;
        const unsigned char* const start = p;
        unsigned value = 0; // unsigned: wraps harmlessly, used only for short tokens
        while (c < kDelimiter) {
            value = value * 10 + c;
            c = kByteClasses[*++p];
        }
        if (c == kOther || p - start > 9) {
            while (c != kDelimiter && c != kEnd)
                c = kByteClasses[*++p];
            out.Put(ParseDecimal(std::string_view(reinterpret_cast<const char*>(start), static_cast<std::size_t>(p - start))));
        } else {
            out.Put(static_cast<int>(value));
        }
    }
    out.FillEmpty();
}

void ReadMapRowTokens(CZovraneDoc& doc, int row)
{
    MapRowOutput out(doc, row);
    if (!ReadPlainMapRowSse2(doc.m_mapLines[row].c_str(), out))
        ReadMapRowTokensExact(doc, row);
}
