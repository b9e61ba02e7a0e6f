#pragma once

/// The unit dot of a grid cell (deploy sections 0 to 3).
struct UnitMarker {
    int y = 0;           ///< dot centre: row * 60 + 25
    int x = 0;           ///< dot centre: column * 60 + 25
    int shown = 0;       ///< 1 while a placed unit position lies here
    int highlighted = 0; ///< 1 while the unit picked by Show One Unit stands here

    bool operator==(const UnitMarker&) const = default;
};
