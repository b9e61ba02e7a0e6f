/*
 * Checks the victory locations on their own, against each other and against the flag marks on the
 * grid. CheckVictories passes each location that is not empty to CheckLocation and notes in holder
 * which one claimed a cell first. The flag marks are compared with holder last, because a cell
 * counts as unclaimed only once the locations have all been seen.
 */
#include "ZCheckRules.h"

#include "ZCheckLabels.h"

#include "doc/ZGridPlace.h"
#include "doc/ZTextNumber.h"
#include "doc/ZovraneDoc.h"

#include <optional>

using namespace ZGeometry;
using ZCheckLabels::CellName;
using ZCheckLabels::VictoryName;

namespace ZCheckRules {

namespace {
std::vector<int> CellList(std::optional<int> cell)
{
    return cell ? std::vector<int> { *cell } : std::vector<int> {};
}

void CheckLocation(const CZovraneDoc& doc, int v, std::optional<int> cell, std::vector<ZFinding>& findings)
{
    const VictoryLocation& loc = doc.m_victory[v];
    const ZRecordRef record { ZRecordKind::kVictory, v };
    if (loc.name.Empty())
        Add(findings, ZSeverity::kError,
            "victory location " + std::to_string(v + 1)
                + " has no name: read back, its fields shift and it loses its points",
            CellList(cell), record);
    if (!cell)
        Add(findings, ZSeverity::kError,
            VictoryName(doc, v) + " stands at row \"" + loc.rowText.Str() + "\", column \""
                + loc.colText.Str() + "\", which is not on the grid",
            {}, record);
    const bool noPoints = ParseDecimal(loc.pointsText.View()) <= 0; // as the reader sets flags
    const bool named = loc.name == "None";
    // Missing points and the name "None" share one warning. With both, the text ends "is worth no
    // points and named "None": read back it is no flag"; with the name alone, that last part is
    // left out.
    if (!noPoints && !named)
        return;
    std::string text = VictoryName(doc, v) + (cell ? " at " + CellName(*cell) : std::string());
    if (noPoints)
        text += named ? " is worth no points and named \"None\"" : " is worth no points";
    else
        text += " is named \"None\", the name of an empty victory location";
    if (noPoints)
        text += ": read back it is no flag";
    Add(findings, ZSeverity::kWarning, std::move(text), CellList(cell), record);
}
} // namespace

void CheckVictories(const CZovraneDoc& doc, std::vector<ZFinding>& findings)
{
    // For each cell, the index of the first location standing there, or -1 while there is none.
    int holder[kGridCellCount];
    for (int& v : holder)
        v = -1;
    for (int v = 0; v < kVictoryCount; ++v) {
        const VictoryLocation& loc = doc.m_victory[v];
        if (IsEmptyLocation(loc))
            continue;
        const std::optional<int> cell = GridCellOf(loc.rowText.View(), loc.colText.View());
        CheckLocation(doc, v, cell, findings);
        if (!cell)
            continue;
        // The first location keeps the cell. If indexes 2, 5 and 7 share one, the findings pair 2
        // with 5 and 2 with 7, and each record names the later location.
        if (holder[*cell] >= 0)
            Add(findings, ZSeverity::kWarning,
                VictoryName(doc, holder[*cell]) + " and " + VictoryName(doc, v) + " both stand at "
                    + CellName(*cell),
                { *cell }, { ZRecordKind::kVictory, v });
        else
            holder[*cell] = v;
    }
    // A location off the grid never entered holder, so it does not account for a flag.
    for (int k = 0; k < kGridCellCount; ++k)
        if (doc.m_flagCells[k].hasFlag == 1 && holder[k] < 0)
            Add(findings, ZSeverity::kWarning,
                "the flag at " + CellName(k) + " has no victory location behind it: it is not saved", { k },
                { ZRecordKind::kFlagMark, k });
}

} // namespace ZCheckRules
