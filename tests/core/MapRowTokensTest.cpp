#include "scenario/core/MapRowTokens.h"

#include "doc/ZTextNumber.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapRowTokensSse2.h"
#include "scenario/core/ZTextPieces.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace ZGeometry;

namespace {
constexpr std::size_t kLongestLine = kMapLineBytes - 1;

// A row line's buffer as a bounded read leaves it: text, a NUL, then
// whatever an earlier, longer line left behind (here digits and blanks, so
// a reader looking past the NUL would find tokens there).
void SetLine(CZovraneDoc& doc, int row, const std::string& text)
{
    char* buf = doc.m_mapLines[row].Buffer();
    for (std::size_t i = 0; i < kMapLineBytes; ++i)
        buf[i] = i % 3 == 2 ? ' ' : static_cast<char>('1' + i % 9);
    const std::size_t n = std::min(text.size(), kLongestLine);
    std::memcpy(buf, text.data(), n);
    buf[n] = '\0';
}

// The tiles the file's rules give for a line, token by token from the text
// up to its NUL.
std::vector<int> ExpectedTiles(const std::string& text)
{
    std::vector<int> tiles;
    const std::string line = std::string(text.substr(0, kLongestLine)).c_str();
    ForEachPiece(line, " \t\n", [&tiles](std::string_view token) {
        tiles.push_back(ParseDecimal(token));
        return tiles.size() < static_cast<std::size_t>(kMapColumns);
    });
    tiles.resize(kMapColumns, kEmptyTile);
    return tiles;
}

// Reads text as row `row` with both tokenizers, each into a document whose
// tiles and cells hold a marker, and checks both against the rules: the
// row's tiles and cells, and that no other row was touched.
void ExpectBothReadLikeTheRules(const std::string& text, int row)
{
    static const auto doc = std::make_unique<CZovraneDoc>();
    const std::vector<int> expected = ExpectedTiles(text);
    for (auto read : {&ReadMapRowTokens, &ReadMapRowTokensExact}) {
        for (auto& tiles : doc->m_mapTiles)
            std::fill_n(tiles, kMapColumns, -7);
        for (MapCell& cell : doc->m_mapCells)
            cell.tile = -7;
        SetLine(*doc, row, text);
        read(*doc, row);
        for (int r = 0; r < kMapRows; ++r) {
            for (int c = 0; c < kMapColumns; ++c) {
                const int tile = r == row ? expected[c] : -7;
                ASSERT_EQ(doc->m_mapTiles[r][c], tile) << (read == &ReadMapRowTokens ? "fast" : "exact") << " row " << r << " column " << c;
                ASSERT_EQ(doc->m_mapCells[MapCellIndex(c, r)].tile, tile) << "row " << r << " column " << c;
            }
        }
    }
}

// n tokens "1" .. "n" with single blanks.
std::string Counting(int n)
{
    std::string line;
    for (int k = 1; k <= n; ++k)
        line += std::to_string(k) + (k < n ? " " : "\n");
    return line;
}

// A line of exactly length characters: blanks, then token at the end.
std::string EndingIn(const std::string& token, std::size_t length)
{
    return std::string(length - token.size(), ' ') + token;
}
} // namespace

