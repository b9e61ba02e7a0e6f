#pragma once

#include "ZovraneDoc.h"

#include <tuple>

/// Every data member of CZovraneDoc, by name and member pointer: the
/// members a snapshot holds and an undo puts back. A test checks that the
/// list holds every member of the class and nothing twice: a member added
/// to the document must be added to it.
namespace ZDocFields {
template <class T>
struct Field {
    using Type = T;
    const char* name;
    T CZovraneDoc::*member;
};

template <class T>
constexpr Field<T> Make(const char* name, T CZovraneDoc::*member)
{
    return {name, member};
}

#define ZOVRANE_DOC_FIELD(member) ::ZDocFields::Make(#member, &CZovraneDoc::member)

/// What the user edits, directly or through the file commands, and what
/// follows from it: the map's tiles, the scenario record, the edit modes,
/// the marks, the roster and the names of the files last used.
inline constexpr auto kEdited = std::make_tuple(
    ZOVRANE_DOC_FIELD(m_nFlagsLeft), ZOVRANE_DOC_FIELD(m_nFlagsPlaced), ZOVRANE_DOC_FIELD(m_szFlagsLeft),
    ZOVRANE_DOC_FIELD(m_szFlagsPlaced), ZOVRANE_DOC_FIELD(m_mapCells), ZOVRANE_DOC_FIELD(m_zoneMode),
    ZOVRANE_DOC_FIELD(m_nFlagMode), ZOVRANE_DOC_FIELD(m_zoneRect), ZOVRANE_DOC_FIELD(m_strMapName),
    ZOVRANE_DOC_FIELD(m_szMapLoaded), ZOVRANE_DOC_FIELD(m_strScenarioName), ZOVRANE_DOC_FIELD(m_szScenarioNumber),
    ZOVRANE_DOC_FIELD(m_szScenarioMap), ZOVRANE_DOC_FIELD(m_victory), ZOVRANE_DOC_FIELD(m_scenarioLines),
    ZOVRANE_DOC_FIELD(m_zoneText), ZOVRANE_DOC_FIELD(m_flagCells), ZOVRANE_DOC_FIELD(m_deploySections),
    ZOVRANE_DOC_FIELD(m_deploySlots), ZOVRANE_DOC_FIELD(m_slotPositions), ZOVRANE_DOC_FIELD(m_unitMarkers),
    ZOVRANE_DOC_FIELD(m_hypoMarkers), ZOVRANE_DOC_FIELD(m_szEndDeploy), ZOVRANE_DOC_FIELD(m_nPlaceSlot),
    ZOVRANE_DOC_FIELD(m_nPlaceSection), ZOVRANE_DOC_FIELD(m_nUnitPlaceMode), ZOVRANE_DOC_FIELD(m_nHypoPlaceMode),
    ZOVRANE_DOC_FIELD(m_nPlaceCount));

#undef ZOVRANE_DOC_FIELD
} // namespace ZDocFields
