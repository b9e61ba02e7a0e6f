#pragma once

#include "ZFixedText.h"

#include <cstddef>

/// A source of text lines read in text mode: CR LF on disk reads as a single
/// line feed; a lone CR is an ordinary character.
class ZLineSource {
public:
    virtual ~ZLineSource() = default;

    /// Reads one line into buf (n bytes): the characters up to and including
    /// the line feed, but never more than n - 1 of them, then a NUL. The rest
    /// of a longer line is what the next call returns. At the end of the
    /// source it returns false and leaves buf exactly as it was.
    bool ReadString(char* buf, std::size_t n);

    template <std::size_t N>
    bool ReadString(ZFixedText<N>& text) { return ReadString(text.Buffer(), N); }

protected:
    /// Refills the buffer with the next raw bytes: returns how many were put
    /// at data (at most capacity), 0 at the end of the data.
    virtual std::size_t Refill(char* data, std::size_t capacity) = 0;

private:
    int NextByte();
    int PeekByte();

    static constexpr std::size_t kChunk = 64 * 1024;
    char m_buffer[kChunk];
    std::size_t m_nPos = 0;
    std::size_t m_nEnd = 0;
    bool m_bEof = false;
};
