#pragma once

#include "doc/ZGeometry.h"
#include "doc/ZRect.h"

#include <array>

class CZovraneDoc;

/// How setup zone z shows on the map. A zone captured on the map or read
/// from a scenario file has its rectangle and is drawn from it. A zone the
/// scenario file will hold but whose rectangle draws nothing (the default
/// US 1 and GE 1 of a new document, one clicked from its far corner first,
/// one armed again and not yet clicked, one switched off with its corners
/// kept) is shown from its corner texts, normalised, when fromFile is asked
/// for: the cells the game reads as the zone.
struct ZShownZone {
    ZRect rect;            ///< map pixels; empty when the zone shows nothing
    bool fromFile = false; ///< rect comes from the corner texts, not the drawn rectangle

    bool Shown() const { return rect.right > rect.left && rect.bottom > rect.top; }

    /// Zone z (0..7) of doc; the corner texts are used only when withFile.
    static ZShownZone Of(const CZovraneDoc& doc, int z, bool withFile);

    using Zones = std::array<ZShownZone, ZGeometry::kZoneCount>;
    /// The eight zones of doc, US 1 to 4 then GE 1 to 4, as Of shows them.
    static Zones All(const CZovraneDoc& doc, bool withFile);
};