TEST(MapRowTokens, TrickyLinesReadLikeTheRules)
{
    const std::vector<std::string> lines = {
        "",
        "\n",
        "   \t \n",
        "7",
        "0 1170 7\t8\n",
        "  12\t\t13 \t 14 \n",
        "1 12 123 1234 12345 123456 1234567 12345678 123456789 1234567890\n",
        "99999999999 2147483647 2147483648 -2147483649 00000000000000000012 0000\n",
        "+5 -3 - + +-4 5- 12abc x7 abc\n",
        "5\r 6\r\n",
        "1\v2 3\f4\n",
        std::string("12 34\0 56 78\n", 13),
        std::string("\0 5", 3),
        "\xff 200 \x80\n",
        Counting(74),
        Counting(75),
        Counting(76) + " 12x",
        std::string(299, '1').replace(1, 297, std::string(297, ' ')) + "\n",
        [] { // 300 one-digit tokens: far more than a row holds
            std::string s;
            for (int k = 0; k < 300; ++k)
                s += k % 2 ? ' ' : '3';
            return s;
        }(),
        [] { // 44 tokens in the first 128 bytes, then 32 in the next 64
            std::string s;
            for (int k = 0; k < 32; ++k)
                s += "1 ";
            for (int k = 0; k < 12; ++k)
                s += "22   ";
            s += "    ";
            for (int k = 0; k < 32; ++k)
                s += "3 ";
            return s;
        }(),
        EndingIn("9", kLongestLine),
        EndingIn("1169", kLongestLine),
        EndingIn("98765", kLongestLine),
        EndingIn("-12", kLongestLine),
        EndingIn("4321", kLongestLine - 1) + "\n",
        EndingIn("77", kLongestLine + 1),
        std::string(kLongestLine, '8'),
    };
    for (const std::string& line : lines) {
        SCOPED_TRACE(testing::PrintToString(line));
        ExpectBothReadLikeTheRules(line, 0);
        ExpectBothReadLikeTheRules(line, kMapRows - 1);
    }
}

TEST(MapRowTokens, NumbersAcrossEveryBlockEdgeReadLikeTheRules)
{
    // A number of one to five digits starting at every offset of the
    // first 130 bytes crosses each 16- and 64-byte edge of the line.
    for (const std::string number : {"5", "40", "913", "1169", "80008"})
        for (std::size_t at = 0; at < 130; ++at) {
            SCOPED_TRACE(testing::Message() << number << " at " << at);
            ExpectBothReadLikeTheRules("1 " + std::string(at, ' ') + number + " 22\n", 3);
        }
}

TEST(MapRowTokens, RandomLinesReadLikeTheRules)
{
    std::mt19937 random(20240611);
    // Plain lines of map-sized numbers, as the fast path takes them; and
    // lines with every kind of byte the exact path must handle.
    const std::string plain = "0123456789012345678901234567890123456789      \t\n";
    const std::string mixed = "0123456789012345678901234567890123456789         \t\t\n\n+-a\r\v\x80";
    for (int i = 0; i < 3000; ++i) {
        const std::string& alphabet = i % 2 ? mixed : plain;
        std::string line(std::uniform_int_distribution<std::size_t>(0, kLongestLine + 3)(random), ' ');
        for (char& c : line)
            c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
        if (i % 7 == 0 && !line.empty())
            line[std::uniform_int_distribution<std::size_t>(0, line.size() - 1)(random)] = '\0';
        SCOPED_TRACE(testing::PrintToString(line));
        ExpectBothReadLikeTheRules(line, i % kMapRows);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

#if defined(__SSE2__)
TEST(MapRowTokens, FastPathTakesPlainLinesOnly)
{
    // What the fast path accepts decides the speed, not the result; a path
    // that declined every line would pass all the tests above.
    struct Row {
        std::string line;
        bool fast;
    };
    const Row rows[] = {
        {Counting(75), true},
        {"  12\t\t13 \t 14 \n", true},
        {"", true},
        {EndingIn("1169", kLongestLine), true},
        {std::string("12 34\0 x", 8), true},
        {"1 12345\n", false},
        {"1 -2\n", false},
        {"1 2\r\n", false},
        {"1 2x\n", false},
    };
    auto doc = std::make_unique<CZovraneDoc>();
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.line));
        SetLine(*doc, 0, row.line);
        MapRowOutput out(*doc, 0);
        EXPECT_EQ(ReadPlainMapRowSse2(doc->m_mapLines[0].c_str(), out), row.fast);
        EXPECT_EQ(out.Count(), row.fast ? kMapColumns : 0);
    }
}
#endif
