// Names between QString and the Windows-1252 bytes of the game's files.
#include "ui/qt/ZWindows1252Text.h"

#include <QByteArray>
#include <QStringDecoder>

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(ZWindows1252Text, NamesCrossBothWays)
{
    struct Row {
        QString text;
        std::string bytes;
    };
    // Some literals are split after a hex escape, which would otherwise take in the hex digits
    // that follow: \x84Br would read as \x84B. 0x81 and 0x9D have no character in Windows-1252 and
    // cross as the control characters of the same number. The empty name shows that empty bytes
    // alone do not mean a refusal.
    const std::vector<Row> rows = {
        {QStringLiteral("Café €–’"), "Caf\xE9 \x80\x96\x92"},
        {QStringLiteral("„Brücke“ … Œuvre™"), "\x84" "Br\xFC" "cke\x93 \x85 \x8Cuvre\x99"},
        {QString(QChar(0x81)) + QChar(0x9D), "\x81\x9D"},
        {QString(), ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(ZWindows1252Text::ToQString(row.bytes), row.text);
        const ZWindows1252Text::Encoded encoded = ZWindows1252Text::ToBytes(row.text);
        EXPECT_TRUE(encoded.Ok());
        EXPECT_EQ(encoded.bytes, row.bytes);
    }
}

TEST(ZWindows1252Text, FirstCharacterWithoutAByteIsReportedAtItsPlace)
{
    struct Row {
        const char* name;
        QString text;
        qsizetype refusedAt;
        QString refused;
    };
    // refusedAt counts UTF-16 units, not characters or bytes: the euro sign and x take units 0 and
    // 1, so the emoji is reported at 2 with both its units, and the later Ł is not reported.
    const std::vector<Row> rows = {
        {"L stroke", QStringLiteral("aŁb"), 1, QStringLiteral("Ł")},
        {"CJK after an accent", QStringLiteral("é中"), 1, QStringLiteral("中")},
        {"emoji, two units", QStringLiteral("€x😀yŁ"), 2, QStringLiteral("😀")},
        {"unpaired surrogate", QStringLiteral("ab") + QChar(0xD800), 2, QString(QChar(0xD800))},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ZWindows1252Text::Encoded encoded = ZWindows1252Text::ToBytes(row.text);
        EXPECT_FALSE(encoded.Ok());
        EXPECT_EQ(encoded.refusedAt, row.refusedAt);
        EXPECT_EQ(encoded.refused, row.refused);
        // The part that could be converted is not handed out either: "ab" before the lone
        // surrogate gives no bytes.
        EXPECT_TRUE(encoded.bytes.empty());
    }
}

TEST(ZWindows1252Text, RefusalMessageNamesTheCharacterAndItsCodePoint)
{
    const QString lStroke = ZWindows1252Text::RefusalMessage(ZWindows1252Text::ToBytes(QStringLiteral("Łódź")));
    EXPECT_TRUE(lStroke.contains(QStringLiteral("\"Ł\" (U+0141)"))) << lStroke.toStdString();
    // The code point has to be joined from the surrogates D83D and DE00: 0x10000 + 0x3D * 0x400 +
    // 0x200 = 0x1F600.
    const QString emoji = ZWindows1252Text::RefusalMessage(ZWindows1252Text::ToBytes(QStringLiteral("a😀")));
    EXPECT_TRUE(emoji.contains(QStringLiteral("\"😀\" (U+1F600)"))) << emoji.toStdString();
    // A zero-width space shows nothing between the quotes, so only the code point tells the user
    // what was refused.
    const QString invisible = ZWindows1252Text::RefusalMessage(ZWindows1252Text::ToBytes(QString(QChar(0x200B))));
    EXPECT_TRUE(invisible.contains(QStringLiteral("(U+200B)"))) << invisible.toStdString();
}

TEST(ZWindows1252Text, EveryByteReadsAsQtsOwnWindows1252DecoderReadsIt)
{
    // An independent table to check ours against, where Qt was built with ICU.
    QStringDecoder reference("windows-1252");
    if (!reference.isValid())
        GTEST_SKIP() << "this Qt has no Windows-1252 decoder";
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        const char byte = static_cast<char>(b);
        const QString expected = reference(QByteArray(&byte, 1));
        // The explicit length keeps byte 0 as a string of one character; built from a C string it
        // would be empty.
        EXPECT_EQ(ZWindows1252Text::ToQString(std::string(1, byte)), expected);
    }
}
