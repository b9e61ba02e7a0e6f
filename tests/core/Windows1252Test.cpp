// Windows-1252 both ways: the characters of 0x80-0x9F, every byte reading
// and writing back unchanged, and characters without a byte refused.
#include "doc/ZWindows1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ZWindows1252, CharactersAndTheirBytes)
{
    struct Row {
        const char* name;
        unsigned char byte;
        char32_t character;
    };
    const std::vector<Row> rows = {
        {"e acute", 0xE9, U'é'},       {"euro sign", 0x80, U'€'},  {"en dash", 0x96, U'–'},
        {"right single quote", 0x92, U'’'}, {"left double quote", 0x93, U'“'}, {"S caron", 0x8A, U'Š'},
        {"Y diaeresis", 0x9F, U'Ÿ'},    {"z caron", 0x9E, U'ž'},    {"no-break space", 0xA0, U'\u00A0'},
        {"y diaeresis", 0xFF, U'ÿ'},    {"letter", 0x41, U'A'},     {"NUL", 0x00, U'\0'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ZWindows1252::DecodeByte(row.byte), row.character);
        EXPECT_EQ(ZWindows1252::EncodeChar(row.character), row.byte);
    }
}

TEST(ZWindows1252, EveryByteReadsAndWritesBackUnchanged)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    const std::u32string text = ZWindows1252::Decode(all);
    ASSERT_EQ(text.size(), all.size());
    const ZWindows1252::Encoded back = ZWindows1252::Encode(text);
    EXPECT_TRUE(back.Ok()) << "refused U+" << std::hex << static_cast<unsigned>(back.refused);
    EXPECT_EQ(back.bytes, all);
}

TEST(ZWindows1252, RowFrom0x80HoldsTypographicCharactersExceptTheFiveUndefined)
{
    // Latin-1 would read this row as control characters; only the five bytes
    // Windows-1252 leaves undefined do so here.
    for (unsigned b = 0x80; b <= 0x9F; ++b) {
        SCOPED_TRACE(b);
        const char32_t c = ZWindows1252::DecodeByte(static_cast<unsigned char>(b));
        const bool undefined = b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
        if (undefined)
            EXPECT_EQ(c, b);
        else
            EXPECT_GT(c, 0xFFu);
    }
}

TEST(ZWindows1252, NameReadsAndWritesBack)
{
    const std::string bytes = "Caf\xE9 \x80\x96\x92s \x84" "Br\xFC" "cke\x93";
    const std::u32string text = U"Café €–’s „Brücke“";
    EXPECT_EQ(ZWindows1252::Decode(bytes), text);
    const ZWindows1252::Encoded encoded = ZWindows1252::Encode(text);
    EXPECT_TRUE(encoded.Ok());
    EXPECT_EQ(encoded.bytes, bytes);

    EXPECT_TRUE(ZWindows1252::Encode(U"").Ok());
    EXPECT_EQ(ZWindows1252::Decode(""), U"");
}

TEST(ZWindows1252, FirstCharacterWithoutAByteIsReported)
{
    struct Row {
        const char* name;
        std::u32string text;
        std::size_t refusedAt;
        char32_t refused;
    };
    const std::vector<Row> rows = {
        {"L stroke", U"Łódź", 0, U'Ł'},
        {"CJK after letters", U"ab中", 2, U'中'},
        {"emoji", U"x\U0001F600y", 1, U'\U0001F600'},
        {"the first of two", U"aŁ中", 1, U'Ł'},
        {"after euro and dash", U"€–Ω", 2, U'Ω'},
        {"control whose byte is the euro sign", U"a\u0080", 1, U'\u0080'},
        {"control whose byte is Y diaeresis", U"\u009F", 0, U'\u009F'},
        {"just above Latin-1", U"\u0100", 0, U'\u0100'},
        {"replacement character", U"\uFFFD", 0, U'\uFFFD'},
        {"surrogate value", std::u32string(1, char32_t(0xD800)), 0, char32_t(0xD800)},
        {"beyond Unicode", std::u32string(1, char32_t(0x110000)), 0, char32_t(0x110000)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ZWindows1252::Encoded encoded = ZWindows1252::Encode(row.text);
        EXPECT_FALSE(encoded.Ok());
        EXPECT_EQ(encoded.refusedAt, row.refusedAt);
        EXPECT_EQ(encoded.refused, row.refused);
        EXPECT_TRUE(encoded.bytes.empty()) << "no part of a refused text is handed out";
        EXPECT_FALSE(ZWindows1252::EncodeChar(row.refused).has_value());
    }
}

TEST(ZWindows1252, NamesAreQuotedInUtf8)
{
    // One, two and three UTF-8 bytes per character, and the undefined bytes
    // as the controls they stand for.
    EXPECT_EQ(ZWindows1252::ToUtf8("Map1"), "Map1");
    EXPECT_EQ(ZWindows1252::ToUtf8("Caf\xE9"), "Caf\xC3\xA9");
    EXPECT_EQ(ZWindows1252::ToUtf8("\x80\x96\x92\xFF"), "\xE2\x82\xAC\xE2\x80\x93\xE2\x80\x99\xC3\xBF");
    EXPECT_EQ(ZWindows1252::ToUtf8("\x81\x9D"), "\xC2\x81\xC2\x9D");
    EXPECT_EQ(ZWindows1252::ToUtf8(std::string_view("a\0b", 3)), std::string("a\0b", 3));
    EXPECT_EQ(ZWindows1252::ToUtf8(""), "");
}

// File names are UTF-8 on Linux: a map file's name becomes the bytes a
// scenario names it by, with "?" for what has no byte or is no UTF-8.
TEST(ZWindows1252, FileNamesInUtf8BecomeTheGamesBytes)
{
    // unheld: the first character without a byte, which Load Map names.
    struct Row {
        std::string_view utf8;
        std::string_view bytes;
        char32_t unheld;
    };
    const Row rows[] = {
        {"Map01", "Map01", 0},
        {"Map\xC3\xA9", "Map\xE9", 0},                                 // é, two bytes
        {"\xE2\x82\xAC\xE2\x80\x93\xE2\x80\x99", "\x80\x96\x92", 0},   // € – ’, three bytes each
        {"Map\xC5\x81", "Map?", 0x141},                                // Ł has no byte
        {"\xF0\x9F\x97\xBA" "1", "?1", 0x1F5FA},                       // four bytes, no byte
        {"Map\xE9", "Map?", 0xFFFD},                                    // a Latin-1 byte is no UTF-8
        {"\xC3", "?", 0xFFFD},                                          // cut short
        {"\xC0\xA9", "??", 0xFFFD},                                     // overlong
        {"\xED\xA0\x80", "???", 0xFFFD},                                // a surrogate
        {"\xC2\x81", "\x81", 0},                                       // an undefined byte's control
        {"\xC3\xA9\xC4\x81\xC5\x81", "\xE9??", 0x101},                  // the first of two
        {"", "", 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ZWindows1252::FromUtf8(row.utf8), row.bytes) << row.utf8;
        EXPECT_EQ(ZWindows1252::FirstUnheldChar(row.utf8), row.unheld) << row.utf8;
        if (row.unheld > 0x7F) {
            EXPECT_EQ(ZWindows1252::FromUtf8(ZWindows1252::CharToUtf8(row.unheld)), "?") << row.utf8;
        }
    }
}
