#pragma once

#include "ZArtCanvas.h"
#include "ZRandom.h"

#include <cstdint>

/// Terrain drawing on one 20 x 20 tile. Grounds share their noise per
/// material, so any two tiles of the same ground meet without a seam;
/// linear features (roads, rivers, hedges) leave every tile through the
/// middle of its sides, so tiles with matching sides join up.
class ZTerrainPainter {
public:
    /// Side bits of a connection mask: the feature runs out through that side.
    enum Side { kNorth = 1, kEast = 2, kSouth = 4, kWest = 8 };

    /// Materials of the ground and the features, muted mid tones.
    enum Material {
        kGrass, kLushGrass, kDryGrass, kSoil, kFurrow, kWheat, kCrop, kCanopy, kHedge, kDirt, kTarmac,
        kWater, kDeepWater, kSand, kMud, kRock, kCobble, kRubble, kAsh, kRoofRed, kRoofSlate, kRoofWood,
        kWall, kMaterialCount
    };

    ZTerrainPainter(ZArtCanvas& canvas, std::uint64_t variantSeed);

    static ZRgb Colour(Material m);

    /// Fills the tile with a ground: the material's shared grain, plus a
    /// little of this variant's own in the middle (never at the edges).
    void Ground(Material m, double variation = 1.0);
    /// Parallel crop rows of period pixels, across x (horizontal) or y.
    void Rows(Material crop, Material between, int period, bool horizontal);

    /// Distance from pixel centre (x, y) to the skeleton of a connection
    /// mask: a quarter arc for a simple corner, else segments from the middle.
    static double NetworkDistance(int mask, double x, double y);
    /// A linear feature of the given width along the mask's skeleton,
    /// with a darker rim of `rim` pixels.
    void Network(int mask, Material m, double width, double rim, double wobble = 0.0);
    /// Two-rut track marks on a road of the mask.
    void Ruts(int mask, double offset);

    /// Distance-to-edge profile of an area family: how far pixel (x, y) lies
    /// from the nearest side named in openSides or corner named in
    /// openCorners (bits 1 NE, 2 SE, 4 SW, 8 NW), with a wobbly edge that
    /// repeats along each side.
    double AreaDepth(int openSides, int openCorners, int x, int y) const;

    /// A round tree crown with light from the top left and a shadow.
    void Tree(double cx, double cy, double radius, Material crown = kCanopy);
    /// Trees on a jittered lattice, wrapped so the pattern tiles; only
    /// where keep(x, y) holds.
    template <class Keep>
    void Forest(double spacing, double radius, Keep keep);

    /// A pitched roof over [x0, x1) x [y0, y1), ridge along x when alongX,
    /// with eaves, a ridge line and a shadow to the south east.
    void Roof(double x0, double y0, double x1, double y1, bool alongX, Material m);
    /// Scattered stones and bricks of rubble, count of them.
    void Debris(int count, Material m, double maxSize);
    /// A shell crater centred on (cx, cy).
    void Crater(double cx, double cy, double radius);

    double Random() { return m_rng.Unit(); }
    ZArtCanvas& Canvas() { return m_canvas; }

private:
    ZArtCanvas& m_canvas;
    std::uint64_t m_nSeed;
    ZRandom m_rng;
};

template <class Keep>
void ZTerrainPainter::Forest(double spacing, double radius, Keep keep)
{
    // Trees near the sides sit at the same places in every tile, so woods
    // tiles join; trees well inside move with the variant.
    const int n = static_cast<int>(20 / spacing);
    for (int pass = 0; pass < 2; ++pass)
        for (int j = -1; j <= n; ++j)
            for (int i = -1; i <= n; ++i) {
                const int wi = ((i % n) + n) % n;
                const int wj = ((j % n) + n) % n;
                const double bx = (i + 0.5 + pass * 0.5) * spacing;
                const double by = (j + 0.5 + pass * 0.5) * spacing;
                const bool inner = bx > radius + 2 && bx < 18 - radius && by > radius + 2 && by < 18 - radius;
                const std::uint64_t seed = inner ? m_nSeed + 5 : 77;
                const double cx = bx + (ZRandom::Hash(wi, wj, seed + pass) - 0.5) * spacing * 0.6;
                const double cy = by + (ZRandom::Hash(wj, wi, seed + 9 + pass) - 0.5) * spacing * 0.6;
                if (keep(cx, cy))
                    Tree(cx, cy, radius * (0.85 + 0.3 * ZRandom::Hash(wi, wj, seed + 13 + pass)));
            }
}
