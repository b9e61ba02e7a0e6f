#pragma once

#include "doc/ZovraneDoc.h"

/// Where the tiles of one map row go, column by column: row r of
/// m_mapTiles and the tiles of row r's map cells. The cells are stored
/// column by column, so a row's cells lie kMapRows apart; writing them as
/// the tokens come saves a second pass over the whole map.
class MapRowOutput {
public:
    MapRowOutput(CZovraneDoc& doc, int row)
        : m_pFirst(doc.m_mapTiles[row]), m_pTile(m_pFirst), m_pCell(&doc.m_mapCells[ZGeometry::MapCellIndex(0, row)])
    {
    }

    /// The tile of the next column; at most 75 calls.
    void Put(int tile)
    {
        *m_pTile++ = tile;
        m_pCell->tile = tile;
        m_pCell += ZGeometry::kMapRows;
    }

    /// Writes tile as the tile of the column ahead places after the next
    /// one, without moving on. Put or FillEmpty writes that column again,
    /// unless Skip moves past it first.
    void PutAhead(int ahead, int tile)
    {
        m_pTile[ahead] = tile;
        m_pCell[ahead * ZGeometry::kMapRows].tile = tile;
    }

    /// Moves on by n columns, keeping the tiles PutAhead wrote there.
    void Skip(int n)
    {
        m_pTile += n;
        m_pCell += n * ZGeometry::kMapRows;
    }

    /// How many columns have their tile.
    int Count() const { return static_cast<int>(m_pTile - m_pFirst); }

    /// The empty tile 1170 for every column not yet given one.
    void FillEmpty()
    {
        while (Count() < ZGeometry::kMapColumns)
            Put(ZGeometry::kEmptyTile);
    }

private:
    int* m_pFirst;
    int* m_pTile;
    MapCell* m_pCell;
};
