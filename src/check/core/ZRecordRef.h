#pragma once

/// The kinds of document record a finding can concern.
enum class ZRecordKind {
    kNone,
    kScenarioName, ///< the scenario's name (scenario file line 1)
    kScenarioMap, ///< the map name the scenario names (line 3)
    kZone, ///< setup zone m_nIndex, 0..7 (lines 4 to 11)
    kVictory, ///< victory location m_nIndex, 0..14 (lines 12 to 26)
    kFlagMark, ///< the flag mark of grid cell m_nIndex; the file holds no line for it
    kSection, ///< deploy section m_nIndex, 0..5; m_nSlot is its first unit
    kUnit, ///< the unit in slot m_nSlot of section m_nIndex; m_nPosition 0..2 or -1
};

/// The record a finding concerns, so that a caller can name the file line
/// it comes from.
struct ZRecordRef {
    ZRecordKind m_kind = ZRecordKind::kNone;
    int m_nIndex = -1;
    int m_nSlot = -1;
    int m_nPosition = -1; ///< -1: the unit as a whole

    bool operator==(const ZRecordRef&) const = default;
};
