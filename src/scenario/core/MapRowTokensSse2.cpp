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
// high bytes; gives the bits of its digits, and a vector marking its digits
// and spaces.
unsigned ScanBlock(const char* p, std::size_t at, PlainRow& row, BlockCarry& carry, __m128i& plain)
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
    plain = _mm_or_si128(digit, _mm_cmpeq_epi8(b, _mm_set1_epi8(' ')));
    return static_cast<unsigned>(_mm_movemask_epi8(digit));
}

// The bits of d (a word of digit bits, before: the word before it) that end
// a run of more than four digits.
std::uint64_t LongRuns(std::uint64_t d, std::uint64_t before)
{
    return d & (d << 1 | before >> 63) & (d << 2 | before >> 62) & (d << 3 | before >> 61) & (d << 4 | before >> 60);
}

// Fills row from the line, 64 bytes at a time up to its NUL (always within
// the buffer). A group holding bytes other than digits and spaces has them
// looked at one by one: in a usual line they are its line feed and its
// NUL. False when a byte before the NUL is not a digit or a delimiter, or a
// number has more than four digits.
bool ScanPlainRow(const char* line, PlainRow& row)
{
    BlockCarry carry;
    std::uint64_t before = 0;
    for (std::size_t at = 0; at < kMapLineBytes; at += 64) {
        const char* group = line + at;
        char tail[64];
        if (at + 64 > kMapLineBytes) { // the buffer's last, partial group
            std::memset(tail, 0, sizeof tail);
            std::memcpy(tail, group, kMapLineBytes - at);
            group = tail;
        }
        __m128i plain[4];
        std::uint64_t digits = 0;
#pragma GCC unroll 4
        for (int q = 0; q < 4; ++q)
            digits |= static_cast<std::uint64_t>(ScanBlock(group + 16 * q, at + 16 * static_cast<std::size_t>(q), row, carry, plain[q])) << (16 * q);
        const std::size_t w = at / 64;
        const __m128i allPlain = _mm_and_si128(_mm_and_si128(plain[0], plain[1]), _mm_and_si128(plain[2], plain[3]));
        if (_mm_movemask_epi8(allPlain) != 0xFFFF) {
            std::uint64_t others = 0;
            for (int q = 0; q < 4; ++q)
                others |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(plain[q])) ^ 0xFFFFu) << (16 * q);
            for (; others; others &= others - 1) {
                const int i = std::countr_zero(others);
                const char c = group[i];
                if (c == '\0') {
                    row.digits[w] = digits & ((std::uint64_t{1} << i) - 1);
                    row.digits[w + 1] = 0;
                    row.words = static_cast<int>(w) + 1;
                    return LongRuns(row.digits[w], before) == 0;
                }
                if (c != '\n' && c != '\t')
                    return false;
            }
        }
        if (LongRuns(digits, before))
            return false;
        row.digits[w] = digits;
        before = digits;
    }
    return false; // not reached: a row line's buffer ends in a NUL
}

// The number of set bits of x. std::popcount would call into the compiler's
// run-time library where the processor's own instruction is not assumed.
int BitCount(std::uint64_t x)
{
    x -= (x >> 1) & 0x5555555555555555ULL;
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

// Puts the value of every token ending in word w of row: a token ends at
// a digit bit whose next bit (in the next word for the top bit) is clear.
// The value is read where the token ends, so its length costs no branch.
// The first 16 tokens go in 16 fixed steps, so the varying number of tokens
// in a word costs no mispredicted loop exit. The steps past the word's last
// token write columns that a later token or FillEmpty writes again, which is
// why they are taken only while 16 columns are left.
void PutTokens(const PlainRow& row, int w, MapRowOutput& out)
{
    constexpr int kSteps = 16;
    constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
    const std::uint64_t d = row.digits[w];
    const unsigned char* const low = row.low + 64 * w;
    const unsigned char* const high = row.high + 64 * w;
    std::uint64_t ends = d & ~(d >> 1 | row.digits[w + 1] << 63);
    if (out.Count() <= kMapColumns - kSteps) {
        const int count = BitCount(ends);
#pragma GCC unroll 16
        for (int i = 0; i < kSteps; ++i) {
            // With no token left, the top bit gives a harmless byte of the word.
            const auto e = static_cast<unsigned>(std::countr_zero(ends | kTopBit));
            out.PutAhead(i, low[e] + 100 * high[e]);
            ends &= ends - 1;
        }
        out.Skip(count < kSteps ? count : kSteps);
    }
    for (; ends; ends &= ends - 1) {
        if (out.Count() == kMapColumns)
            return; // tokens past the 75th are ignored
        const auto e = static_cast<unsigned>(std::countr_zero(ends));
        out.Put(low[e] + 100 * high[e]);
    }
}
} // namespace

bool ReadPlainMapRowSse2(const char* line, MapRowOutput& out)
{
    PlainRow row;
    if (!ScanPlainRow(line, row))
        return false;
    MapRowOutput put = out; // a local copy keeps its pointers in registers
    for (int w = 0; w < row.words; ++w)
        PutTokens(row, w, put);
    put.FillEmpty();
    out = put;
    return true;
}

#endif
