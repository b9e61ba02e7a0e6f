/*
 * Checks the setup zones for corners that give no usable rectangle, for corners still saved while
 * the zone is off, and for US and GE zones that share cells. A zone's switch comes from the input
 * and its corners from the document, and the two can disagree, so CheckZones picks the test by the
 * switch. CheckOverlaps then compares the switched-on zones of the two sides pair by pair.
 */
#include "ZCheckRules.h"

#include "ZCheckLabels.h"
#include "ZZoneCorners.h"

#include "doc/ZovraneDoc.h"

#include <algorithm>

using namespace ZGeometry;
using ZCheckLabels::CellName;
using ZCheckLabels::ZoneName;

namespace ZCheckRules {

namespace {
std::vector<int> CornerCells(const ZZoneCorners& corners)
{
    std::vector<int> cells;
    if (corners.First())
        cells.push_back(*corners.First());
    // A zone of a single cell names it twice and lists it once. With no first corner the two
    // differ, so a valid second corner is still listed.
    if (corners.Second() && corners.Second() != corners.First())
        cells.push_back(*corners.Second());
    std::sort(cells.begin(), cells.end());
    return cells;
}

std::string QuotedTexts(const CZovraneDoc& doc, int z)
{
    std::string texts;
    for (int t = 0; t < 4; ++t)
        texts += (t ? ", \"" : "\"") + doc.m_zoneText[z][t].Str() + "\"";
    return texts;
}

/// A switched-on zone: its corners must name a rectangle. An unset zone
/// (text 0 "-1") is saved as the line of text 1 alone.
void CheckZoneOn(const CZovraneDoc& doc, int z, std::vector<ZFinding>& findings)
{
    const ZRecordRef record { ZRecordKind::kZone, z };
    const std::string name = ZoneName(z);
    const auto& texts = doc.m_zoneText[z];
    // The tests run from the most specific to the most general and each returns, so a zone gets at
    // most one finding here. Without this test an unset zone would be reported below as having bad
    // corner texts.
    if (texts[0] == "-1" && texts[1] == "-1") {
        Add(findings, ZSeverity::kWarning, name + " is switched on but has no corners: it is saved as unset",
            {}, record);
        return;
    }
    const ZZoneCorners corners(doc, z);
    // Only an empty text or "-1" counts as a corner never clicked. A row text such as "99" fails
    // this test and is quoted by the next one.
    if (corners.First() && !corners.Second() && (texts[2].Empty() || texts[2] == "-1")) {
        Add(findings, ZSeverity::kError,
            name + " has only its first corner (" + CellName(*corners.First())
                + "): its second corner was never clicked, so the game gets no rectangle",
            CornerCells(corners), record);
        return;
    }
    if (!corners.HasRectangle()) {
        Add(findings, ZSeverity::kError,
            name + " is switched on, but its corner texts " + QuotedTexts(doc, z)
                + " name no rectangle on the grid (rows 0 to 14, columns 0 to 24)",
            CornerCells(corners), record);
        return;
    }
    // Both corners are known to name cells by now, so they can be dereferenced for the message.
    if (corners.Reversed())
        Add(findings, ZSeverity::kWarning,
            name + " was clicked from its far corner first: its second corner (" + CellName(*corners.Second())
                + ") lies above or left of its first (" + CellName(*corners.First())
                + "), so it is saved but never drawn",
            CornerCells(corners), record);
}

/// Switched-on US and GE zones that share cells.
void CheckOverlaps(const CZovraneDoc& doc, const ZCheckInput& input, std::vector<ZFinding>& findings)
{
    // Zones 0 to 3 are compared with zones 4 to 7 only, so two zones of the same side may overlap
    // without a finding.
    for (int us = 0; us < 4; ++us) {
        const ZZoneCorners a(doc, us);
        if (!input.zoneOn[us] || !a.HasRectangle())
            continue;
        for (int ge = 4; ge < kZoneCount; ++ge) {
            const ZZoneCorners b(doc, ge);
            if (!input.zoneOn[ge] || !b.HasRectangle())
                continue;
            std::vector<int> shared;
            for (int cell : a.Cells())
                if (b.Holds(cell))
                    shared.push_back(cell);
            if (shared.empty())
                continue;
            // Two rectangles overlap in a rectangle, and the shared cells are in grid order, so
            // the first and last are its opposite corners. Shared cells 27, 28, 52 and 53 with 25
            // columns give rows 1 to 2 and columns 2 to 3.
            const int top = shared.front() / kGridColumns;
            const int left = shared.front() % kGridColumns;
            const int bottom = shared.back() / kGridColumns;
            const int right = shared.back() % kGridColumns;
            // The bounds are taken before shared is moved away. The record can name one zone, here
            // the GE one; the US zone appears in the text.
            Add(findings, ZSeverity::kWarning,
                ZoneName(us) + " and " + ZoneName(ge) + " overlap in rows " + std::to_string(top) + " to "
                    + std::to_string(bottom) + ", columns " + std::to_string(left) + " to "
                    + std::to_string(right),
                std::move(shared), { ZRecordKind::kZone, ge });
        }
    }
}
} // namespace

void CheckZones(const CZovraneDoc& doc, const ZCheckInput& input, std::vector<ZFinding>& findings)
{
    for (int z = 0; z < kZoneCount; ++z) {
        if (input.zoneOn[z]) {
            CheckZoneOn(doc, z, findings);
        } else if (doc.m_zoneText[z][0] != "-1") {
            // Switching a zone off keeps its corner texts, and the writer
            // saves every zone whose first text is set.
            Add(findings, ZSeverity::kWarning,
                ZoneName(z)
                    + " is switched off, but its corners are still saved: the game reads it as a zone",
                CornerCells(ZZoneCorners(doc, z)), { ZRecordKind::kZone, z });
        }
    }
    CheckOverlaps(doc, input, findings);
}

} // namespace ZCheckRules
