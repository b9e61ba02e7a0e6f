#pragma once

#include <string_view>

/// Cuts line into pieces at any of the characters in separators, as the
/// game's text files are read: runs of separators count as one, and
/// separators at either end give no empty piece. Calls visit(piece) for each
/// piece in order, on views into line (nothing is copied); visit returns
/// false to stop early.
template <typename Visit>
void ForEachPiece(std::string_view line, std::string_view separators, Visit visit)
{
    bool isSeparator[256] = {};
    for (const char c : separators)
        isSeparator[static_cast<unsigned char>(c)] = true;
    auto separatorAt = [&](std::size_t i) { return isSeparator[static_cast<unsigned char>(line[i])]; };
    std::size_t i = 0;
    const std::size_t n = line.size();
    while (i < n) {
        while (i < n && separatorAt(i))
            ++i;
        if (i == n)
            break;
        const std::size_t start = i;
        while (i < n && !separatorAt(i))
            ++i;
        if (!visit(line.substr(start, i - start)))
            break;
    }
}

/// The last piece of line cut at separators, or an empty view when the
/// line has none.
inline std::string_view LastPiece(std::string_view line, std::string_view separators)
{
    std::string_view last;
    ForEachPiece(line, separators, [&last](std::string_view piece) {
        last = piece;
        return true;
    });
    return last;
}
