/*
 * Reads a deploy file as a state machine: Feed takes the lines one at a time and in order, Step
 * hands each to the code for the current state, and Finish closes the reading. Hypothetical units
 * go straight into m_result, while unit sections wait in m_blocks and m_runs, because only the
 * whole file tells which section each one fills. Finish asks ZUnitSectionPlan for that, puts the
 * units in place and adds the notes. A refusal clears the result but not the parser's state, so
 * the reading must not go on after one.
 */
#include "ZDeployParser.h"

#include "deploy/core/ZDeployNotes.h"
#include "deploy/core/ZUnitSectionPlan.h"
#include "doc/ZRosterTexts.h"

#include <string>

using namespace ZGeometry;
using Kind = ZDeployLine::Kind;

namespace {
constexpr int kUs = 4; // the hypothetical sections
constexpr int kGe = 5;

std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

/// A unit line with the wrong number of numbers after its type; wanted is
/// the number of positions of its section, or 0 when it could be either.
std::string PositionCount(const ZDeployLine& line, int wanted)
{
    // With wanted 0 the line has neither 2 nor 6 numbers, and 6 is the measure: 4 numbers are too
    // few, 8 too many. For a hypothetical section the measure is 2, so 3 numbers are too many.
    const int needed = wanted == 0 ? ZDeployLine::kUnitNumbers : 2 * wanted;
    std::string text = line.m_nNumbers < needed ? "too few positions: " : "too many positions: ";
    if (wanted == 3)
        text += "a unit line of a unit section has a 16-character unit type, then 3 positions";
    else if (wanted == 1)
        text += "a unit line of a hypothetical section has a 16-character unit type, then 1 position";
    else
        text += "a unit line has a 16-character unit type, then 3 positions in a unit section or 1 in a "
                "hypothetical section";
    return text + " (a column and a row each); after " + Quoted(line.m_unit.unitType.View()) + " come " +
           std::to_string(line.m_nNumbers) + (line.m_nNumbers == 1 ? " number" : " numbers");
}
} // namespace

bool ZDeployParser::Feed(int n, const ZDeployLine& line, std::string_view text)
{
    if (line.m_kind == Kind::kBad) {
        m_bRecognised = m_bRecognised || line.m_bDeployLike;
        return Refuse(n, line.m_strError);
    }
    // Marked before Step, so that a refusal from there no longer says the file is not a deploy
    // file; empty lines prove nothing either way.
    if (line.m_kind != Kind::kEmpty)
        m_bRecognised = true;
    return Step(n, line, text);
}

bool ZDeployParser::Refuse(int n, const std::string& reason)
{
    // Everything read so far is dropped, notes included, so a refused result does not hold half a
    // roster. For the same reason the text of reason must not live inside m_result: it would be
    // emptied here before it is used.
    m_result = ZDeployReadResult();
    m_result.m_status = ZDeployReadResult::Status::kRefused;
    m_result.m_strMessage = (m_bRecognised ? "" : "This is not a deploy file. ") + std::string("Line ") +
                            std::to_string(n) + ": " + reason + ".";
    return false;
}

/// The header of hypothetical section s, at line n.
bool ZDeployParser::OpenHypo(int n, int s)
{
    m_nHypo = s;
    m_result.m_sections[s].headerLine = n;
    m_state = State::kInHypo;
    return true;
}

ZDeployParser::Unit ZDeployParser::UnitOf(int n, const ZDeployLine& line)
{
    Unit unit = line.m_unit;
    unit.line = n;
    return unit;
}

bool ZDeployParser::Step(int n, const ZDeployLine& line, std::string_view text)
{
    switch (m_state) {
    case State::kUnitTop:
        return UnitTop(n, line, text);
    case State::kInUnitBlock:
        // The state moves on only after InSection has accepted the END-DEPLOY, because OpenSection
        // picks the section by the state.
        if (!InSection(n, line, OpenSection(), 3))
            return false;
        if (line.m_kind == Kind::kEnd)
            m_state = State::kAfterUnitEnd;
        return true;
    case State::kInHypo:
        if (!InSection(n, line, OpenSection(), 1))
            return false;
        if (line.m_kind == Kind::kEnd)
            m_state = m_nHypo == kUs ? State::kAfterHypoEnd : State::kDone;
        return true;
    case State::kAfterUnitEnd:
    case State::kAfterHypoEnd:
        if (line.m_kind != Kind::kEmpty)
            return Refuse(n, "an empty line must follow the END-DEPLOY of line " + std::to_string(n - 1));
        m_state = m_state == State::kAfterUnitEnd ? State::kUnitTop : State::kGeHypoTop;
        return true;
    default:
        return HypoPart(n, line, text);
    }
}

