// Texts for a line of a tool's output: nothing in them breaks the line.
#include "doc/ZPrintable.h"

#include <gtest/gtest.h>

#include <string>

TEST(Printable, EscapesWhatCouldBreakALineAndKeepsEveryOtherByte)
{
    const struct {
        const char* what;
        // A std::string with a given length carries the NUL row's 5 bytes; built from the literal
        // alone it would stop after "a".
        std::string text;
        std::string printed;
    } cases[] = {
        {"plain", "examples/Map01", "examples/Map01"},
        {"line feed, CR, tab", "a\nb\rc\td", "a\\nb\\rc\\td"},
        {"NUL, ESC and DEL", std::string("a\0b\x1b\x7f", 5), "a\\x00b\\x1b\\x7f"},
        {"a backslash, so the text reads back", "C:\\n", "C:\\\\n"},
        {"U+0085 and U+009F", "a\xc2\x85" "b\xc2\x9f", "a\\u0085b\\u009f"},
        {"U+2028 and U+2029", "a\xe2\x80\xa8" "b\xe2\x80\xa9", "a\\u2028b\\u2029"},
        {"letters beyond ASCII", "Sc\xc3\xa9nario \xe2\x80\xa6 \xc2\xa0", "Sc\xc3\xa9nario \xe2\x80\xa6 \xc2\xa0"},
        {"bytes that are no UTF-8", "Map\xe9\xff\xc2", "Map\xe9\xff\xc2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Printable(c.text), c.printed) << c.what;
}
