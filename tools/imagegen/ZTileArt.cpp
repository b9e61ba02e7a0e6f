/*
 * Paints the terrain atlas tile by tile: a tile's number picks a family, which is the recipe, and
 * a variant, which sets shape, counts or direction. Within a recipe the order of calls is the
 * layering: a ground comes first because it fills the tile, then features or single pixels go over
 * it. Painter calls and direct pixel writes share one canvas, and the painter's random sequence
 * starts from the tile number, so a tile does not depend on those drawn before it.
 */
#include "ZTileArt.h"

#include "ZArtCanvas.h"
#include "ZTerrainPainter.h"
#include "ZTileFamilies.h"

#include <cmath>

namespace {
using P = ZTerrainPainter;

using ZTileFamilies::kNetworkMasks;

// Area families: open sides 0..15 (0 is the area everywhere), then the four
// open corners, then plain variants.
void AreaShape(int v, int& sides, int& corners)
{
    // Variant 18, for example, gives sides 0 and corners 4 (south-west). From 20 on both are 0,
    // the same shape as variant 0.
    sides = v < 16 ? v : 0;
    corners = (v >= 16 && v < 20) ? 1 << (v - 16) : 0;
}

void NetworkOn(P& p, P::Material ground, int v, P::Material m, double width, double rim, double wobble)
{
    p.Ground(ground);
    p.Network(kNetworkMasks[v], m, width, rim, wobble);
}

void Buildings(P& p, int v, P::Material roof, P::Material yard)
{
    p.Ground(yard);
    // The variant itself is the side mask here; it does not go through kNetworkMasks.
    if (v < 16) {
        // Blocks that run on through the named sides: rows of houses.
        const int mask = v;
        // A named side moves the roof's edge from 3 pixels inside to the tile's border, so the
        // next tile's roof can carry on. Mask 5 (north and south) gives x 3 to 17, y 0 to 20 and a
        // ridge along y.
        const double x0 = (mask & P::kWest) ? 0 : 3;
        const double x1 = (mask & P::kEast) ? 20 : 17;
        const double y0 = (mask & P::kNorth) ? 0 : 3;
        const double y1 = (mask & P::kSouth) ? 20 : 17;
        const bool alongX = (mask & (P::kEast | P::kWest)) != 0 || mask == 0;
        p.Roof(x0, y0, x1, y1, alongX, roof);
        return;
    }
    // Detached houses and sheds of various sizes.
    const int kind = v % 5;
    if (kind == 0) {
        p.Roof(3, 4, 16, 12, true, roof);
    } else if (kind == 1) {
        p.Roof(5, 2, 13, 17, false, roof);
    } else if (kind == 2) {
        p.Roof(2, 3, 10, 10, true, roof);
        p.Roof(11, 9, 18, 18, false, roof);
    } else if (kind == 3) {
        p.Roof(2, 2, 18, 9, true, roof);
        p.Roof(2, 9, 9, 18, false, roof);
    } else {
        p.Roof(6, 6, 14, 14, v % 2 == 0, roof);
    }
}

// The case numbers are the values of ZTileFamilies::Family, which the map generator uses to choose
// tiles, so neither can be renumbered alone.
void Family(int family, int v, P& p)
{
    int sides = 0;
    int corners = 0;
    AreaShape(v, sides, corners);
    ZArtCanvas& c = p.Canvas();
    switch (family) {
    case 0: p.Ground(P::kGrass); break;
    case 1: p.Ground(P::kLushGrass); break;
    case 2: p.Ground(P::kDryGrass); break;
    case 3: p.Ground(P::kSoil); p.Rows(P::kCrop, P::kSoil, 4, true); break;
    case 4: p.Ground(P::kSoil); p.Rows(P::kCrop, P::kSoil, 4, false); break;
    // Row direction hangs on the variant's parity. The map generator keeps one parity within a
    // field, so its furrows and wheat rows line up.
    case 5: p.Ground(P::kSoil); p.Rows(P::kFurrow, P::kSoil, 3, v % 2 == 0); break;
    case 6: p.Ground(P::kWheat, 1.6); p.Rows(P::kWheat, P::kDryGrass, 5, v % 2 == 0); break;
    case 7:
        p.Ground(P::kHedge);
        p.Forest(5, 3.6, [](double, double) { return true; });
        break;
    case 8: // woods edge: canopy with grass on the open sides
        p.Ground(P::kGrass);
        // Only the tree's centre is tested. The limit of 4 is close to a crown's radius, so crowns
        // stop near the open side. Centres can lie outside the tile, as the lattice starts at -1.
        p.Forest(5, 3.6, [&](double x, double y) {
            return p.AreaDepth(sides, corners, static_cast<int>(x), static_cast<int>(y)) > 4;
        });
        break;
    case 9: { // scattered trees
        p.Ground(P::kGrass);
        const int n = 1 + v % 3;
        for (int i = 0; i < n; ++i)
            p.Tree(4 + p.Random() * 12, 4 + p.Random() * 12, 2.6 + p.Random() * 1.6);
        break;
    }
    case 10: // orchard
        p.Ground(P::kLushGrass);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                p.Tree(5 + 10 * i, 5 + 10 * j, 2.4 + 0.3 * ((v + i + j) % 3), P::kCrop);
        // Centres at 5 and 15 keep the 10 pixel spacing across tile borders too.
        break;
    case 11: NetworkOn(p, P::kGrass, v, P::kHedge, 5, 1.2, 1.0); break;
    case 12: NetworkOn(p, P::kCrop, v, P::kHedge, 5, 1.2, 1.0); break;
    case 13: NetworkOn(p, P::kGrass, v, P::kDirt, 7, 1, 0.4); p.Ruts(kNetworkMasks[v], 1.8); break;
    case 14: NetworkOn(p, P::kDryGrass, v, P::kDirt, 4, 0.8, 0.5); break;
    case 15: NetworkOn(p, P::kGrass, v, P::kTarmac, 8, 1.2, 0); break;
    case 16: NetworkOn(p, P::kCobble, v, P::kTarmac, 8, 1, 0); break;
    case 17: // railway: ballast and two rails
        NetworkOn(p, P::kGrass, v, P::kRock, 8, 1.2, 0);
        // The distance has no sign, so one test finds both rails, and they follow bends and
        // junctions. On a north-south track the centre line is x = 10, which colours columns 7, 8,
        // 11 and 12.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (std::fabs(P::NetworkDistance(kNetworkMasks[v], x + 0.5, y + 0.5) - 2) < 0.6)
                    c.At(x, y) = ZRgb{78, 74, 70};
        break;
    case 18: NetworkOn(p, P::kGrass, v, P::kWall, 2.4, 0.6, 0); break;
    case 19: NetworkOn(p, P::kGrass, v, P::kWater, 10, 1.5, 0.8); break;
    case 20: NetworkOn(p, P::kLushGrass, v, P::kWater, 5, 1, 0.6); break;
    case 21: { // bridges: a river with a road over it
        const bool acrossX = v % 2 == 0;
        p.Ground(P::kGrass);
        // The river goes down before the road, which must cover it. Variant 3, for example, has
        // the river east-west under a dirt road.
        p.Network(acrossX ? P::kNorth | P::kSouth : P::kEast | P::kWest, P::kWater, 10, 1.5, 0.8);
        p.Network(acrossX ? P::kEast | P::kWest : P::kNorth | P::kSouth, v % 4 < 2 ? P::kTarmac : P::kDirt, 7, 1, 0);
        if (acrossX) {
            // The strips lie on the road's edges, about 6.5 and 13.5, and reach one pixel past the
            // 10 pixel wide river at both ends.
            c.Box(4, 6, 16, 6.8, ZRgb{70, 66, 60});
            c.Box(4, 13.2, 16, 14, ZRgb{70, 66, 60});
        } else {
            c.Box(6, 4, 6.8, 16, ZRgb{70, 66, 60});
            c.Box(13.2, 4, 14, 16, ZRgb{70, 66, 60});
        }
        break;
    }
    case 22: p.Ground(v < 15 ? P::kWater : P::kDeepWater); break;
    case 23: // lake shore: water with grass on the open sides
    case 24: { // beach: water with sand on the open sides
        // The land needs a canvas of its own to be blended in by depth. Its fixed seed gives every
        // variant the same land.
        ZArtCanvas landCanvas(20, 20);
        ZTerrainPainter land(landCanvas, 0);
        land.Ground(family == 23 ? P::kGrass : P::kSand);
        const double width = family == 23 ? 5 : 8;
        p.Ground(P::kWater);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const double d = p.AreaDepth(sides, corners, x, y);
                // With width 5, land is pure up to depth 4.5 and gone at 5.5. The water beyond
                // starts at 0.91 brightness and is back to 1.0 at depth 7, so the rim ends without
                // a step.
                if (d < width + 0.5)
                    c.At(x, y) = c.At(x, y).Mix(landCanvas.At(x, y), std::clamp(width + 0.5 - d, 0.0, 1.0));
                else if (d < width + 2)
                    c.At(x, y) = c.At(x, y) * (0.88 + 0.06 * (d - width)); // wet rim
            }
        break;
    }
    case 25: // marsh: grass with pools and reeds
        p.Ground(P::kLushGrass);
        // Six pool patterns serve all variants, so 0 and 6 share theirs; the reeds come from the
        // tile's own random sequence.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if (ZArtCanvas::Noise(x, y, 20, 5, 600 + static_cast<std::uint64_t>(v % 6)) > 0.62)
                    c.At(x, y) = c.At(x, y).Mix(P::Colour(P::kWater), 0.8);
        for (int i = 0; i < 6; ++i) {
            const double x = 1 + p.Random() * 18;
            const double y = 2 + p.Random() * 16;
            c.Line(x, y, x + 0.4, y - 2, 0.8, ZRgb{60, 74, 44}, 0.7);
        }
        break;
    case 26: // mud with puddles and wheel tracks
        p.Ground(P::kMud);
        for (int i = 0; i < 1 + v % 3; ++i)
            c.Disc(3 + p.Random() * 14, 3 + p.Random() * 14, 1.2 + p.Random() * 1.6, P::Colour(P::kWater) * 0.85, 0.6);
        // Variants 1, 5, 9 and so on get north-south ruts (mask 5), 3, 7, 11 and so on east-west
        // ones (mask 10).
        if (v % 2)
            p.Ruts(v % 4 == 1 ? 5 : 10, 2.2);
        break;
    case 27: // sand with wind ripples
        p.Ground(P::kSand);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                c.At(x, y) = c.At(x, y) * (1.0 + 0.035 * std::sin((x * 0.5 + y + 3 * ZArtCanvas::Noise(x, y, 20, 4, 99)) * 1.5));
        break;
    case 28: p.Ground(P::kRock); p.Debris(4 + v % 5, P::kRock, 2.2); break;
    case 29: Buildings(p, v, P::kRoofRed, P::kGrass); break;
    case 30: Buildings(p, v, P::kRoofSlate, P::kCobble); break;
    case 31: Buildings(p, v, P::kRoofWood, P::kDryGrass); break;
    case 32: // cobbled yards and squares
        p.Ground(P::kCobble);
        // Each course is three rows high and shifts by two pixels, half a stone: upright joints
        // fall at x = 0, 4, 8 in the first and 2, 6, 10 in the second.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                if ((x + (y / 3) * 2) % 4 == 0 || y % 3 == 0)
                    c.At(x, y) = c.At(x, y) * 0.94;
        break;
    case 33: p.Ground(P::kRubble); p.Debris(10 + v % 8, P::kRubble, 2.6); break;
    case 34: // ruins: broken walls standing in rubble
        p.Ground(P::kRubble);
        c.Box(3, 3, 17, 4.4, P::Colour(P::kWall));
        c.Box(3, 3, 4.4, 10 + v % 7, P::Colour(P::kWall));
        if (v % 2)
            c.Box(10, 15.6, 17, 17, P::Colour(P::kWall));
        p.Debris(8, P::kRoofRed, 1.8);
        p.Debris(6, P::kRubble, 2.4);
        break;
    case 35:
        p.Ground(P::kGrass);
        // The remainders by 5, 4 and 3 repeat together only after 60, so all 30 variants differ.
        // Variant 7 gives centre (10, 13.5) and radius 3.5.
        p.Crater(6 + (v % 5) * 2, 6 + (v % 4) * 2.5, 2.5 + (v % 3));
        break;
    case 36:
        p.Ground(P::kMud);
        p.Crater(10, 10, 3 + v % 3);
        if (v % 2)
            p.Crater(4, 15, 1.8);
        break;
    case 37: // scorched ground
        p.Ground(P::kGrass);
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x) {
                const double n = ZArtCanvas::Noise(x, y, 20, 4, 700 + static_cast<std::uint64_t>(v)) * (1 - p.AreaDepth(15, 0, x, y) / 30);
                // Ash starts at n = 0.2 and is capped at 0.9 from n = 0.56, so a trace of grass
                // shows through.
                c.At(x, y) = c.At(x, y).Mix(P::Colour(P::kAsh), std::clamp((n - 0.2) * 2.5, 0.0, 0.9));
            }
        break;
    default: { // field parcels inside grass: the crop area with grass on the open sides
        p.Ground(P::kSoil);
        p.Rows(P::kCrop, P::kSoil, 4, true);
        // The crop has to be copied before the grass is painted over the same canvas.
        const ZArtCanvas field = c;
        p.Ground(P::kGrass);
        // Grass is pure up to depth 3 and crop from depth 4; at 3.4 the mix is 40 percent crop.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                c.At(x, y) = c.At(x, y).Mix(field.At(x, y), std::clamp(p.AreaDepth(sides, corners, x, y) - 3, 0.0, 1.0));
        break;
    }
    }
}
} // namespace

void ZTileArt::DrawTile(int t, ZArtCanvas& canvas)
{
    // Tile 637 is family 21, variant 7.
    const int family = t / 30;
    const int variant = t % 30;
    ZTerrainPainter painter(canvas, 0x5A17ull * static_cast<std::uint64_t>(t + 1));
    Family(family, variant, painter);
}

QImage ZTileArt::Atlas()
{
    QImage atlas(800, 600, QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the loop leaves the last 20 pixel column untouched.
    atlas.fill(Qt::black);
    for (int t = 0; t < kFamilyCount * 30; ++t) {
        ZArtCanvas canvas(20, 20);
        DrawTile(t, canvas);
        canvas.CopyTo(atlas, (t / 30) * 20, (t % 30) * 20);
    }
    return atlas;
}
