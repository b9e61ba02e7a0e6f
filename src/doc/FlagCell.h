#pragma once

/// Whether a victory flag stands in a grid cell, and where its image goes.
struct FlagCell {
    int row = 0;
    int col = 0;
    int hasFlag = 0; ///< 1 while a flag stands here
    int y = 0;       ///< top of the flag image: row * 60 + 20
    int x = 0;       ///< left of the flag image: column * 60 + 20

    bool operator==(const FlagCell&) const = default;
};
