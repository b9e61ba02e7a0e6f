/*
 * Lays down the content of a recovery record as one walk over the document, the paths and the
 * time. Visit hands each line to io with a callable that returns a reference to the i-th field, so
 * the writer reads and the reader assigns through the same expression. Tables of more than one
 * dimension are flattened to a single index here and split again by division and remainder. The
 * order of the calls is the order of the lines in the file.
 */
#pragma once

#include "doc/ZovraneDoc.h"

#include <climits>
#include <cstdint>
#include <type_traits>

/// The fields of a recovery record, in their order, for the writer and the
/// reader alike: one list, so that the two never disagree. Io is the
/// writer or the reader; Doc, Paths and Time are const for the writer.
///
/// io.Numbers(name, count, low, high, at) is a line of count numbers, each
/// within low..high; io.Texts(name, count, at) a line of count texts, each
/// fitting the field at(i) returns. at(i) returns the i-th value's field.
namespace ZRecoveryFields {

// Constness picks the overload: the reader's document is not const and reaches its tables through
// Edit(), the writer's is const and gets by with Get().
template <class T>
auto& Table(ZShared<T>& table) { return table.Edit(); }
template <class T>
const T& Table(const ZShared<T>& table) { return table.Get(); }

// Names, counts and order here are the file format. After a line is added, moved, renamed or given
// another count, the reader refuses records written before, so such a change belongs with a new
// number in kHeader. Once the reader has failed, the remaining calls return without touching a
// field.
template <class Io, class Doc, class Paths, class Time>
void Visit(Io& io, Doc& doc, Paths& paths, Time& writtenAt)
{
    using namespace ZGeometry;
    constexpr int kSlots = kSectionCount * kSlotCount;
    constexpr int kPositions = kSlots * kPositionCount;
    constexpr int kLastCell = kGridCellCount - 1;
    // Runs through the slots section by section: i = kSlotCount is slot 0 of section 1.
    const auto slot = [&](int i) -> auto& { return Table(doc.m_deploySlots)[i / kSlotCount][i % kSlotCount]; };
    // Position changes fastest, then slot, then section. For example, i = kPositionCount is
    // position 0 of slot 1 in section 0, and i = kSlotCount * kPositionCount is position 0 of slot
    // 0 in section 1.
    const auto position = [&](int i) -> auto& {
        return Table(doc.m_slotPositions)[i / (kSlotCount * kPositionCount)][(i / kPositionCount) % kSlotCount]
                                         [i % kPositionCount];
    };

    // A time before 1970 would be negative and is refused on reading.
    io.Numbers("written", 1, 0, INT64_MAX, [&](int) -> auto& { return writtenAt; });
    // The type of the field also sets its limit on reading: a std::string such as a path takes up
    // to kMaxStringBytes, a ZFixedText<N> up to N - 1 bytes.
    io.Texts("paths", 3, [&](int i) -> auto& { return i == 0 ? paths.map : i == 1 ? paths.scenario : paths.deploy; });

    io.Texts("mapName", 1, [&](int) -> auto& { return doc.m_strMapName; });
    io.Texts("mapLoaded", 1, [&](int) -> auto& { return doc.m_szMapLoaded; });
    // The map reader keeps any number a map file gives; drawing shows one
    // outside the atlas as the empty tile.
    io.Numbers("tiles", kMapCellCount, INT_MIN, INT_MAX, [&](int i) -> auto& { return Table(doc.m_mapCells)[i].tile; });

    // Three separate fields share this line, so their order in the expression is part of the
    // format too.
    io.Texts("scenario", 3, [&](int i) -> auto& {
        return i == 0 ? doc.m_strScenarioName : i == 1 ? doc.m_strNameText : doc.m_strNumberText;
    });
    io.Texts("scenarioNumber", 1, [&](int) -> auto& { return doc.m_szScenarioNumber; });
    io.Texts("scenarioMap", 1, [&](int) -> auto& { return doc.m_szScenarioMap; });
    io.Texts("mapNameText", 1, [&](int) -> auto& { return doc.m_strMapNameText; });
    // i runs from 0 to 25, so m_scenarioLines must hold at least 26 texts.
    io.Texts("scenarioLines", 26, [&](int i) -> auto& { return doc.m_scenarioLines[i]; });
    io.Numbers("zoneOn", kZoneCount, 0, 1, [&](int i) -> auto& { return doc.m_zoneOn[std::size_t(i)]; });
    // Four texts a zone: i = 5 is text 1 of zone 1.
    io.Texts("zoneTexts", kZoneCount * 4, [&](int i) -> auto& { return doc.m_zoneText[i / 4][i % 4]; });
    // The edges run up to kMapWidth and kMapHeight themselves, not one less as an index would.
    io.Numbers("zoneLeft", kZoneCount, 0, kMapWidth, [&](int i) -> auto& { return doc.m_zoneRect[i].left; });
    io.Numbers("zoneTop", kZoneCount, 0, kMapHeight, [&](int i) -> auto& { return doc.m_zoneRect[i].top; });
    io.Numbers("zoneRight", kZoneCount, 0, kMapWidth, [&](int i) -> auto& { return doc.m_zoneRect[i].right; });
    io.Numbers("zoneBottom", kZoneCount, 0, kMapHeight, [&](int i) -> auto& { return doc.m_zoneRect[i].bottom; });

    io.Numbers("flagCounts", 2, 0, kVictoryCount,
               [&](int i) -> auto& { return i == 0 ? doc.m_nFlagsLeft : doc.m_nFlagsPlaced; });
    io.Texts("flagTexts", 2, [&](int i) -> auto& { return i == 0 ? doc.m_szFlagsLeft : doc.m_szFlagsPlaced; });
    io.Numbers("flags", kGridCellCount, 0, 1, [&](int i) -> auto& { return Table(doc.m_flagCells)[i].hasFlag; });
    io.Texts("victoryNames", kVictoryCount, [&](int i) -> auto& { return doc.m_victory[i].name; });
    io.Texts("victoryRows", kVictoryCount, [&](int i) -> auto& { return doc.m_victory[i].rowText; });
    io.Texts("victoryColumns", kVictoryCount, [&](int i) -> auto& { return doc.m_victory[i].colText; });
    io.Texts("victoryPoints", kVictoryCount, [&](int i) -> auto& { return doc.m_victory[i].pointsText; });

    io.Texts("sectionTitles", kSectionCount, [&](int i) -> auto& { return doc.m_deploySections[i].title; });
    io.Texts("sectionValues", kSectionCount, [&](int i) -> auto& { return doc.m_deploySections[i].value; });
    // kSectionYes serves as the low end and kSectionNo as the high end, so their values must stay
    // in that order; otherwise no value would pass.
    io.Numbers("sectionYesNo", kSectionCount, kSectionYes, kSectionNo,
               [&](int i) -> auto& { return doc.m_deploySections[i].yesNo; });
    io.Texts("endDeploy", 1, [&](int) -> auto& { return doc.m_szEndDeploy; });
    io.Texts("slots", kSlots, [&](int i) -> auto& { return slot(i).unitType; });
    io.Texts("positionRows", kPositions, [&](int i) -> auto& { return position(i).rowText; });
    io.Texts("positionColumns", kPositions, [&](int i) -> auto& { return position(i).colText; });
    // A cell is an index from 0, so the highest one allowed is the count less one.
    io.Numbers("positionCells", kPositions, 0, kLastCell, [&](int i) -> auto& { return position(i).cell; });
    io.Numbers("unitDots", kGridCellCount, 0, 1, [&](int i) -> auto& { return Table(doc.m_unitMarkers)[i].shown; });
    io.Numbers("unitHighlights", kGridCellCount, 0, 1,
               [&](int i) -> auto& { return Table(doc.m_unitMarkers)[i].highlighted; });
    io.Numbers("hypoDots", kGridCellCount, 0, 1, [&](int i) -> auto& { return Table(doc.m_hypoMarkers)[i].shown; });
    io.Numbers("placeSlot", 1, 0, kSlotCount - 1, [&](int) -> auto& { return doc.m_nPlaceSlot; });
    io.Numbers("placeSection", 1, 0, kSectionCount - 1, [&](int) -> auto& { return doc.m_nPlaceSection; });

    // Here -1 is allowed beside the real section numbers, while placeSection above starts at 0.
    io.Numbers("shownSection", 1, -1, kSectionCount - 1, [&](int) -> auto& { return doc.m_nShownSection; });
    io.Numbers("shownYesNo", 1, -1, kSectionNo, [&](int) -> auto& { return doc.m_nShownYesNo; });
    io.Texts("valueText", 1, [&](int) -> auto& { return doc.m_strValueText; });
    io.Texts("shownSlots", kSlotCount, [&](int i) -> auto& { return doc.m_shownSlots[i]; });
    // A count may equal kSlotCount; the selected slot below is an index and ends one short of it.
    io.Numbers("shownSlotCount", 1, 0, kSlotCount, [&](int) -> auto& { return doc.m_nShownSlotCount; });
    io.Numbers("selectedSlot", 1, -1, kSlotCount - 1, [&](int) -> auto& { return doc.m_nSelectedSlot; });
    // The two constants are the ends of the accepted range. An option with a value outside them
    // would be written but refused on reading.
    io.Numbers("deployOption", 1, ZEditMode::kNoOption, ZEditMode::kShowOneOption,
               [&](int) -> auto& { return doc.m_nDeployOption; });
}

} // namespace ZRecoveryFields
