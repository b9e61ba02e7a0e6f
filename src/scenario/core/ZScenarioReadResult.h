#pragma once

#include "doc/ZFixedText.h"
#include "doc/ZReadOutcome.h"
#include "doc/ZReadRefusal.h"

/// What ReadScenarioFile made of a scenario file: its first 26 lines, bound
/// 60 each (a missing line reads as empty); or why nothing was read. It is
/// plain data: nothing reaches a document before ApplyScenarioFile.
struct ZScenarioReadResult {
    static constexpr int kLineCount = 26;

    bool Read() const { return m_outcome == ZReadOutcome::kRead; }

    ZReadOutcome m_outcome = ZReadOutcome::kRead;
    /// For kRefused, what the file looks like.
    ZReadRefusal m_refusal;
    ZFixedText<60> m_lines[kLineCount];
};
