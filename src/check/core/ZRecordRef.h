#pragma once

/// The kinds of document record a finding can concern.
enum class ZRecordKind {
    kNone,
    kScenarioName, ///< the scenario's name (scenario file line 1)
    kScenarioMap, ///< the map name the scenario names (line 3)
    kZone, ///< setup zone index, 0..7 (lines 4 to 11)
    kVictory, ///< victory location index, 0..14 (lines 12 to 26)
    kFlagMark, ///< the flag mark of grid cell index; the file holds no line for it
    kSection, ///< deploy section index, 0..5; slot is its first unit
    kUnit, ///< the unit in slot slot of section index; position 0..2 or -1
};

/// The record a finding concerns, so that a caller can name the file line
/// it comes from.
struct ZRecordRef {
    ZRecordKind kind = ZRecordKind::kNone;
    int index = -1;
    int slot = -1;
    int position = -1; ///< -1: the unit as a whole

    bool operator==(const ZRecordRef&) const = default;
};
