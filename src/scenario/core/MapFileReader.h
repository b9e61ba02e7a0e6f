#pragma once

#include "doc/ZReadOutcome.h"

#include <cstddef>
#include <string>

class CZovraneDoc;
class ZLineSource;
struct ZReadRefusal;

/// The most bytes ReadMapFile looks at: 8 header reads of bound 50, 45 row
/// reads of bound 600 and the trailer read of bound 10. A bounded read looks
/// at no more bytes than its buffer holds (a CR LF is two bytes for one
/// character), so a file cut after this many bytes reads as the whole file.
inline constexpr std::size_t kMapFileBytes = 8 * 50 + 45 * 600 + 10;

/// Reads a map file from source into the document: 8 header lines (bound
/// 50), the row count from header line 3 (cut to 45), that many row lines
/// (bound 600), one trailer line (bound 10); then m_mapTiles and the tile of
/// every map cell. The caller blanks the map with OnNewDocument first.
/// Tile numbers are stored as read, without a range test.
void ReadMapFile(CZovraneDoc& doc, ZLineSource& source);

/// Load Map once a file is chosen. A file that is plainly of another kind
/// (ZFileKind), or one that reads but whose name holds a character without a
/// Windows-1252 byte, is refused before anything changes: kRefused, and
/// refusal (when given) says why. Otherwise names the map after path (m_strMapPath,
/// m_strMapName without the folder, m_szMapLoaded cut to 7 characters),
/// reads the file once into memory, sets m_nMapOpenResult to whether it
/// opened and runs the new-document reset. Only when the read succeeded is
/// the map then read from the bytes; otherwise m_mapTiles keeps the numbers
/// of the previous map.
ZReadOutcome LoadMapFile(CZovraneDoc& doc, const std::string& path, ZReadRefusal* refusal = nullptr);
