/*
 * Sorts one line of a deploy file into empty, closing, header, unit or bad, and takes out its
 * texts and numbers. Parse trims the end, tries the fixed forms first and reads what remains as a
 * 16-character unit type followed by column and row pairs. A fault comes back as a kBad line with
 * an error text. The line is judged alone, so whether it fits its place in the file is left to the
 * caller.
 */
#include "ZDeployLine.h"

#include "doc/ZGeometry.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZTextNumber.h"
#include "doc/ZTextPieces.h"

#include <vector>

namespace {
constexpr std::string_view kBegin = "BEGIN-DEPLOY";
constexpr std::size_t kTypeWidth = 16;
constexpr std::string_view kUnplaced = "-2";

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

// deployLike separates a faulty line that still has the shape of a deploy line from text that has
// nothing of one; only NotADeployLine passes false.
ZDeployLine Bad(std::string error, bool deployLike = true)
{
    ZDeployLine line;
    line.m_kind = ZDeployLine::Kind::kBad;
    line.m_strError = std::move(error);
    line.m_bDeployLike = deployLike;
    return line;
}

ZDeployLine NotADeployLine(std::string_view text)
{
    return Bad(Quoted(text) + " is not a line of a deploy file (a section header, a unit line, END-DEPLOY or an "
                              "empty line)",
               false);
}

/// An optional '-' and at least one digit, nothing else.
bool IsNumber(std::string_view token)
{
    // A lone "-" has nothing after the sign and is refused; "-2" passes and "+3" does not.
    const std::size_t start = !token.empty() && token[0] == '-' ? 1 : 0;
    if (token.size() == start)
        return false;
    for (std::size_t i = start; i < token.size(); ++i)
        if (token[i] < '0' || token[i] > '9')
            return false;
    return true;
}

std::string Range(const char* what, int last)
{
    return std::string(what) + " is 0 to " + std::to_string(last) + ", or \"-2\" for a position not placed";
}

/// Column and row texts of position k into pos; an error text when they
/// are not both "-2" or both in range.
std::string ReadPosition(int k, std::string_view col, std::string_view row, SlotPosition& pos)
{
    const std::string which = "position " + std::to_string(k + 1);
    if (col == kUnplaced && row == kUnplaced)
        return {}; // pos keeps "-2", "-2", 0
    if (col == kUnplaced || row == kUnplaced)
        return which + " has column " + Quoted(col) + " and row " + Quoted(row) +
               ": a position not placed has \"-2\" for both";
    // Both texts have passed IsNumber. With the "-2" cases handled above, any other negative
    // number fails the range tests below.
    const int c = ParseDecimal(col);
    const int r = ParseDecimal(row);
    if (c < 0 || c >= ZGeometry::kGridColumns)
        return which + " has column " + Quoted(col) + ": a " + Range("column", ZGeometry::kGridColumns - 1);
    if (r < 0 || r >= ZGeometry::kGridRows)
        return which + " has row " + Quoted(row) + ": a " + Range("row", ZGeometry::kGridRows - 1);
    // Written from the numbers rather than copied from the line, so "07" is stored as "7".
    pos.colText = ToDecimal(c);
    pos.rowText = ToDecimal(r);
    // The row goes first here: column 4, row 7 is cell 7 * 25 + 4 = 179.
    pos.cell = ZGeometry::GridCellIndex(r, c);
    return {};
}

ZDeployLine ParseHeader(std::string_view text)
{
    // The four titles named in the error text below. m_nTitle is therefore 0, 1, 4 or 5, never 2
    // or 3, and does not by itself settle which section a header opens.
    static constexpr int kTitles[] = {0, 1, 4, 5};
    for (const int t : kTitles) {
        const std::string_view title = ZRosterTexts::kSectionTitles[std::size_t(t)];
        if (text.substr(0, title.size()) != title)
            continue;
        std::string_view value = ""; // never a null view: ZFixedText copies it with memcpy
        if (text.size() > title.size()) {
            // This also lets "BEGIN-DEPLOY US-HYPOTHETICAL" pass over the title "BEGIN-DEPLOY US",
            // which it starts with, and reach its own.
            if (text[title.size()] != ' ')
                continue; // "BEGIN-DEPLOY USA" is not "BEGIN-DEPLOY US"
            value = text.substr(title.size() + 1);
        }
        if (ZRosterTexts::IsHypothetical(t) && !value.empty())
            return Bad(Quoted(title) + " takes no value, but " + Quoted(value) + " follows it");
        // An empty value passes, as does "12"; "123" is too long and "-1" has a sign.
        bool digits = value.size() <= 2;
        for (const char ch : value)
            digits = digits && ch >= '0' && ch <= '9';
        if (!digits)
            return Bad("the value after " + Quoted(title) + " is a number of at most 2 digits, not " + Quoted(value));
        ZDeployLine line;
        line.m_kind = ZDeployLine::Kind::kHeader;
        line.m_nTitle = t;
        line.m_szValue = value;
        return line;
    }
    return Bad("unknown section title in " + Quoted(text) + "; the titles are \"BEGIN-DEPLOY US\", " +
               "\"BEGIN-DEPLOY GERMAN\", \"BEGIN-DEPLOY US-HYPOTHETICAL\" and \"BEGIN-DEPLOY GERMAN-HYPOTHETICAL\"");
}
} // namespace

