#pragma once

#include "ZovraneDoc.h"

#include <tuple>

/// Every data member of CZovraneDoc, by name and member pointer, in one of
/// two lists: the members a snapshot holds and an undo puts back, and the
/// members it leaves alone. A test checks that the two lists together hold
/// every member of the class and nothing twice: a member added to the
/// document must be added to one of them.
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
    ZOVRANE_DOC_FIELD(m_nPlaceCount), ZOVRANE_DOC_FIELD(m_strNameText), ZOVRANE_DOC_FIELD(m_strNumberText),
    ZOVRANE_DOC_FIELD(m_strMapNameText), ZOVRANE_DOC_FIELD(m_zoneOn), ZOVRANE_DOC_FIELD(m_nShownSection),
    ZOVRANE_DOC_FIELD(m_nShownYesNo), ZOVRANE_DOC_FIELD(m_strValueText), ZOVRANE_DOC_FIELD(m_shownSlots),
    ZOVRANE_DOC_FIELD(m_nShownSlotCount), ZOVRANE_DOC_FIELD(m_nSelectedSlot), ZOVRANE_DOC_FIELD(m_nDeployOption));

/// What an undo leaves as it is: the map reader's line buffers (the tiles
/// read from them are held in m_mapCells).
inline constexpr auto kKeptOut = std::make_tuple(ZOVRANE_DOC_FIELD(m_mapHeader), ZOVRANE_DOC_FIELD(m_mapLines),
                                                 ZOVRANE_DOC_FIELD(m_mapTrailer));

#undef ZOVRANE_DOC_FIELD
} // namespace ZDocFields