bool ZDeployParser::UnitTop(int n, const ZDeployLine& line, std::string_view text)
{
    switch (line.m_kind) {
    case Kind::kHeader:
        if (line.m_nTitle == kGe)
            return Refuse(n, "an empty line must come between the AMERICAN HYPOTHETICAL and the GERMAN "
                             "HYPOTHETICAL sections");
        if (line.m_nTitle == kUs)
            return OpenHypo(n, kUs);
        // The earliest section of the header's side still free: sections
        // 0 and 2 are US, 1 and 3 GERMAN.
        m_nNextUnitSection += (m_nNextUnitSection % 2 != line.m_nTitle) ? 1 : 0;
        // Starting from 0, a GERMAN header steps to 1 and leaves 2 as the next; a second GERMAN
        // header steps to 3 and leaves 4. A unit section header after that gets 4 or 5 and is
        // refused.
        if (m_nNextUnitSection > 3)
            return Refuse(n, Quoted(text) + " has no section left: AMERICAN SIDE 0, GERMAN SIDE 0, AMERICAN SIDE 1 "
                                            "and GERMAN SIDE 1 stand in this order, each once at most");
        ++m_nNextUnitSection;
        m_blocks.push_back({line.m_nTitle, {line.m_szValue, n, {}}});
        // Each header ends the run before it and starts a new one, so m_runs keeps one entry more
        // than m_blocks, as ZUnitSectionPlan::Choose expects.
        m_runs.emplace_back();
        m_state = State::kInUnitBlock;
        return true;
    case Kind::kUnit:
        // The units are not counted here, since a run of more than 30 may spill into a further
        // section; the plan decides in Finish whether they fit.
        if (line.m_nNumbers == ZDeployLine::kUnitNumbers) {
            m_runs.back().push_back(UnitOf(n, line));
            return true;
        }
        if (line.m_nNumbers == ZDeployLine::kHypoNumbers) {
            // A single position marks the unit as hypothetical, which ends the unit part without a
            // header: no later line leads back to kUnitTop.
            m_state = State::kUsHypoRun;
            return AddHypo(n, line, kUs);
        }
        return Refuse(n, PositionCount(line, 0));
    // The empty line behind an END-DEPLOY was already taken by kAfterUnitEnd, so one read here
    // stands for an AMERICAN HYPOTHETICAL section without any lines.
    case Kind::kEmpty:
        m_state = State::kGeHypoTop; // the empty line after the AMERICAN HYPOTHETICAL section
        return true;
    default:
        return Refuse(n, "END-DEPLOY without a section header before it");
    }
}

/// The section whose header opened it and whose END-DEPLOY has not come yet
/// (states kInUnitBlock and kInHypo).
ZDeployReadResult::Section& ZDeployParser::OpenSection()
{
    // Headed unit sections stay in m_blocks until Finish, while hypothetical ones are already at
    // their place in the result.
    return m_state == State::kInUnitBlock ? m_blocks.back().section : m_result.m_sections[m_nHypo];
}

/// A line inside open, a section with a header, whose unit lines have
/// positions positions each.
bool ZDeployParser::InSection(int n, const ZDeployLine& line, ZDeployReadResult::Section& open, int positions)
{
    std::vector<Unit>& units = open.units;
    const std::string section = "the section begun at line " + std::to_string(open.headerLine);
    switch (line.m_kind) {
    case Kind::kUnit:
        if (line.m_nNumbers != 2 * positions)
            return Refuse(n, PositionCount(line, positions));
        if (int(units.size()) == kSlotCount)
            return Refuse(n, "more than 30 units in " + section);
        units.push_back(UnitOf(n, line));
        return true;
    case Kind::kEnd:
        return true;
    case Kind::kEmpty:
        return Refuse(n, "an empty line inside " + section + ", before its END-DEPLOY");
    default:
        return Refuse(n, "a section header before END-DEPLOY closed " + section);
    }
}