ZDeployLine ZDeployLine::Parse(std::string_view text)
{
    // The reader strips only the line feed, so the carriage return of a CR LF line is still here.
    // Trimming blanks as well lets a title followed by a space count as having no value.
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    ZDeployLine line;
    if (text.empty()) {
        line.m_kind = Kind::kEmpty;
        return line;
    }
    if (text == ZRosterTexts::kEndDeploy) {
        line.m_kind = Kind::kEnd;
        return line;
    }
    // Must come before the unit reading, or the first 16 characters of a long header would be
    // taken for a unit type.
    if (text.substr(0, kBegin.size()) == kBegin)
        return ParseHeader(text);
    // A line this short has no room for a position after the type. Past this test the rest holds
    // at least one piece, since trailing blanks are gone.
    if (text.size() <= kTypeWidth)
        return NotADeployLine(text);

    std::vector<std::string_view> numbers;
    std::string_view notNumber;
    ForEachPiece(text.substr(kTypeWidth), " \t", [&](std::string_view piece) {
        if (!IsNumber(piece)) {
            notNumber = piece;
            return false;
        }
        numbers.push_back(piece);
        return true;
    });
    // A number before the odd piece shows that the line was meant as a unit line, so the piece
    // itself is named. With none before it, the whole line is treated as foreign text.
    if (!notNumber.empty()) {
        if (numbers.empty())
            return NotADeployLine(text);
        return Bad(Quoted(notNumber) + " is not a position number: a column is 0 to 24, a row 0 to 14, and \"-2\" \"-2\" "
                   "marks a position not placed");
    }
    line.m_kind = Kind::kUnit;
    line.m_unit.unitType = text.substr(0, kTypeWidth);
    line.m_nNumbers = int(numbers.size());
    // With any other count the line still comes back as kUnit, its positions unread; the caller
    // has to look at m_nNumbers before using them.
    if (line.m_nNumbers != kHypoNumbers && line.m_nNumbers != kUnitNumbers)
        return line;
    // Numbers 2k and 2k + 1 are the column and row of position k: in "4 7 -2 -2 -2 -2", position 0
    // gets column 4 and row 7, and the others stay unplaced.
    for (int k = 0; k < line.m_nNumbers / 2; ++k) {
        std::string error = ReadPosition(k, numbers[std::size_t(2 * k)], numbers[std::size_t(2 * k + 1)],
                                         line.m_unit.positions[k]);
        if (!error.empty())
            return Bad(std::move(error));
    }
    return line;
}
