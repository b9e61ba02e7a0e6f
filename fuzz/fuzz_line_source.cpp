// Any bytes read as text lines through a source that hands them over a few
// bytes per refill, with bounds chosen by the input, compared read by read
// with a plain one-byte-at-a-time reading of the same bytes. Catches lines
// cut wrongly where a chunk ends, above all a CR LF split between chunks.
#include "doc/ZLineSource.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {
// Hands out at most m_nStep bytes per refill.
class TrickleSource : public ZLineSource {
public:
    TrickleSource(std::string_view bytes, std::size_t step) : m_bytes(bytes), m_nStep(step) {}

protected:
    std::size_t Refill(char* data, std::size_t capacity) override
    {
        const std::size_t n = std::min({capacity, m_nStep, m_bytes.size() - m_nOffset});
        std::memcpy(data, m_bytes.data() + m_nOffset, n);
        m_nOffset += n;
        return n;
    }

private:
    std::string_view m_bytes;
    std::size_t m_nStep;
    std::size_t m_nOffset = 0;
};

// The text-mode line read, one byte at a time: CR LF reads as LF, a lone CR
// is a character, at most n - 1 characters up to and including the LF.
class ReferenceReader {
public:
    explicit ReferenceReader(std::string_view bytes) : m_bytes(bytes) {}

    [[clang::no_sanitize("coverage"), gnu::noinline]] bool Read(std::string& line, std::size_t n)
    {
        if (n == 0 || m_nPos == m_bytes.size())
            return false;
        line.clear();
        while (line.size() + 1 < n && m_nPos < m_bytes.size()) {
            char c = m_bytes[m_nPos++];
            if (c == '\r' && m_nPos < m_bytes.size() && m_bytes[m_nPos] == '\n') {
                c = '\n';
                ++m_nPos;
            }
            line.push_back(c);
            if (c == '\n')
                break;
        }
        return true;
    }

private:
    std::string_view m_bytes;
    std::size_t m_nPos = 0;
};
// The checks need no coverage of their own: it would only slow the search.
[[clang::no_sanitize("coverage"), gnu::noinline]] bool Untouched(const char* p, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (p[i] != 0x5a)
            return false;
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    // Byte 0: bytes per refill (1..64); byte 1: seed of the bounds.
    const std::size_t step = data[0] % 64 + 1;
    unsigned seed = data[1];
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);

    TrickleSource source(bytes, step);
    ReferenceReader reference(bytes);
    constexpr std::size_t kCanary = 8;
    char buf[700 + kCanary];
    std::string expected;
    for (;;) {
        // Bounds the readers use (1, 10, 50, 60, 600) and a few others.
        static constexpr std::size_t kBounds[] = {1, 2, 3, 10, 50, 60, 600, 700};
        seed = seed * 1103515245u + 12345u;
        const std::size_t n = kBounds[(seed >> 16) % (sizeof kBounds / sizeof kBounds[0])];
        std::memset(buf, 0x5a, sizeof buf);
        const bool got = source.ReadString(buf, n);
        const bool want = reference.Read(expected, n);
        if (got != want)
            std::abort();
        if (!Untouched(buf + n, sizeof buf - n)) // wrote past the bound
            std::abort();
        if (!got) {
            if (!Untouched(buf, n)) // the end of the data leaves the buffer alone
                std::abort();
            break;
        }
        if (expected.size() >= n || std::memcmp(buf, expected.data(), expected.size()) != 0 ||
            buf[expected.size()] != '\0')
            std::abort();
    }
    return 0;
}
