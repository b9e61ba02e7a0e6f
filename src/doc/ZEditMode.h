#pragma once

/// The edit modes the document's mode fields hold. A field holding any
/// other value is idle: only the exact armed values arm a press.
namespace ZEditMode {
/// m_zoneMode[z]: which corner of zone z the next press takes.
enum Zone : int {
    kZoneSecondArmed = 0,
    kZoneFirstArmed = 1,
    kZoneFirstTaken = 2, // only inside the press that took it
    kZoneIdle = 3,
};
/// m_nFlagMode: whether the next press places or clears a flag.
enum Flag : int {
    kFlagClear = 0,
    kFlagPlace = 1,
    kFlagIdle = 2,
};
/// m_nUnitPlaceMode, m_nHypoPlaceMode: whether the next press places a
/// unit's position or a hypothetical position.
enum Place : int {
    kPlaceIdle = 0,
    kPlaceArmed = 100,
};
/// m_nDeployOption: the deployment form's option button that is on, in
/// the form's order; kNoOption before the form is filled.
enum DeployOption : int {
    kNoOption = -1,
    kInsertOption = 0,
    kDeleteOption = 1,
    kPlaceOption = 2,
    kDoNothingOption = 3,
    kShowOneOption = 4,
};
} // namespace ZEditMode
