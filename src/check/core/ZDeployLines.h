#pragma once

/// Where the units of a deploy file stood in it, as its reader found them,
/// so that a finding about a unit can name its line.
class ZDeployLines {
public:
    virtual ~ZDeployLines() = default;

    /// The file line (counting from 1) of the unit read into slot 0..29 of
    /// section 0..5, or 0 when no line of the file gave that slot a unit.
    virtual int UnitLine(int section, int slot) const = 0;
};
