#pragma once

/// One 20 x 20 map cell; index = column * 45 + row.
struct MapCell {
    int tile = 0; ///< atlas tile number, as read from the map file (not range-checked)
    int x = 0;    ///< left edge in map pixels: column * 20
    int y = 0;    ///< top edge in map pixels: row * 20

    bool operator==(const MapCell&) const = default;
};
