#pragma once

#include "scenario/core/ZMapReadResult.h"

#include <cstddef>
#include <string>

class CZovraneDoc;
class ZLineSource;

/// The most bytes ReadMapFile looks at: 8 header reads of bound 50, 45 row
/// reads of bound 600 and the trailer read of bound 10. A bounded read looks
/// at no more bytes than its buffer holds (a CR LF is two bytes for one
/// character), so a file cut after this many bytes reads as the whole file.
inline constexpr std::size_t kMapFileBytes = 8 * 50 + 45 * 600 + 10;

/// Reads a map file from source: 8 header lines (bound 50), the row count
/// from header line 3 (cut to 45), that many row lines (bound 600), one
/// trailer line (bound 10); then the tile of every map cell, 1170 where the
/// rows give no number. A line missing at the end reads as an empty one.
ZMapReadResult ReadMapFile(ZLineSource& source);

/// Load Map once a file is chosen, up to the changes: a file that is plainly
/// of another kind (ZFileKind), or one that reads but whose name holds a
/// character without a Windows-1252 byte, is kRefused, and refusal says why.
/// Otherwise the result is named after path (without the folder) and, when
/// the file was read (once, into memory), holds what ReadMapFile made of it;
/// a file that does not open or fails part way gives its outcome and no tiles.
ZMapReadResult LoadMapFile(const std::string& path);

/// Puts a loaded map into the document as Load Map does: nothing for a
/// refused result; otherwise the map's names (m_strMapName, m_szMapLoaded cut
/// to 7 characters), the new-document reset and, when the file was read, the
/// tiles. A map that could not be read stays blank.
void ApplyMapFile(CZovraneDoc& doc, const ZMapReadResult& result);

/// Gives every map cell of the document its tile from result.
void ApplyMapTiles(CZovraneDoc& doc, const ZMapReadResult& result);
