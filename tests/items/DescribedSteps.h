#pragma once

#include "ScriptedClickHost.h"

#include "doc/ZEditMode.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"
#include "view/core/ZMapClick.h"

#include <memory>
#include <string>

/// A document brought to a state by the steps a user takes in the editor:
/// the forms' defaults, then PLACE FLAG with its press and dialog, a unit
/// inserted, "Place on Map" with its presses. What the Placed Items edits
/// leave behind is compared with a document reached this way.
class DescribedSteps {
public:
    DescribedSteps()
        : m_pDoc(std::make_unique<CZovraneDoc>())
    {
        m_pDoc->ApplyScenarioDefaults();
        m_pDoc->ApplyDeployDefaults();
    }

    CZovraneDoc& Doc() const { return *m_pDoc; }

    /// "PLACE FLAG" (counting one more placed), the press on (row, col) and
    /// the victory dialog answered with name and points.
    void PlaceFlag(const std::string& name, unsigned points, int row, int col)
    {
        CZovraneDoc& doc = *m_pDoc;
        if (doc.m_nFlagsLeft > 0 && doc.m_nFlagsPlaced < ZGeometry::kVictoryCount)
            doc.SetFlagCounts(doc.m_nFlagsLeft - 1, doc.m_nFlagsPlaced + 1);
        doc.m_nFlagMode = ZEditMode::kFlagPlace;
        m_host.Answer(true, name, points);
        Press(row, col);
    }
    /// A rifle inserted into slot of section.
    void InsertRifle(int section, int slot)
    {
        m_pDoc->m_deploySlots[section][slot].unitType = ZRosterTexts::kRifle;
    }
    /// "Place on Map" for slot of section and a press on each cell given
    /// (three for a unit, one for a hypothetical position).
    void PlaceUnit(int section, int slot, std::initializer_list<std::pair<int, int>> cells)
    {
        CZovraneDoc& doc = *m_pDoc;
        doc.m_nPlaceSlot = slot;
        doc.m_nPlaceSection = section;
        if (ZRosterTexts::IsHypothetical(section)) {
            doc.m_nHypoPlaceMode = ZEditMode::kPlaceArmed;
        } else {
            doc.m_nPlaceCount = 0;
            doc.m_nUnitPlaceMode = ZEditMode::kPlaceArmed;
        }
        for (const auto& [row, col] : cells)
            Press(row, col);
    }
    void Press(int row, int col)
    {
        OnMapPress(*m_pDoc, m_host, col * ZGeometry::kGridCellSize + 30, row * ZGeometry::kGridCellSize + 30);
    }

private:
    std::unique_ptr<CZovraneDoc> m_pDoc;
    ScriptedClickHost m_host;
};
