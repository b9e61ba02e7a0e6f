/*
 * Paints terrain tiles of 20 x 20 pixels in layers on a canvas. Ground overwrites the pixels, so
 * it comes first; rows, roads, trees, roofs, debris and craters then mix with what is there. Noise
 * with fixed or per-material seeds is the same in all tiles and repeats every 20 pixels, so
 * neighbouring tiles join, while noise with m_nSeed sets variants apart. Debris draws from the
 * running generator m_rng, so its result also depends on the Debris calls before it.
 */
#include "ZTerrainPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
// The noise periods and the corner table in NetworkDistance repeat this 20 as a literal and must
// change with it.
constexpr double kTile = 20;

struct MaterialLook {
    ZRgb colour;
    double grain; // strength of the shared noise, in colour steps
};

// Indexed by Material, so the rows must keep the order of that enumeration.
const MaterialLook kLooks[ZTerrainPainter::kMaterialCount] = {
    {{104, 120, 74}, 16},  // grass
    {{86, 108, 64}, 16},   // lush grass
    {{138, 134, 92}, 16},  // dry grass
    {{122, 100, 74}, 14},  // soil
    {{96, 78, 60}, 10},    // furrow
    {{158, 146, 100}, 12}, // wheat
    {{98, 122, 70}, 14},   // crop
    {{62, 84, 52}, 18},    // canopy
    {{58, 80, 48}, 18},    // hedge
    {{148, 130, 100}, 12}, // dirt
    {{112, 111, 106}, 8},  // tarmac
    {{72, 98, 114}, 8},    // water
    {{58, 82, 100}, 6},    // deep water
    {{178, 164, 126}, 12}, // sand
    {{98, 86, 66}, 14},    // mud
    {{130, 126, 116}, 18}, // rock
    {{128, 121, 108}, 14}, // cobble
    {{120, 112, 102}, 20}, // rubble
    {{76, 72, 64}, 14},    // ash
    {{150, 88, 70}, 10},   // red roof
    {{94, 98, 106}, 10},   // slate roof
    {{122, 100, 78}, 10},  // wooden roof
    {{150, 144, 130}, 8},  // wall
};
} // namespace

ZTerrainPainter::ZTerrainPainter(ZArtCanvas& canvas, std::uint64_t variantSeed)
    : m_canvas(canvas), m_nSeed(variantSeed), m_rng(variantSeed)
{
}

ZRgb ZTerrainPainter::Colour(Material m) { return kLooks[m].colour; }

void ZTerrainPainter::Ground(Material m, double variation)
{
    const MaterialLook& look = kLooks[m];
    const std::uint64_t shared = 1000 + static_cast<std::uint64_t>(m);
    for (int y = 0; y < m_canvas.Height(); ++y)
        for (int x = 0; x < m_canvas.Width(); ++x) {
            const double coarse = ZArtCanvas::Noise(x, y, 20, 4, shared) - 0.5;
            const double fine = ZArtCanvas::Noise(x, y, 20, 10, shared + 50) - 0.5;
            // Near 1 in the middle of the tile and at most 0.08 in its outermost pixels, so the
            // variant's own noise fades out before it could show a seam.
            const double bump = std::sin(std::numbers::pi * (x + 0.5) / kTile) * std::sin(std::numbers::pi * (y + 0.5) / kTile);
            const double own = (ZArtCanvas::Noise(x, y, 20, 5, m_nSeed) - 0.5) * bump * variation;
            const double k = look.grain * (coarse * 0.9 + fine * 0.7 + own * 1.2);
            // Blue moves less than red and green, so light specks turn slightly yellow and dark
            // ones slightly blue.
            m_canvas.At(x, y) = look.colour + ZRgb{k, k, k * 0.8};
        }
}

void ZTerrainPainter::Rows(Material crop, Material between, int period, bool horizontal)
{
    const ZRgb a = Colour(crop);
    const ZRgb b = Colour(between);
    for (int y = 0; y < m_canvas.Height(); ++y)
        for (int x = 0; x < m_canvas.Width(); ++x) {
            // Despite its name, this is the axis on which the stripes alternate: horizontal rows
            // change with y. The period has to divide 20 for the stripes to carry on into the next
            // tile.
            const int along = horizontal ? y : x;
            const int across = horizontal ? x : y;
            const double phase = std::cos(2 * std::numbers::pi * (along + 0.5) / period);
            const double clump = ZArtCanvas::Noise(across, along, 20, 10, m_nSeed + 3) - 0.5;
            // The share of crop: about 0.97 on a row's crest and 0.13 between rows, before the
            // clumps shift it by up to 0.25.
            const double t = std::clamp(0.55 + phase * 0.42 + clump * 0.5, 0.0, 1.0);
            ZRgb& p = m_canvas.At(x, y);
            p = p.Mix(b.Mix(a, t), 0.75);
        }
}

