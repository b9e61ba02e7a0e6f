#include "ZExampleMap.h"

#include <cmath>
#include <iterator>

using namespace ZTileFamilies;
using Cell = ZMapSketch::Cell;

namespace {
constexpr int kRows = ZMapSketch::kRows;
constexpr int kColumns = ZMapSketch::kColumns;

/// Where the river runs: its column at each row, between these points.
/// It runs straight where the roads cross it (rows 7 and 22).
constexpr int kRiverCourse[][2] = {{0, 51}, {4, 48}, {5, 47}, {10, 47}, {14, 50}, {17, 46}, {19, 44}, {26, 44},
                             {31, 40}, {35, 41}, {39, 46}, {44, 43}};

int RiverColumn(int row)
{
    for (std::size_t k = 0; k + 1 < std::size(kRiverCourse); ++k) {
        const int r0 = kRiverCourse[k][0];
        const int r1 = kRiverCourse[k + 1][0];
        if (row >= r0 && row <= r1)
            return kRiverCourse[k][1] + int(std::lround(double(kRiverCourse[k + 1][1] - kRiverCourse[k][1]) * (row - r0) / (r1 - r0)));
    }
    return kRiverCourse[0][1];
}

} // namespace

ZExampleMap::ZExampleMap() : m_sketch(Tile(kGrass, 0)), m_rng(0x4D617030312ull)
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            m_sketch.SetTile(r, c, Tile(kGrass, m_rng.Below(kVariants)));
    Fields();
    Woods();
    River();
    Roads();
    Village();
    Farms();
    Details();
    m_tiles = m_sketch.Resolve();
    m_problems = m_sketch.Problems();
}

void ZExampleMap::Fields()
{
    static constexpr int kZones[][4] = {{1, 1, 16, 16}, {1, 23, 16, 42}, {25, 48, 43, 73}, {29, 18, 43, 40}};
    for (const auto& zone : kZones)
        FieldRect(zone[0], zone[1], zone[2], zone[3], 0);
}

/// Splits the rectangle into fields of a few cells across, each of one crop.
void ZExampleMap::FieldRect(int top, int left, int bottom, int right, int depth)
{
    const int rows = bottom - top + 1;
    const int columns = right - left + 1;
    if ((rows > 6 || columns > 9) && depth < 6) {
        if (columns * 2 > rows * 3) {
            const int at = left + columns * (4 + m_rng.Below(3)) / 10;
            FieldRect(top, left, bottom, at - 1, depth + 1);
            FieldRect(top, at, bottom, right, depth + 1);
        } else {
            const int at = top + rows * (4 + m_rng.Below(3)) / 10;
            FieldRect(top, left, at - 1, right, depth + 1);
            FieldRect(at, left, bottom, right, depth + 1);
        }
        return;
    }
    // A strip of grass between some fields.
    if (m_rng.Below(3) == 0 && columns > 3)
        --right;
    if (m_rng.Below(3) == 0 && rows > 3)
        --bottom;
    const int kind = m_rng.Below(10);
    if (kind == 9)
        return; // a meadow
    const int parity = m_rng.Below(2); // furrows and wheat rows run one way in one field
    const int parcel = ++m_nParcels;
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) {
            if (kind >= 7)
                m_sketch.SetArea(r, c, kFieldParcel, parcel);
            else if (kind >= 5)
                m_sketch.SetTile(r, c, Tile(kWheat, parity + 2 * m_rng.Below(kVariants / 2)));
            else if (kind == 4)
                m_sketch.SetTile(r, c, Tile(kFurrows, parity + 2 * m_rng.Below(kVariants / 2)));
            else
                m_sketch.SetTile(r, c, Tile(kind < 2 ? kCropAcross : kCropDown, m_rng.Below(kVariants)));
        }
}

void ZExampleMap::Wood(int row, int column, double rows, double columns, int seed)
{
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const double dy = (r - row) / rows;
            const double dx = (c - column) / columns;
            const double angle = std::atan2(dy, dx);
            const double reach = 1 + 0.22 * std::sin(3 * angle + seed) + 0.12 * std::sin(5 * angle + 2 * seed);
            if (std::hypot(dx, dy) <= reach)
                m_sketch.SetArea(r, c, kWoods);
        }
}

void ZExampleMap::Woods()
{
    Wood(6, 67, 7, 9.5, 1);   // north-east, running off the map
    Wood(40, 7, 6, 10, 2);    // south-west
    Wood(29, 53, 2.4, 3.6, 3); // a copse among the eastern fields
    Wood(12, 6, 2, 3, 4);      // and one among the western fields
    // No tongue of woods one cell wide: it would be all edge.
    auto woods = [this](int r, int c) { return !ZMapSketch::Inside(r, c) || m_sketch.IsArea(r, c, kWoods); };
    for (int pass = 0; pass < 2; ++pass)
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const int open = !woods(r - 1, c) + !woods(r + 1, c) + !woods(r, c - 1) + !woods(r, c + 1);
                if (m_sketch.IsArea(r, c, kWoods) && open >= 3)
                    m_sketch.SetTile(r, c, Tile(kGrass, m_rng.Below(kVariants)));
            }
}

void ZExampleMap::River()
{
    std::vector<Cell> corners;
    for (int r = 0; r < kRows; ++r) {
        corners.push_back({r, RiverColumn(r)});
        if (r + 1 < kRows && RiverColumn(r + 1) != RiverColumn(r))
            corners.push_back({r, RiverColumn(r + 1)});
    }
    m_sketch.Line(kRiver, corners, true, true);
}

void ZExampleMap::Roads()
{
    // The tarmac road from west to east over the river, with a bend north
    // of the eastern fields.
    m_sketch.Line(kRoad, {{22, 0}, {22, 56}, {19, 56}, {19, 74}}, true, true);
    // Dirt roads: from the north into the village, from the village south,
    // and from the eastern bend south; they join the tarmac road.
    m_sketch.Line(kDirtRoad, {{0, 20}, {22, 20}}, true, false);
    m_sketch.Line(kDirtRoad, {{22, 27}, {44, 27}}, false, true);
    m_sketch.Line(kDirtRoad, {{19, 65}, {44, 65}}, false, true);
    // A farm track off the north road, over the river on a bridge of its own,
    // and a lane off the south road to a farmstead.
    m_sketch.Line(kDirtRoad, {{7, 20}, {7, 53}}, false, false);
    m_sketch.Line(kTrack, {{33, 27}, {33, 11}}, false, false);
}
