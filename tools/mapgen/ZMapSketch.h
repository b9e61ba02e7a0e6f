#pragma once

#include "imagegen/ZTileFamilies.h"

#include <array>
#include <string>
#include <vector>

/// A map being drawn in terms of what stands where: plain tiles, lines of
/// a network family (roads, the river) that join through the sides of
/// their cells, and areas (woods, water, field parcels) whose edge tiles
/// depend on their neighbours. Resolve() turns it into tile numbers.
class ZMapSketch {
public:
    static constexpr int kRows = 45;
    static constexpr int kColumns = 75;
    using Tiles = std::array<std::array<int, kColumns>, kRows>;

    struct Cell {
        int row = 0;
        int column = 0;
    };

    explicit ZMapSketch(int groundTile);

    static bool Inside(int row, int column) { return row >= 0 && row < kRows && column >= 0 && column < kColumns; }

    /// A plain tile; it ends any network line or area there.
    void SetTile(int row, int column, int tile);
    /// Area cell: woods (kWoods), water (kWater) or field parcel (kFieldParcel,
    /// with parcel telling neighbouring parcels apart).
    void SetArea(int row, int column, ZTileFamilies::Family area, int parcel = 0);
    bool IsArea(int row, int column, ZTileFamilies::Family area) const;
    /// Neither area nor line: a plain tile, the ground at first.
    bool IsPlain(int row, int column) const;
    /// The tile of a plain cell.
    int PlainTile(int row, int column) const { return m_spots[row][column].tile; }

    /// A line of family through the corners given, in straight runs along a
    /// row or a column. leaveStart and leaveEnd: the line runs off the map
    /// there. Where it meets a line of its own kind it joins it; where a
    /// road crosses a straight stretch of river, that cell is a bridge.
    void Line(ZTileFamilies::Family family, const std::vector<Cell>& corners, bool leaveStart, bool leaveEnd);

    /// The tile numbers, every line joined and every area edged.
    Tiles Resolve() const;

    /// What did not come out as asked (a road over a river bend, a line
    /// with no tile for its shape); empty when all is well.
    std::vector<std::string> Problems() const;

private:
    enum class Kind { kPlain, kArea, kLine };
    struct Spot {
        Kind kind = Kind::kPlain;
        int tile = 0;                 // kPlain
        ZTileFamilies::Family family = ZTileFamilies::kGrass; // kArea, kLine
        int parcel = 0;               // kArea of kFieldParcel
        int mask = 0;                 // kLine: sides it leaves through
        bool bridge = false;          // kLine of the river with a road over it:
        ZTileFamilies::Family road = ZTileFamilies::kGrass; // its family
        int roadMask = 0;             // and its sides
    };

    void Link(Cell a, Cell b, ZTileFamilies::Family family);
    void Join(Cell at, int side, ZTileFamilies::Family family);
    int AreaTile(int row, int column) const;
    int LineTile(int row, int column, std::string* problem) const;
    bool Same(int row, int column, const Spot& spot) const;
    bool Joined(int row, int column) const;

    Spot m_spots[kRows][kColumns];
};
