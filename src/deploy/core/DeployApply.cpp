// Putting a deploy file that was read into the document, and the dots
// that show the roster.
#include "DeployReader.h"

#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"

using namespace ZGeometry;

bool ApplyDeployFile(CZovraneDoc& doc, const ZDeployReadResult& result)
{
    if (!result.Accepted())
        return false;
    doc.m_szEndDeploy = ZRosterTexts::kEndDeploy;
    for (int s = 0; s < kSectionCount; ++s) {
        const ZDeployReadResult::Section& read = result.m_sections[s];
        DeploySection& section = doc.m_deploySections[s];
        section.title = ZRosterTexts::kSectionTitles[std::size_t(s)];
        section.yesNo = read.Yes() ? kSectionYes : kSectionNo;
        // A hypothetical header takes no value and a NO section has no header in the file, so in
        // both cases the document's value stays as it was.
        if (read.Yes() && !ZRosterTexts::IsHypothetical(s))
            section.value = read.value.View();
        for (int i = 0; i < kSlotCount; ++i) {
            // Every slot is written, not just those with a unit: after a file with 3 units, slots
            // 0 to 2 hold them and the rest become free, so nothing of the earlier roster remains.
            const bool unit = i < int(read.units.size());
            doc.m_deploySlots[s][i].unitType =
                unit ? read.units[std::size_t(i)].unitType.View() : ZRosterTexts::kFreeSlot;
            for (int p = 0; p < kPositionCount; ++p)
                doc.m_slotPositions[s][i][p] = unit ? read.units[std::size_t(i)].positions[p] : UnplacedPosition();
        }
    }
    return true;
}

void ShowDeployMarkers(CZovraneDoc& doc)
{
    // The loop below only switches markers on, so dots of an earlier roster would stay without
    // this.
    doc.HideMarkers();
    for (int s = 0; s < kSectionCount; ++s) {
        const bool hypothetical = ZRosterTexts::IsHypothetical(s);
        for (int i = 0; i < kSlotCount; ++i) {
            if (doc.m_deploySlots[s][i].unitType == ZRosterTexts::kFreeSlot)
                continue;
            for (int p = 0; p < ZRosterTexts::PositionsOf(s); ++p) {
                const std::optional<int> cell = PlacedCell(doc.m_slotPositions[s][i][p]);
                if (!cell)
                    continue;
                // Markers belong to cells, not units: several units on one cell share a dot, but a
                // unit and a hypothetical unit there set separate markers.
                if (hypothetical)
                    doc.m_hypoMarkers[*cell].shown = 1;
                else
                    doc.m_unitMarkers[*cell].shown = 1;
            }
        }
    }
}
