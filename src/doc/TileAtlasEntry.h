#pragma once

/// Where tile t lies in the 800 x 600 atlas image: ((t / 30) * 20, (t % 30) * 20).
struct TileAtlasEntry {
    int srcX = 0;
    int srcY = 0;
};
