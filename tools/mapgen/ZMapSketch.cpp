/*
 * Keeps one Spot for each map cell and turns the grid into tile numbers at the end. SetTile,
 * SetArea and Line write spots; a later write replaces an earlier one unless Join can merge two
 * lines, so the order of drawing matters. Line walks cell by cell and Link marks the facing sides
 * of each pair of cells. Tiles for areas and lines are chosen only in Resolve, because their
 * shapes depend on neighbours or sides that later drawing may still change. Problems runs the same
 * line lookup, but keeps the messages.
 */
#include "ZMapSketch.h"

#include "imagegen/ZRandom.h"

using namespace ZTileFamilies;

namespace {
// Same order as kStep in AreaTile and Joined, which index both tables with one k.
constexpr int kSides[4] = {kNorth, kEast, kSouth, kWest};

int Opposite(int side)
{
    return side == kNorth ? kSouth : side == kSouth ? kNorth : side == kEast ? kWest : kEast;
}

/// The side of a through which the step to its neighbour b leaves.
int Towards(ZMapSketch::Cell a, ZMapSketch::Cell b)
{
    if (b.row < a.row)
        return kNorth;
    if (b.row > a.row)
        return kSouth;
    return b.column > a.column ? kEast : kWest;
}

/// The side of a border cell that faces off the map.
int Outward(ZMapSketch::Cell at)
{
    // Rows are tested first, so the corner cell (0, 0) leaves north, not west. A cell inside the
    // map would fall through to kEast, so pass border cells only.
    if (at.row == 0)
        return kNorth;
    if (at.row == ZMapSketch::kRows - 1)
        return kSouth;
    return at.column == 0 ? kWest : kEast;
}

bool IsRoad(Family family)
{
    // Families listed here merge with one another in Join and bridge the river; one left out joins
    // only its own family.
    return family == kDirtRoad || family == kTrack || family == kRoad || family == kTownRoad;
}

/// One of the variants that pass, the same one for the same cell every run.
int PickVariant(int row, int column, bool (*fits)(int variant, int want), int want)
{
    std::vector<int> fitting;
    for (int v = 0; v < kVariants; ++v)
        if (fits(v, want))
            fitting.push_back(v);
    if (fitting.empty())
        return -1;
    // The hash acts as a fraction below 1: 0.5 with 4 fitting variants picks index 2.
    return fitting[std::size_t(ZRandom::Hash(column, row, 77) * double(fitting.size()))];
}
} // namespace

ZMapSketch::ZMapSketch(int groundTile)
{
    for (auto& row : m_spots)
        for (Spot& spot : row)
            spot.tile = groundTile;
}

void ZMapSketch::SetTile(int row, int column, int tile)
{
    Spot& spot = m_spots[row][column];
    // Clears old sides and any bridge too. Neighbouring lines keep their sides towards this cell,
    // so Problems reports a line cut off here.
    spot = Spot();
    spot.tile = tile;
}

void ZMapSketch::SetArea(int row, int column, Family area, int parcel)
{
    Spot& spot = m_spots[row][column];
    spot = Spot();
    spot.kind = Kind::kArea;
    spot.family = area;
    spot.parcel = parcel;
}

bool ZMapSketch::IsArea(int row, int column, Family area) const
{
    const Spot& spot = m_spots[row][column];
    return spot.kind == Kind::kArea && spot.family == area;
}

bool ZMapSketch::IsPlain(int row, int column) const
{
    return m_spots[row][column].kind == Kind::kPlain;
}

void ZMapSketch::Join(Cell at, int side, Family family)
{
    Spot& spot = m_spots[at.row][at.column];
    // The river keeps its own mask and the road's sides go to roadMask. This needs the river drawn
    // first: a river drawn over a road cell reaches the reset below and wipes out the road.
    if (spot.kind == Kind::kLine && spot.family == kRiver && IsRoad(family)) {
        spot.bridge = true;
        spot.road = family;
        spot.roadMask |= side;
        return;
    }
    if (spot.kind == Kind::kLine && (spot.family == family || (IsRoad(spot.family) && IsRoad(family)))) {
        spot.mask |= side; // a junction keeps the family of the line drawn first
        return;
    }
    // Plain ground, an area or a line that cannot merge is replaced, so a line cuts through woods
    // or fields drawn before it.
    spot = Spot();
    spot.kind = Kind::kLine;
    spot.family = family;
    spot.mask = side;
}

void ZMapSketch::Link(Cell a, Cell b, Family family)
{
    const int side = Towards(a, b);
    Join(a, side, family);
    Join(b, Opposite(side), family);
}

void ZMapSketch::Line(Family family, const std::vector<Cell>& corners, bool leaveStart, bool leaveEnd)
{
    for (std::size_t k = 0; k + 1 < corners.size(); ++k) {
        Cell at = corners[k];
        const Cell to = corners[k + 1];
        while (at.row != to.row || at.column != to.column) {
            // Rows are walked before columns, so corners that share neither still give an L: (2,
            // 5) to (4, 6) goes through (3, 5) and (4, 5).
            Cell next = at;
            if (next.row != to.row)
                next.row += to.row > at.row ? 1 : -1;
            else
                next.column += to.column > at.column ? 1 : -1;
            Link(at, next, family);
            at = next;
        }
    }
    // The outward side has no partner cell; Joined accepts it because the neighbour is off the
    // map. corners must not be empty here.
    if (leaveStart)
        Join(corners.front(), Outward(corners.front()), family);
    if (leaveEnd)
        Join(corners.back(), Outward(corners.back()), family);
}

