#pragma once

#include "deploy/core/ZDeployLine.h"
#include "deploy/core/ZDeployReadResult.h"

#include <string>
#include <string_view>
#include <vector>

/// The line-by-line reading of a deploy file: which part of the file each
/// line is in, and at the end which section each unit line fills. It
/// writes into result; a refusal leaves only the message there.
class ZDeployParser {
public:
    explicit ZDeployParser(ZDeployReadResult& result) : m_result(result) {}

    /// Takes line n (its text, and as taken apart); false once the file is refused.
    bool Feed(int n, const ZDeployLine& line, std::string_view text);

    /// After the last line, lastLine: checks the file is complete and puts
    /// the unit sections in place; false when refused.
    bool Finish(int lastLine);

    /// Refuses the file for reason, found at line n; returns false.
    bool Refuse(int n, const std::string& reason);

private:
    using Unit = ZDeployReadResult::Unit;

    enum class State {
        kUnitTop, kInUnitBlock, kAfterUnitEnd, kInHypo, kAfterHypoEnd, kUsHypoRun, kGeHypoTop, kGeHypoRun, kDone,
    };

    /// A unit section with a header: the header's side, and the section
    /// as read, which Finish puts in the place the plan gives it.
    struct Block {
        int side = 0;
        ZDeployReadResult::Section section;
    };

    bool Step(int n, const ZDeployLine& line, std::string_view text);
    bool UnitTop(int n, const ZDeployLine& line, std::string_view text);
    ZDeployReadResult::Section& OpenSection();
    bool InSection(int n, const ZDeployLine& line, ZDeployReadResult::Section& open, int positions);
    bool HypoPart(int n, const ZDeployLine& line, std::string_view text);
    bool AddHypo(int n, const ZDeployLine& line, int s);
    bool OpenHypo(int n, int s);
    static Unit UnitOf(int n, const ZDeployLine& line);

    ZDeployReadResult& m_result;
    State m_state = State::kUnitTop;
    bool m_bRecognised = false;  // a deploy line seen: the file is one, if a bad one
    int m_nNextUnitSection = 0;  // earliest unit section a header may still take
    int m_nHypo = 4;             // the open hypothetical section
    std::vector<Block> m_blocks; // headed unit sections, in file order
    std::vector<std::vector<Unit>> m_runs{1}; // unit lines without header before, between and after them
};
