#include "ZGridPlace.h"

#include "ZGeometry.h"

using namespace ZGeometry;

namespace {
/// The value of a text of one to three decimal digits, or -1.
int Digits(std::string_view text)
{
    if (text.empty() || text.size() > 3)
        return -1;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}
} // namespace

std::optional<int> GridCellOf(std::string_view rowText, std::string_view colText)
{
    const int row = Digits(rowText);
    const int col = Digits(colText);
    if (row < 0 || row >= kGridRows || col < 0 || col >= kGridColumns)
        return std::nullopt;
    return GridCellIndex(row, col);
}
