#pragma once

#include <optional>
#include <vector>

class CZovraneDoc;

/// A setup zone as its corner texts give it to the game, which reads the
/// file's corners (the editor draws its rectangle, which it may not have).
class ZZoneCorners {
public:
    /// Zone z (0..7) of doc.
    ZZoneCorners(const CZovraneDoc& doc, int z);

    /// The grid cells its first and second corner texts name, if any.
    std::optional<int> First() const { return m_first; }
    std::optional<int> Second() const { return m_second; }

    /// Both corners name a cell, so the zone covers a rectangle of cells.
    bool HasRectangle() const { return m_first && m_second; }
    /// The second corner lies above or left of the first: the editor's
    /// rectangle is then inverted and never drawn.
    bool Reversed() const;
    /// Whether the zone covers cell, taking its corners in either order
    /// (the file holds both corners; see the check's notes on reversed
    /// zones). False without a rectangle.
    bool Holds(int cell) const;
    /// The cells of the zone, in grid order, empty without a rectangle.
    std::vector<int> Cells() const;

    int Top() const;
    int Bottom() const;
    int Left() const;
    int Right() const;

private:
    std::optional<int> m_first;
    std::optional<int> m_second;
};
