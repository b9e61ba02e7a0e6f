#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

/// A NUL-terminated text in a fixed buffer of N bytes, as the game's file
/// fields are: it never holds more than N - 1 characters, and assigning a
/// longer text keeps only its first N - 1 characters.
template <std::size_t N>
class ZFixedText {
    static_assert(N >= 1, "a fixed text needs room for its NUL");

public:
    ZFixedText() { Clear(); }
    ZFixedText(std::string_view text) { Assign(text); } // NOLINT: implicit, like a char[] initialiser

    /// Copies text, cut to N - 1 characters; the unused bytes are zeroed.
    void Assign(std::string_view text)
    {
        const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
        std::memcpy(m_sz, text.data(), n);
        std::memset(m_sz + n, 0, N - n);
    }
    ZFixedText& operator=(std::string_view text)
    {
        Assign(text);
        return *this;
    }

    /// Sets every byte to zero (the empty text).
    void Clear() { std::memset(m_sz, 0, N); }

    const char* CStr() const { return m_sz; }
    std::string_view View() const { return std::string_view(m_sz, Length()); }
    std::string Str() const { return std::string(View()); }
    std::size_t Length() const { return ::strnlen(m_sz, N - 1); }
    bool Empty() const { return m_sz[0] == '\0'; }

    /// The raw buffer, for bounded line reads that fill it in place.
    char* Buffer() { return m_sz; }
    static constexpr std::size_t Capacity() { return N; }

    bool operator==(std::string_view other) const { return View() == other; }
    template <std::size_t M>
    bool operator==(const ZFixedText<M>& other) const { return View() == other.View(); }

private:
    char m_sz[N];
};
