#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Windows-1252, the code page of the game's text files: one byte per
/// character, Latin-1 except for 0x80-0x9F, which hold 27 typographic
/// characters ("€", "–", "’", ...). The five bytes Windows-1252 leaves
/// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control
/// characters of the same value in both directions, so every byte of a file
/// reads and writes back unchanged. Keeping control characters out of a
/// name the user types is the name field's task, not this table's.
class ZWindows1252 {
public:
    /// The result of encoding a text.
    struct Encoded {
        static constexpr std::size_t npos = std::u32string_view::npos;
        /// One byte per character; empty when a character was refused.
        std::string bytes;
        /// Index of the first character that has no byte, npos when none.
        std::size_t refusedAt = npos;
        /// That character (0 when none was refused).
        char32_t refused = 0;

        bool Ok() const { return refusedAt == npos; }
    };

    /// The character byte stands for.
    static char32_t DecodeByte(unsigned char byte);
    /// The characters of bytes, one per byte.
    static std::u32string Decode(std::string_view bytes);
    /// The byte of c, or nothing when c has none (a character beyond
    /// U+00FF other than the 27 of 0x80-0x9F, or a control U+0080-U+009F
    /// whose byte holds another character, as U+0080 whose byte is "€").
    static std::optional<unsigned char> EncodeChar(char32_t c);
    /// The bytes of text, or the first character that has none.
    static Encoded Encode(std::u32string_view text);
    /// The UTF-8 form of bytes, for a message that quotes a name.
    static std::string ToUtf8(std::string_view bytes);
    /// The bytes of a name given in UTF-8, as a file name on Linux is: a
    /// character without a byte, and a byte that is no UTF-8, stand as "?".
    /// A map file's name is compared with a scenario's map name this way.
    static std::string FromUtf8(std::string_view utf8);
    /// The first character of a name given in UTF-8 that has no byte
    /// (U+FFFD for a byte that is no UTF-8), or 0 when every one has one.
    static char32_t FirstUnheldChar(std::string_view utf8);
    /// The UTF-8 form of one character.
    static std::string CharToUtf8(char32_t c);
};
