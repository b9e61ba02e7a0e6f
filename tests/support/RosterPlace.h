#pragma once

#include "doc/ZGeometry.h"
#include "doc/ZovraneDoc.h"

#include <string>

/// Position p of slot i of section s placed on grid cell (row, col): its
/// texts and its cell, as a press on the map leaves them.
inline void PlaceAt(CZovraneDoc& doc, int s, int i, int p, int row, int col)
{
    SlotPosition& pos = doc.m_slotPositions[s][i][p];
    pos.rowText = std::to_string(row);
    pos.colText = std::to_string(col);
    pos.cell = ZGeometry::GridCellIndex(row, col);
}
