#pragma once

#include <cstddef>

class CZovraneDoc;

/// The bytes of a row line's buffer, its NUL included.
inline constexpr std::size_t kMapLineBytes = 600;

/// Fills row `row` of doc.m_mapTiles, and the tiles of that row's map
/// cells, from the row line doc.m_mapLines[row]: the k-th token (cut at
/// " \t\n", up to the line's NUL) converted as ParseDecimal does is the tile
/// of column k; tokens past the 75th are ignored, columns without a token
/// get 1170.
void ReadMapRowTokens(CZovraneDoc& doc, int row);

/// The same result for every line, one byte at a time. It is what
/// ReadMapRowTokens runs on a line holding anything but digits and
/// delimiters, and the reference its faster path is tested against.
void ReadMapRowTokensExact(CZovraneDoc& doc, int row);
