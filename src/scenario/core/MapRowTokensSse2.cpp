#include "MapRowTokensSse2.h"

#if defined(__SSE2__)

#include "doc/ZGeometry.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include <emmintrin.h>

using namespace ZGeometry;

namespace {
constexpr int kWords = (kMapLineBytes + 63) / 64;

// What the vector pass leaves for the token loop, per byte of the line: a
// digit bit (64 a word, a zero word after the last), and for a digit the
// value of the last two digits of the run ending there (low) and of the
// two before them (high). At a token's last digit, low + 100 * high is the
// token's value when it has at most four digits.
struct PlainRow {
    std::uint64_t digits[kWords + 1];
    alignas(16) unsigned char low[kWords * 64];
    alignas(16) unsigned char high[kWords * 64];
    int words = 0;
};

// x moved up by n bytes (the byte at i is x's byte at i - n), the top n
// bytes of the block before filling in.
template <int n>
__m128i ShiftIn(__m128i x, __m128i before)
{
    return _mm_or_si128(_mm_slli_si128(x, n), _mm_srli_si128(before, 16 - n));
}

__m128i Times10(__m128i x) // bytes of at most 9
{
    const __m128i x2 = _mm_add_epi8(x, x);
    const __m128i x5 = _mm_add_epi8(_mm_add_epi8(x2, x2), x);
    return _mm_add_epi8(x5, x5);
}

// The vectors of the block before, which the next block's runs go on from.
struct BlockCarry {
    __m128i digit = _mm_setzero_si128();
    __m128i value = _mm_setzero_si128();
    __m128i low = _mm_setzero_si128();
};

// One 16-byte block at p, which is byte at of the line: stores its low and
// high bytes, and gives the bits of its digits and of its bytes that are
// neither a digit nor a space.
void ScanBlock(const char* p, std::size_t at, PlainRow& row, BlockCarry& carry, unsigned& digits, unsigned& others)
{
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i v = _mm_sub_epi8(b, _mm_set1_epi8('0'));
    const __m128i digit = _mm_cmpeq_epi8(_mm_min_epu8(v, _mm_set1_epi8(9)), v);
    const __m128i value = _mm_and_si128(v, digit);
    const __m128i low = _mm_and_si128(_mm_add_epi8(value, Times10(ShiftIn<1>(value, carry.value))), digit);
    const __m128i high = _mm_and_si128(ShiftIn<2>(low, carry.low), ShiftIn<1>(digit, carry.digit));
    _mm_store_si128(reinterpret_cast<__m128i*>(row.low + at), low);
    _mm_store_si128(reinterpret_cast<__m128i*>(row.high + at), high);
    carry = {digit, value, low};
    digits = static_cast<unsigned>(_mm_movemask_epi8(digit));
    const __m128i plain = _mm_or_si128(digit, _mm_cmpeq_epi8(b, _mm_set1_epi8(' ')));
    others = static_cast<unsigned>(_mm_movemask_epi8(plain)) ^ 0xFFFFu;
}

// Fills row from the line, 64 bytes at a time up to its NUL (always within
// the buffer). The bytes other than digits and spaces are looked at one by
// one: in a usual line they are its line feed and its NUL. False when a
// byte before the NUL is not a digit or a delimiter.
bool ScanPlainRow(const char* line, PlainRow& row)
{
    BlockCarry carry;
    for (std::size_t at = 0; at < kMapLineBytes; at += 64) {
        const char* group = line + at;
        char tail[64];
        if (at + 64 > kMapLineBytes) { // the buffer's last, partial group
            std::memset(tail, 0, sizeof tail);
            std::memcpy(tail, group, kMapLineBytes - at);
            group = tail;
        }
        std::uint64_t digits = 0;
        std::uint64_t others = 0;
        for (int q = 0; q < 4; ++q) {
            unsigned blockDigits = 0;
            unsigned blockOthers = 0;
            ScanBlock(group + 16 * q, at + 16 * static_cast<std::size_t>(q), row, carry, blockDigits, blockOthers);
            digits |= static_cast<std::uint64_t>(blockDigits) << (16 * q);
            others |= static_cast<std::uint64_t>(blockOthers) << (16 * q);
        }
        const std::size_t w = at / 64;
        for (; others; others &= others - 1) {
            const int i = std::countr_zero(others);
            const char c = group[i];
            if (c == '\0') {
                row.digits[w] = digits & ((std::uint64_t{1} << i) - 1);
                row.digits[w + 1] = 0;
                row.words = static_cast<int>(w) + 1;
                return true;
            }
            if (c != '\n' && c != '\t')
                return false;
        }
        row.digits[w] = digits;
    }
    return false; // not reached: a row line's buffer ends in a NUL
}

// True when some run of digits is longer than four, checked a word at a
// time with the bits carried over from the word before.
bool HasLongNumber(const PlainRow& row)
{
    std::uint64_t before = 0;
    std::uint64_t any = 0;
    for (int w = 0; w < row.words; ++w) {
        const std::uint64_t d = row.digits[w];
        any |= d & (d << 1 | before >> 63) & (d << 2 | before >> 62) & (d << 3 | before >> 61) & (d << 4 | before >> 60);
        before = d;
    }
    return any != 0;
}

// The value of the token whose last digit is the lowest bit of ends.
int TokenValue(const unsigned char* low, const unsigned char* high, std::uint64_t ends)
{
    const int e = std::countr_zero(ends);
    return low[e] + 100 * high[e];
}
} // namespace

bool ReadPlainMapRowSse2(const char* line, MapRowOutput& out)
{
    PlainRow row;
    if (!ScanPlainRow(line, row) || HasLongNumber(row))
        return false;
    for (int w = 0; w < row.words; ++w) {
        const std::uint64_t d = row.digits[w];
        std::uint64_t ends = d & ~(d >> 1 | row.digits[w + 1] << 63);
        const unsigned char* const low = row.low + 64 * w;
        const unsigned char* const high = row.high + 64 * w;
        // A word holds at most 32 token ends, so the column count needs
        // checking only near the row's end.
        if (out.Count() <= kMapColumns - 32) {
            for (; ends; ends &= ends - 1)
                out.Put(TokenValue(low, high, ends));
            continue;
        }
        for (; ends; ends &= ends - 1) {
            if (out.Count() == kMapColumns)
                return true; // tokens past the 75th are ignored
            out.Put(TokenValue(low, high, ends));
        }
    }
    out.FillEmpty();
    return true;
}

#endif
