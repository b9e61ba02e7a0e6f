/*
 * Chooses the rectangle a zone is drawn with: the captured one if it has an area, otherwise, on
 * request, one built from the corner texts.
 */
#include "ZShownZone.h"

#include "check/core/ZZoneCorners.h"
#include "doc/ZovraneDoc.h"

using namespace ZGeometry;

ZShownZone ZShownZone::Of(const CZovraneDoc& doc, int z, bool withFile)
{
    ZShownZone shown;
    shown.rect = doc.m_zoneRect[z];
    if (shown.Shown() || !withFile)
        return shown;
    shown.rect = ZRect{};
    const ZZoneCorners corners(doc, z);
    if (!corners.HasRectangle())
        return shown;
    // Corners are inclusive cells, hence the + 1: columns 2 to 4 span 2 to 5 cell widths, and a
    // one-cell zone keeps an area.
    shown.rect = ZRect{corners.Left() * kGridCellSize, corners.Top() * kGridCellSize,
                       (corners.Right() + 1) * kGridCellSize, (corners.Bottom() + 1) * kGridCellSize};
    shown.fromFile = true;
    return shown;
}

ZShownZone::Zones ZShownZone::All(const CZovraneDoc& doc, bool withFile)
{
    Zones zones;
    for (int z = 0; z < kZoneCount; ++z)
        zones[std::size_t(z)] = Of(doc, z, withFile);
    return zones;
}
