/*
 * Builds the text of a deploy file from the roster. WriteDeployFile leads one DeployLines object
 * through sections 0 to 5, and each section method appends whole lines to its byte string, which
 * is moved out at the end. Units of a NO section are written too, but without header and closing
 * line, so their place in the file must follow the section order.
 */
#include "DeployWriter.h"

#include "doc/ZRosterTexts.h"
#include "doc/ZTextLines.h"
#include "doc/ZovraneDoc.h"

#include <string>
#include <string_view>
#include <utility>

using namespace ZGeometry;

namespace {
// Keeps a reference to the document, which must outlive it.
class DeployLines {
public:
    explicit DeployLines(const CZovraneDoc& doc) : m_doc(doc) {}

    /// Header with its value, a line per unit with its three positions,
    /// closing line and an empty line; header and closing only when YES.
    void UnitSection(int s)
    {
        const DeploySection& section = m_doc.m_deploySections[s];
        const bool yes = section.yesNo == kSectionYes;
        if (yes)
            Line(section.title.Str() + ' ' + section.value.Str());
        for (int i = 0; i < kSlotCount; ++i) {
            if (IsFree(s, i))
                continue;
            // No separator is added after the type, because ZDeployLine::Parse takes the first 16
            // characters as the type. The stored type text has to bring that width itself.
            std::string line = m_doc.m_deploySlots[s][i].unitType.Str();
            for (int p = 0; p < kPositionCount; ++p) {
                if (p > 0)
                    line += "   ";
                AppendPosition(line, m_doc.m_slotPositions[s][i][p]);
            }
            Line(line);
        }
        if (yes) {
            Line(m_doc.m_szEndDeploy.Str());
            Line("");
        }
    }

    /// Title alone, a line per unit with its one position, closing line.
    void HypotheticalSection(int s)
    {
        const DeploySection& section = m_doc.m_deploySections[s];
        const bool yes = section.yesNo == kSectionYes;
        if (yes)
            Line(section.title.Str());
        for (int i = 0; i < kSlotCount; ++i) {
            if (IsFree(s, i))
                continue;
            std::string line = m_doc.m_deploySlots[s][i].unitType.Str();
            // Only position 0 is saved; whatever the slot holds in the other positions is not.
            AppendPosition(line, m_doc.m_slotPositions[s][i][0]);
            Line(line);
        }
        // No empty line is added here, unlike in UnitSection: the caller writes the one after
        // section 4, and section 5 ends the file without one.
        if (yes)
            Line(m_doc.m_szEndDeploy.Str());
    }

    void Line(std::string_view line) { AppendTextLine(m_strBytes, line); }

    // Moves the text out and leaves the object spent, so it can be called only on an rvalue, as
    // the last step.
    std::string Bytes() && { return std::move(m_strBytes); }

private:
    bool IsFree(int s, int i) const { return m_doc.m_deploySlots[s][i].unitType == ZRosterTexts::kFreeSlot; }

    // The file has the column before the row, the reverse of GridCellOf's arguments; ReadPosition
    // expects this same order.
    static void AppendPosition(std::string& line, const SlotPosition& pos)
    {
        line += pos.colText.View();
        line += ' ';
        line += pos.rowText.View();
    }

    const CZovraneDoc& m_doc;
    std::string m_strBytes;
};
} // namespace

std::string WriteDeployFile(const CZovraneDoc& doc)
{
    DeployLines lines(doc);
    for (int s = 0; s < 4; ++s)
        lines.UnitSection(s);
    lines.HypotheticalSection(4);
    lines.Line(""); // after section 4 always
    lines.HypotheticalSection(5);
    return std::move(lines).Bytes();
}