double ZTerrainPainter::NetworkDistance(int mask, double x, double y)
{
    const double c = kTile / 2;
    // Bits 0 to 3 of the mask pick these ends as north, east, south and west. They lie 1 pixel
    // outside the tile, so a road crosses the edge at full width instead of ending in a round cap.
    const double ends[4][2] = {{c, -1}, {kTile + 1, c}, {c, kTile + 1}, {-1, c}};
    // A corner of two neighbouring sides turns in a quarter circle about the
    // tile corner they share.
    const int corners[4][3] = {{kNorth | kEast, 20, 0}, {kEast | kSouth, 20, 20}, {kSouth | kWest, 0, 20}, {kWest | kNorth, 0, 0}};
    // Applies when exactly two neighbouring sides are set. North and east turn about (20, 0) with
    // radius 10, so the curve meets the edges at (10, 0) and (20, 10), where the straight arms of
    // other tiles arrive.
    for (const auto& corner : corners)
        if (mask == corner[0])
            return std::fabs(std::hypot(x - corner[1], y - corner[2]) - c);
    // Distance to the centre alone: an empty mask thus gives a round spot, and otherwise the arms
    // join here.
    double best = std::hypot(x - c, y - c);
    for (int side = 0; side < 4; ++side) {
        if (!(mask & (1 << side)))
            continue;
        const double dx = ends[side][0] - c;
        const double dy = ends[side][1] - c;
        const double t = std::clamp(((x - c) * dx + (y - c) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        best = std::min(best, std::hypot(x - c - t * dx, y - c - t * dy));
    }
    return best;
}

void ZTerrainPainter::Network(int mask, Material m, double width, double rim, double wobble)
{
    const ZRgb body = Colour(m);
    const ZRgb edge = body * 0.82;
    const std::uint64_t shared = 2000 + static_cast<std::uint64_t>(m);
    for (int y = 0; y < m_canvas.Height(); ++y)
        for (int x = 0; x < m_canvas.Width(); ++x) {
            // Shifts the edge by up to wobble pixels either way. The seed depends on the material
            // alone, so road edges meet across tiles.
            const double wob = wobble * (ZArtCanvas::Noise(x, y, 20, 5, shared) - 0.5) * 2;
            const double d = NetworkDistance(mask, x + 0.5, y + 0.5) - wob;
            const double half = width / 2;
            if (d > half + 0.5)
                continue;
            const double grain = (ZArtCanvas::Noise(x, y, 20, 10, shared + 1) - 0.5) * kLooks[m].grain;
            // With width 8 and rim 1, pixels more than 3 from the centre line take the darker edge
            // colour, and the road is half transparent at 4.
            const ZRgb base = (d > half - rim ? edge : body) + ZRgb{grain, grain, grain};
            m_canvas.Blend(x, y, base, std::clamp(half - d + 0.5, 0.0, 1.0));
        }
}

void ZTerrainPainter::Ruts(int mask, double offset)
{
    for (int y = 0; y < m_canvas.Height(); ++y)
        for (int x = 0; x < m_canvas.Width(); ++x) {
            const double d = NetworkDistance(mask, x + 0.5, y + 0.5);
            // Distance has no sign, so one offset marks a rut on both sides of the centre line. It
            // darkens what is already there, so the road must be painted first.
            if (std::fabs(d - offset) < 0.6)
                m_canvas.At(x, y) = m_canvas.At(x, y) * 0.9;
        }
}

// Tells how many pixels a point lies inside an area, negative meaning outside, as the smallest
// distance to its open sides and corners.
double ZTerrainPainter::AreaDepth(int openSides, int openCorners, int x, int y) const
{
    const double px = x + 0.5;
    const double py = y + 0.5;
    // Moves an edge by up to 1.7 pixels. Fixed seeds and the 20-pixel period let the shoreline run
    // on unbroken into the next tile.
    const auto wave = [](double along, int side) {
        return 2.2 * (ZArtCanvas::Noise(along, side * 5.0, 20, 5, 3100) - 0.5)
            + 1.2 * (ZArtCanvas::Noise(along, side * 5.0 + 2, 20, 10, 3200) - 0.5);
    };
    // Larger than any distance within a tile, so a tile with nothing open counts as deep inside.
    double depth = 99;
    if (openSides & kNorth)
        depth = std::min(depth, py - wave(px, 0));
    if (openSides & kSouth)
        depth = std::min(depth, kTile - py - wave(px, 0));
    if (openSides & kWest)
        depth = std::min(depth, px - wave(py, 1));
    if (openSides & kEast)
        depth = std::min(depth, kTile - px - wave(py, 1));
    // Corner bits 0 to 3 run north-east, south-east, south-west, north-west. Each cuts out a
    // quarter disc of radius 4: pixel (19, 0) is 0.7 from its corner and gets about -3.3.
    const double corners[4][2] = {{kTile, 0}, {kTile, kTile}, {0, kTile}, {0, 0}};
    for (int c = 0; c < 4; ++c)
        if (openCorners & (1 << c))
            depth = std::min(depth, std::hypot(px - corners[c][0], py - corners[c][1]) - 4);
    return depth;
}

void ZTerrainPainter::Tree(double cx, double cy, double radius, Material crown)
{
    const ZRgb shadow{40, 50, 34};
    m_canvas.Disc(cx + 1.5, cy + 1.5, radius, shadow, 0.45);
    const ZRgb base = Colour(crown);
    for (int y = static_cast<int>(cy - radius - 1); y <= static_cast<int>(cy + radius + 1); ++y)
        for (int x = static_cast<int>(cx - radius - 1); x <= static_cast<int>(cx + radius + 1); ++x) {
            const double dx = x + 0.5 - cx;
            const double dy = y + 0.5 - cy;
            const double d = std::hypot(dx, dy);
            const double cover = std::clamp(radius - d + 0.5, 0.0, 1.0);
            if (cover <= 0)
                continue;
            // Light comes from the top left: about 1.22 at that rim, 1 in the centre and 0.78 at
            // the opposite rim.
            const double light = 1.0 + 0.22 * (-(dx + dy) / (radius * 1.4));
            // Keyed to the pixel and not to the tree or variant, so the leaf pattern stays put
            // wherever a crown is placed.
            const double leaf = 1.0 + 0.14 * (ZRandom::Hash(x, y, 4242) - 0.5);
            m_canvas.Blend(x, y, base * (light * leaf), cover);
        }
}

void ZTerrainPainter::Roof(double x0, double y0, double x1, double y1, bool alongX, Material m)
{
    m_canvas.Box(x0 + 1.5, y0 + 1.5, x1 + 1.5, y1 + 1.5, ZRgb{36, 38, 32}, 0.45);
    const ZRgb base = Colour(m);
    for (int y = static_cast<int>(y0); y < static_cast<int>(std::ceil(y1)); ++y)
        for (int x = static_cast<int>(x0); x < static_cast<int>(std::ceil(x1)); ++x) {
            const double across = alongX ? (y + 0.5 - y0) / (y1 - y0) : (x + 0.5 - x0) / (x1 - x0);
            const double along = alongX ? x : y;
            const double face = across < 0.5 ? 1.08 : 0.84; // the north or west face catches the light
            // Multiplying by the depth turns across back into pixels, so every second pixel row is
            // 3 percent darker.
            const double course = (static_cast<int>(across * (alongX ? y1 - y0 : x1 - x0)) % 2) ? 0.97 : 1.0;
            const double tile = 1.0 + 0.05 * (ZRandom::Hash(static_cast<int>(along), static_cast<int>(across * 8), m_nSeed) - 0.5);
            m_canvas.Blend(x, y, base * (face * course * tile), 1.0);
        }
    // The ridge goes on after the faces, as a lighter strip 1 pixel wide where they meet.
    if (alongX)
        m_canvas.Box(x0, (y0 + y1) / 2 - 0.5, x1, (y0 + y1) / 2 + 0.5, base * 1.2, 0.8);
    else
        m_canvas.Box((x0 + x1) / 2 - 0.5, y0, (x0 + x1) / 2 + 0.5, y1, base * 1.2, 0.8);
}

void ZTerrainPainter::Debris(int count, Material m, double maxSize)
{
    const ZRgb base = Colour(m);
    for (int i = 0; i < count; ++i) {
        // Five draws per piece in a fixed order; adding or reordering one changes all later
        // debris. Pieces may reach past the tile, where Blend drops them.
        const double x = m_rng.Range(1, 19);
        const double y = m_rng.Range(1, 19);
        const double w = m_rng.Range(0.8, maxSize);
        const double h = m_rng.Range(0.8, maxSize);
        const double k = m_rng.Range(0.7, 1.25);
        m_canvas.Box(x + 0.8, y + 0.8, x + w + 0.8, y + h + 0.8, ZRgb{50, 48, 42}, 0.4);
        m_canvas.Box(x, y, x + w, y + h, base * k, 1.0);
    }
}

void ZTerrainPainter::Crater(double cx, double cy, double radius)
{
    const ZRgb rim{150, 136, 106};
    const ZRgb pit{70, 62, 50};
    m_canvas.Disc(cx, cy, radius + 1.4, rim, 0.55);
    m_canvas.Disc(cx, cy, radius, pit, 0.9);
    // The darker disc sits up and to the left, on the wall turned away from the light. With radius
    // 4 it is 2.2 wide from its centre, moved 1 pixel each way, and stays within the pit.
    m_canvas.Disc(cx - radius * 0.25, cy - radius * 0.25, radius * 0.55, pit * 0.85, 0.7);
}
