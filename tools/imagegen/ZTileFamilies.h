#pragma once

/// The layout of the built-in tile atlas, shared by the picture generator
/// that draws it and the map generator that uses it: tile t belongs to
/// family t / 30 (one column of the atlas) as variant t % 30.
namespace ZTileFamilies {
enum Family {
    kGrass = 0, kLushGrass = 1, kDryGrass = 2,
    kCropAcross = 3, kCropDown = 4, kFurrows = 5, kWheat = 6,
    kWoods = 7,       ///< canopy everywhere
    kWoodsEdge = 8,   ///< area family: canopy with grass on the open sides
    kTrees = 9, kOrchard = 10,
    kHedge = 11,      ///< network families from here to kStream
    kHedgeInCrop = 12, kDirtRoad = 13, kTrack = 14, kRoad = 15, kTownRoad = 16, kRailway = 17, kWall = 18,
    kRiver = 19, kStream = 20,
    kBridge = 21,     ///< variant % 2 == 0: river north-south; variant % 4 < 2: tarmac road, else dirt
    kWater = 22,      ///< variants 15 to 29 deep water
    kLakeShore = 23,  ///< area family: water with grass on the open sides
    kBeach = 24, kMarsh = 25, kMud = 26, kSand = 27, kRock = 28,
    kHousesRed = 29,  ///< variants 0 to 15: a block running on through the named sides; 16 to 29 houses apart
    kHousesSlate = 30, kHousesWood = 31, kYard = 32, kRubble = 33, kRuins = 34,
    kCraters = 35, kMudCraters = 36, kScorched = 37,
    kFieldParcel = 38, ///< area family: crop with grass on the open sides
};

inline constexpr int kVariants = 30;

constexpr int Tile(Family family, int variant) { return family * kVariants + variant; }

/// Side bits of a connection mask (network families) or of the open sides
/// (area families).
enum Side { kNorth = 1, kEast = 2, kSouth = 4, kWest = 8 };

/// Connection masks of a network family's 30 variants: the straights,
/// corners, T-junctions, the crossing and the ends first, then variants of
/// the common ones.
inline constexpr int kNetworkMasks[kVariants] = {5, 10, 3, 6, 12, 9, 7, 14, 13, 11, 15, 1, 2, 4, 8,
    5, 10, 5, 10, 3, 6, 12, 9, 15, 7, 14, 13, 11, 5, 10};

/// Area families: variants 0..15 have the open sides of their number (0:
/// the area everywhere), 16..19 one open corner (north-east, south-east,
/// south-west, north-west), the rest are plain.
inline constexpr int kFirstCornerVariant = 16;
} // namespace ZTileFamilies
