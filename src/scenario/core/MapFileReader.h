#pragma once

class CZovraneDoc;
class ZLineSource;

/// Reads a map file from source into the document: 8 header lines (bound
/// 50), the row count from header line 3 (cut to 45), that many row lines
/// (bound 600), one trailer line (bound 10); then m_mapTiles and the tile of
/// every map cell. The caller blanks the map with OnNewDocument first.
/// Tile numbers are stored as read, without a range test.
void ReadMapFile(CZovraneDoc& doc, ZLineSource& source);
