#pragma once

#include <QString>

#include <string>
#include <string_view>

/// Names between the widgets' QString and the Windows-1252 bytes of the
/// game's files, through the table of ZWindows1252.
class ZWindows1252Text {
public:
    /// The result of turning a text into bytes.
    struct Encoded {
        /// One byte per character; empty when a character was refused.
        std::string bytes;
        /// Index in the QString of the first character that has no byte, -1 when none.
        qsizetype refusedAt = -1;
        /// That character as the QString holds it (two units for one beyond U+FFFF).
        QString refused;

        bool Ok() const { return refusedAt < 0; }
    };

    /// The text the bytes stand for.
    static QString ToQString(std::string_view bytes);
    /// The bytes of text, or the first character that has none.
    static Encoded ToBytes(const QString& text);
    /// The message that refuses the character encoded stopped at, naming it
    /// and its code point (it may be invisible, as a zero-width space).
    static QString RefusalMessage(const Encoded& encoded);
};
