/*
 * Checks reading text in bounded pieces and writing it line by line. The reading tests give bytes
 * to a string-backed source, call ReadString until it reports the end, and compare the buffer with
 * the text expected, in which CR LF has become LF. One test places a CR LF pair across a 64 KB
 * edge, and another compares generated texts with a simple model of the same rules. AppendTextLine
 * is tested for the opposite conversion, from LF to CR LF.
 */
#include "doc/ZTextLines.h"
#include "doc/ZStringLineSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Every read of source with bound n, until the end.
std::vector<std::string> ReadAll(const std::string& bytes, std::size_t n)
{
    ZStringLineSource source(bytes);
    std::vector<std::string> lines;
    std::string buf(n, 'x');
    // The copy through c_str() ends at the first NUL, so the table row with the bytes "a\0b\n"
    // expects "a" although the read went further.
    while (source.ReadString(buf.data(), n))
        lines.emplace_back(buf.c_str());
    return lines;
}
} // namespace

TEST(ZLineSource, BoundedReadsTable)
{
    struct Row {
        const char* name;
        std::string bytes;
        std::size_t bound;
        std::vector<std::string> lines;
    };
    const std::vector<Row> rows = {
        {"CR LF reads as LF", "ab\r\ncd\r\n", 50, {"ab\n", "cd\n"}},
        {"bare LF", "ab\ncd\n", 50, {"ab\n", "cd\n"}},
        {"lone CR is a character", "a\rb\r\n", 50, {"a\rb\n"}},
        {"no final line feed", "ab\ncd", 50, {"ab\n", "cd"}},
        {"line of exactly bound-1 chars before LF", "abcd\n", 5, {"abcd", "\n"}},
        {"longer line in pieces", "abcdefghij\n", 5, {"abcd", "efgh", "ij\n"}},
        {"CR LF counts as one character", "abc\r\n", 5, {"abc\n"}},
        {"empty lines", "\r\n\r\n", 10, {"\n", "\n"}},
        {"empty file", "", 10, {}},
        {"NUL bytes pass through", std::string("a\0b\n", 4), 10, {"a"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ReadAll(row.bytes, row.bound), row.lines);
    }
}

TEST(ZLineSource, EndOfFileLeavesTheBufferAsItWas)
{
    ZStringLineSource source("only\n");
    char buf[10] = "";
    ASSERT_TRUE(source.ReadString(buf, sizeof buf));
    EXPECT_STREQ(buf, "only\n");
    EXPECT_FALSE(source.ReadString(buf, sizeof buf));
    EXPECT_STREQ(buf, "only\n");
}

TEST(ZLineSource, CrLfSplitAcrossTheInternalBufferStillReadsAsOneLineFeed)
{
    // 65535 characters put the CR at offset 65535, the last byte of the first 64 KB, and its LF at
    // offset 65536, the first byte of the next.
    std::string bytes(64 * 1024 - 1, 'a');
    bytes += "\r\nb\r\n";
    ZStringLineSource source(bytes);
    std::string buf(70 * 1024, '\0');
    ASSERT_TRUE(source.ReadString(buf.data(), buf.size()));
    EXPECT_EQ(std::string(buf.c_str()).size(), 64u * 1024u); // 65535 'a' and one LF
    ASSERT_TRUE(source.ReadString(buf.data(), buf.size()));
    EXPECT_STREQ(buf.c_str(), "b\n");
}

TEST(AppendTextLine, EveryLineFeedBecomesCrLf)
{
    std::string bytes;
    AppendTextLine(bytes, "29\tname");
    // An empty text still writes its CR LF, and the lone CR in the next call stays as it is.
    AppendTextLine(bytes, "");
    AppendTextLine(bytes, "a\rb");
    AppendTextLine(bytes, "c\nd");
    EXPECT_EQ(bytes, "29\tname\r\n\r\na\rb\r\nc\r\nd\r\n");
}

TEST(ZLineSource, AgreesWithAByteByByteReadingOfRandomText)
{
    // The reference: CR LF becomes LF, then each read takes up to bound - 1
    // characters, stopping after a line feed.
    auto reference = [](const std::string& bytes, std::size_t bound) {
        std::string text;
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                continue;
            text += bytes[i];
        }
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < text.size();) {
            std::string line;
            // One place is kept for the closing NUL: bound 5 takes 4 characters. A bound of 1
            // would take none, so i would never advance and the outer loop would not end.
            while (i < text.size() && line.size() + 1 < bound) {
                line += text[i++];
                if (line.back() == '\n')
                    break;
            }
            lines.push_back(line);
        }
        return lines;
    };
    unsigned seed = 12345;
    // Unsigned arithmetic wraps by definition, so the fixed seed gives the same texts on each run.
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    const char alphabet[] = {'a', 'b', ' ', '\t', '\r', '\n'};
    for (int round = 0; round < 40; ++round) {
        // Some texts pass the 64 KB buffer, so line ends and CR LF pairs
        // fall on its edge.
        std::string bytes(round % 4 == 0 ? 70000 + next() % 100 : next() % 300, 'x');
        for (char& c : bytes)
            c = alphabet[next() % 6];
        // Bounds run from 2 to 71; 2 is the smallest with which the reference makes progress.
        const std::size_t bound = 2 + next() % 70;
        SCOPED_TRACE(round);
        ASSERT_EQ(ReadAll(bytes, bound), reference(bytes, bound));
    }
}