/// The lines after the AMERICAN HYPOTHETICAL section has begun without a
/// header, or after the empty line that follows it.
bool ZDeployParser::HypoPart(int n, const ZDeployLine& line, std::string_view text)
{
    if (m_state == State::kDone) {
        if (line.m_kind == Kind::kEmpty)
            return true;
        return Refuse(n, "nothing but empty lines may follow the GERMAN HYPOTHETICAL section");
    }
    if (line.m_kind == Kind::kEmpty) {
        // An empty line closes the section that is due, even one without units: after kUsHypoRun
        // the GERMAN section comes next, after kGeHypoTop or kGeHypoRun only empty lines may
        // follow.
        m_state = m_state == State::kUsHypoRun ? State::kGeHypoTop : State::kDone;
        return true;
    }
    if (line.m_kind == Kind::kUnit && line.m_nNumbers == ZDeployLine::kHypoNumbers) {
        const int s = m_state == State::kUsHypoRun ? kUs : kGe;
        // The first unit turns kGeHypoTop into kGeHypoRun, so a GERMAN HYPOTHETICAL header can no
        // longer follow units read without one.
        m_state = s == kUs ? State::kUsHypoRun : State::kGeHypoRun;
        return AddHypo(n, line, s);
    }
    if (line.m_kind == Kind::kHeader && line.m_nTitle == kGe && m_state == State::kGeHypoTop)
        return OpenHypo(n, kGe);
    if (line.m_kind == Kind::kEnd)
        return Refuse(n, "END-DEPLOY without a section header before it");
    if (line.m_kind == Kind::kUnit && line.m_nNumbers == ZDeployLine::kUnitNumbers)
        return Refuse(n, "a unit line with 3 positions after the hypothetical sections have begun: the unit "
                         "sections come first");
    if (line.m_kind == Kind::kUnit)
        return Refuse(n, PositionCount(line, 1));
    // Only headers are left at this point: Feed refuses bad lines, and empty, unit and END-DEPLOY
    // lines have returned above.
    if (line.m_nTitle == kGe && m_state == State::kUsHypoRun)
        return Refuse(n, "an empty line must come between the AMERICAN HYPOTHETICAL and the GERMAN "
                         "HYPOTHETICAL sections");
    return Refuse(n, Quoted(text) + " stands out of order: AMERICAN SIDE 0, GERMAN SIDE 0, AMERICAN SIDE 1, "
                                    "GERMAN SIDE 1, AMERICAN HYPOTHETICAL, an empty line, then GERMAN HYPOTHETICAL");
}

/// A hypothetical unit line of section s without a header.
bool ZDeployParser::AddHypo(int n, const ZDeployLine& line, int s)
{
    std::vector<Unit>& units = m_result.m_sections[s].units;
    if (int(units.size()) == kSlotCount)
        return Refuse(n, "more than 30 units in " + ZRosterTexts::SectionLabel(s));
    units.push_back(UnitOf(n, line));
    return true;
}

bool ZDeployParser::Finish(int lastLine)
{
    if (lastLine == 0) {
        m_bRecognised = false;
        Refuse(1, "the file is empty");
        return false;
    }
    switch (m_state) {
    case State::kInUnitBlock:
    case State::kInHypo:
        return Refuse(lastLine, "the file ends inside the section begun at line "
                                    + std::to_string(OpenSection().headerLine) + ", before its END-DEPLOY");
    case State::kUnitTop:
    case State::kAfterUnitEnd:
    case State::kAfterHypoEnd:
    case State::kUsHypoRun:
        return Refuse(lastLine, "the file ends here, before the empty line that follows the AMERICAN "
                                "HYPOTHETICAL section");
    // The file may end in kGeHypoTop, kGeHypoRun or kDone: the GERMAN HYPOTHETICAL section can be
    // left out, and no empty line has to follow it.
    default:
        break;
    }

    std::vector<int> sides;
    std::vector<int> runSizes;
    for (const Block& block : m_blocks)
        sides.push_back(block.side);
    for (const std::vector<Unit>& run : m_runs)
        runSizes.push_back(int(run.size()));
    const ZUnitSectionPlan plan = ZUnitSectionPlan::Choose(sides, runSizes);
    if (!plan.m_bOk) {
        // m_nFailUnit counts from 0, so it is also the number of units that did find room: 30 is
        // reported as "unit 31", with sections that hold 30.
        const Unit& unit = m_runs[std::size_t(plan.m_nFailRun)][std::size_t(plan.m_nFailUnit)];
        if (plan.m_nFailUnit == 0)
            return Refuse(unit.line, "this unit line has no section header, and no section without a header can "
                                        "stand here (AMERICAN SIDE 0, GERMAN SIDE 0, AMERICAN SIDE 1 and GERMAN "
                                        "SIDE 1 stand in this order)");
        return Refuse(unit.line, "unit " + std::to_string(plan.m_nFailUnit + 1) +
                                        " without a section header here: the sections without a header that can "
                                        "stand here hold " + std::to_string(plan.m_nFailUnit));
    }
    for (std::size_t j = 0; j < m_blocks.size(); ++j)
        m_result.m_sections[plan.m_blockSections[j]] = std::move(m_blocks[j].section);
    for (std::size_t j = 0; j < m_runs.size(); ++j) {
        // A run fills its planned sections 30 units at a time: of 35 units, k from 0 to 29 goes to
        // the first section and 30 to 34 to the second.
        for (std::size_t k = 0; k < m_runs[j].size(); ++k)
            m_result.m_sections[plan.m_runSections[j][k / kSlotCount]].units.push_back(m_runs[j][k]);
        ZDeployNotes::AddWithoutHeader(m_result, m_runs[j], plan.m_candidates[j], plan.m_runSections[j]);
    }
    // This has to wait until the runs and blocks are in place, for it searches the sections of the
    // result, the hypothetical ones too.
    ZDeployNotes::AddUnknownTypes(m_result);
    m_result.m_status = ZDeployReadResult::Status::kAccepted;
    return true;
}
