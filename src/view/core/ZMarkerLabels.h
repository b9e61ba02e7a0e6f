#pragma once

#include "doc/ZGeometry.h"

#include <array>
#include <string>

class CZovraneDoc;

/// What the labelled map writes beside its markers, from the files' view of
/// the document: the units whose placed positions lie in a cell (row and
/// column texts naming it, as the deploy file carries them) and the victory
/// locations standing on a flag's cell. Texts are the document's bytes.
class ZMarkerLabels {
public:
    /// The units standing in one grid cell.
    struct CellUnits {
        /// 0 for US (sections 0, 2, 4), 1 for GE (1, 3, 5): the side of the
        /// first unit there in section and slot order; -1 when none.
        int side = -1;
        /// Their slot numbers counted from 1, two digits each, in that
        /// order and separated by blanks ("01 05"); a slot once.
        std::string numbers;
    };
    using Cells = std::array<CellUnits, ZGeometry::kGridCellCount>;

    /// The units of sections 0 to 3 (hypothetical: 4 and 5), cell by cell.
    /// Free slots stand nowhere.
    static Cells Units(const CZovraneDoc& doc, bool hypothetical);

    /// The names of the victory locations that stand on cell, in location
    /// order joined by ", "; empty when none does.
    static std::string FlagNames(const CZovraneDoc& doc, int cell);
};
