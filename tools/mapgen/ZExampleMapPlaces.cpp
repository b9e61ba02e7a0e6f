// The places of the example map: the village, the farms and the small
// things, and the map file.
#include "ZExampleMap.h"

#include <algorithm>

using namespace ZTileFamilies;

namespace {
constexpr int kRows = ZMapSketch::kRows;
constexpr int kColumns = ZMapSketch::kColumns;

enum Terrace { kNone, kAlongRow, kAlongColumn };
} // namespace

void ZExampleMap::Village()
{
    constexpr int kTop = 17;
    constexpr int kBottom = 27;
    constexpr int kLeft = 11;
    constexpr int kRight = 33;
    Terrace terrace[kRows][kColumns] = {};
    // Houses in rows along the tarmac road, a gap now and then, and down
    // both sides of the north road as it comes into the village.
    for (int c = kLeft + 1; c < kRight; ++c)
        for (const int r : {21, 23})
            if (m_sketch.IsPlain(r, c) && c % 7 != 3)
                terrace[r][c] = kAlongRow;
    for (int r = 15; r < 21; ++r)
        for (const int c : {19, 21})
            if (m_sketch.IsPlain(r, c) && r != 17)
                terrace[r][c] = kAlongColumn;

    // The square south of the road, the church at its back.
    for (int r = 23; r <= 25; ++r)
        for (int c = 21; c <= 25; ++c)
            if (m_sketch.IsPlain(r, c)) {
                terrace[r][c] = kNone;
                m_sketch.SetTile(r, c, Tile(kYard, m_rng.Below(kVariants)));
            }
    static constexpr int kChurch[][3] = {{24, 23, kEast | kSouth}, {24, 24, kWest | kSouth},
                                         {25, 23, kNorth | kEast}, {25, 24, kNorth | kWest}};
    for (const auto& part : kChurch)
        m_sketch.SetTile(part[0], part[1], Tile(kHousesSlate, part[2]));

    for (int r = kTop; r <= kBottom; ++r)
        for (int c = kLeft; c <= kRight; ++c) {
            if (!m_sketch.IsPlain(r, c) || terrace[r][c] != kNone || (r >= 23 && r <= 25 && c >= 21 && c <= 25))
                continue;
            // Fewer houses towards the edge of the village.
            const int edge = std::min({r - kTop, kBottom - r, c - kLeft, kRight - c});
            const int roll = m_rng.Below(100) + (edge == 0 ? 35 : edge == 1 ? 15 : 0);
            const Family roof = m_rng.Below(10) < 6 ? kHousesRed : m_rng.Below(2) ? kHousesSlate : kHousesWood;
            if (r == 20 || r == 22 || r == 24) {
                if (roll < 55)
                    m_sketch.SetTile(r, c, Tile(kYard, m_rng.Below(kVariants)));
                else if (roll < 70)
                    m_sketch.SetTile(r, c, Tile(roof, kFirstCornerVariant + m_rng.Below(14)));
            } else if (roll < 40) {
                m_sketch.SetTile(r, c, Tile(roof, kFirstCornerVariant + m_rng.Below(14)));
            } else if (roll < 55) {
                m_sketch.SetTile(r, c, Tile(kOrchard, m_rng.Below(kVariants)));
            } else if (roll < 62) {
                m_sketch.SetTile(r, c, Tile(kYard, m_rng.Below(kVariants)));
            } else if (roll < 70) {
                m_sketch.SetTile(r, c, Tile(kTrees, m_rng.Below(kVariants)));
            }
        }

    // A row of houses runs on through the sides it shares with its neighbours.
    for (int r = 1; r < kRows - 1; ++r)
        for (int c = 1; c < kColumns - 1; ++c) {
            if (terrace[r][c] == kAlongRow)
                m_sketch.SetTile(r, c, Tile(kHousesRed, (terrace[r][c + 1] == kAlongRow ? kEast : 0) |
                                                            (terrace[r][c - 1] == kAlongRow ? kWest : 0)));
            else if (terrace[r][c] == kAlongColumn)
                m_sketch.SetTile(r, c, Tile(kHousesSlate, (terrace[r + 1][c] == kAlongColumn ? kSouth : 0) |
                                                              (terrace[r - 1][c] == kAlongColumn ? kNorth : 0)));
        }
}

void ZExampleMap::Farms()
{
    // At the end of the track over the river, and at the end of the lane.
    struct Part {
        int row, column, tile;
    };
    const Part parts[] = {
        {6, 53, Tile(kHousesWood, 20)}, {6, 54, Tile(kYard, 3)},         {7, 54, Tile(kYard, 8)},
        {8, 53, Tile(kHousesWood, kEast)}, {8, 54, Tile(kHousesWood, kWest)}, {7, 55, Tile(kOrchard, 4)},
        {6, 55, Tile(kOrchard, 9)},     {32, 10, Tile(kHousesRed, 18)},     {32, 11, Tile(kYard, 12)},
        {33, 10, Tile(kYard, 5)},       {34, 10, Tile(kHousesWood, kEast)}, {34, 11, Tile(kHousesWood, kWest)},
    };
    for (const Part& part : parts)
        m_sketch.SetTile(part.row, part.column, part.tile);
}

void ZExampleMap::Details()
{
    // A pond in the western meadow.
    static constexpr int kPond[][3] = {{26, 4, 7}, {27, 4, 7}, {28, 4, 7}}; // row, first, last column
    for (const auto& run : kPond)
        for (int c = run[1]; c <= run[2]; ++c)
            m_sketch.SetArea(run[0], c, kWater);
    // Trees along the river banks and here and there in the meadows.
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            if (!m_sketch.IsPlain(r, c) || m_sketch.PlainTile(r, c) / kVariants != kGrass)
                continue;
            const bool bank = (c > 0 && !m_sketch.IsPlain(r, c - 1) && !m_sketch.IsArea(r, c - 1, kWoods) &&
                               !m_sketch.IsArea(r, c - 1, kFieldParcel)) ||
                              (c + 1 < kColumns && !m_sketch.IsPlain(r, c + 1) && !m_sketch.IsArea(r, c + 1, kWoods) &&
                               !m_sketch.IsArea(r, c + 1, kFieldParcel));
            if (m_rng.Below(100) < (bank ? 12 : 3))
                m_sketch.SetTile(r, c, Tile(kTrees, m_rng.Below(kVariants)));
        }
}

std::string ZExampleMap::FileText() const
{
    std::string text = "Map01 Zovrane example: a river crossing\r\n" + std::to_string(kColumns) + "\r\n" +
                       std::to_string(kRows) + "\r\n";
    for (int h = 3; h < 8; ++h)
        text += "\r\n";
    for (const auto& row : m_tiles) {
        for (int c = 0; c < kColumns; ++c) {
            if (c > 0)
                text += ' ';
            text += std::to_string(row[std::size_t(c)]);
        }
        text += "\r\n";
    }
    return text + "END\r\n";
}