bool ZMapSketch::Same(int row, int column, const Spot& spot) const
{
    if (!Inside(row, column))
        return true; // areas run on off the map
    const Spot& other = m_spots[row][column];
    // A line cell never matches, so an area gets an edge along a road or river, as do two parcels
    // with different numbers.
    return other.kind == Kind::kArea && other.family == spot.family && other.parcel == spot.parcel;
}

int ZMapSketch::AreaTile(int row, int column) const
{
    const Spot& spot = m_spots[row][column];
    static constexpr int kStep[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};        // north, east, south, west
    static constexpr int kCorner[4][2] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};    // NE, SE, SW, NW
    int open = 0;
    for (int k = 0; k < 4; ++k)
        if (!Same(row + kStep[k][0], column + kStep[k][1], spot))
            open |= kSides[k];
    int variant = open;
    // Corners count only when all four sides match. The first differing one wins: with NE and SW
    // both different, k = 0 gives the NE variant.
    if (open == 0) {
        variant = -1;
        for (int k = 0; k < 4 && variant < 0; ++k)
            if (!Same(row + kCorner[k][0], column + kCorner[k][1], spot))
                variant = kFirstCornerVariant + k;
    }
    const int pick = int(ZRandom::Hash(column, row, 91) * 10);
    if (variant >= 0)
        return Tile(spot.family == kWoods ? kWoodsEdge : spot.family == kWater ? kLakeShore : spot.family, variant);
    // Inside the area: the plain variants.
    if (spot.family == kWoods)
        return Tile(kWoods, pick);
    if (spot.family == kWater)
        return Tile(kWater, pick);
    // Other areas keep edges and plain tiles in one family: pick 0 gives variant 0, picks 1 to 9
    // give 20 to 28.
    return Tile(spot.family, pick == 0 ? 0 : 19 + pick);
}

int ZMapSketch::LineTile(int row, int column, std::string* problem) const
{
    const Spot& spot = m_spots[row][column];
    int variant = -1;
    if (spot.bridge) {
        // Even variants carry the river north to south; variants 0 and 1
        // of every four a tarmac road, 2 and 3 a dirt one.
        const bool riverDown = spot.mask == (kNorth | kSouth) && spot.roadMask == (kEast | kWest);
        const bool riverAcross = spot.mask == (kEast | kWest) && spot.roadMask == (kNorth | kSouth);
        // Both masks must be complete and at right angles; a river bend, or a road that stops on
        // the river, leaves variant at -1.
        if (riverDown || riverAcross) {
            // A dirt road over an east-west river gives 1 + 2 = 3, so variants 3, 7, 11 and so on
            // fit.
            const int want = (riverDown ? 0 : 1) + (spot.road == kRoad || spot.road == kTownRoad ? 0 : 2);
            variant = PickVariant(row, column, [](int v, int w) { return v % 4 == w; }, want);
        }
        if (variant < 0 && problem)
            *problem = "a road meets the river off a straight stretch";
        return Tile(kBridge, variant < 0 ? 0 : variant);
    }
    variant = PickVariant(row, column, [](int v, int w) { return kNetworkMasks[v] == w; }, spot.mask);
    if (variant < 0 && problem)
        *problem = "no tile for a line leaving through sides " + std::to_string(spot.mask);
    // Variant 0 stands in when no shape fits, so Resolve still fills the cell; only a caller
    // passing problem learns of it.
    return Tile(spot.family, variant < 0 ? 0 : variant);
}

/// Every side a line leaves through meets a line that leaves its own cell
/// through the side facing it, or the edge of the map.
bool ZMapSketch::Joined(int row, int column) const
{
    static constexpr int kStep[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    const Spot& spot = m_spots[row][column];
    for (int k = 0; k < 4; ++k) {
        // A bridge answers for the river's sides and the road's together.
        const int sides = spot.mask | spot.roadMask;
        if (!(sides & kSides[k]))
            continue;
        const int r = row + kStep[k][0];
        const int c = column + kStep[k][1];
        if (!Inside(r, c))
            continue;
        const Spot& next = m_spots[r][c];
        if (next.kind != Kind::kLine || !((next.mask | next.roadMask) & Opposite(kSides[k])))
            return false;
    }
    return true;
}

ZMapSketch::Tiles ZMapSketch::Resolve() const
{
    Tiles tiles{};
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            const Spot& spot = m_spots[r][c];
            tiles[r][c] = spot.kind == Kind::kPlain ? spot.tile
                          : spot.kind == Kind::kArea ? AreaTile(r, c)
                                                     : LineTile(r, c, nullptr);
        }
    return tiles;
}

std::vector<std::string> ZMapSketch::Problems() const
{
    std::vector<std::string> problems;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c) {
            std::string problem;
            if (m_spots[r][c].kind == Kind::kLine) {
                LineTile(r, c, &problem);
                // Joined is asked only when a tile was found, so a cell yields one message at
                // most.
                if (problem.empty() && !Joined(r, c))
                    problem = "a line ends against something that is no line";
            }
            if (!problem.empty())
                problems.push_back("row " + std::to_string(r) + ", column " + std::to_string(c) + ": " + problem);
        }
    return problems;
}
