#pragma once

/// The hypothetical-position dot of a grid cell (deploy sections 4 and 5).
struct HypoMarker {
    int y = 0;     ///< dot centre: row * 60 + 25
    int x = 0;     ///< dot centre: column * 60 + 25
    int shown = 0; ///< 1 while a hypothetical position lies here

    bool operator==(const HypoMarker&) const = default;
};
