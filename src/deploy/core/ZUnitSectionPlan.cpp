/*
 * Tries each of the 16 subsets of the four unit sections as the set with headers and drops those
 * whose sides disagree with the file. For a remaining set, the sections around the headed ones
 * must have room for the unit lines that stand there without a header. Fitting sets add to the
 * candidates, and the lexicographically smallest becomes the plan. A set that does not fit can
 * only move the failure position, which has meaning while m_bOk is false.
 */
#include "ZUnitSectionPlan.h"

#include "doc/ZGeometry.h"

#include <algorithm>

namespace {
constexpr int kUnitSections = 4;

/// The sections without header between two headed ones (or the ends).
std::vector<std::vector<int>> Gaps(const std::vector<int>& headed)
{
    // Gap j holds the sections before headed[j], the last gap those after the final header: headed
    // {0, 2} gives {}, {1}, {3}.
    std::vector<std::vector<int>> gaps(headed.size() + 1);
    std::size_t j = 0;
    for (int s = 0; s < kUnitSections; ++s) {
        if (j < headed.size() && headed[j] == s)
            ++j;
        else
            gaps[j].push_back(s);
    }
    return gaps;
}

/// Sections with a header for mask, or nothing when their sides are not
/// those of the file's headers (sections 0 and 2 are US, 1 and 3 GERMAN).
bool Headed(unsigned mask, const std::vector<int>& blockSides, std::vector<int>& headed)
{
    headed.clear();
    for (int s = 0; s < kUnitSections; ++s)
        if (mask & (1u << s))
            headed.push_back(s);
    if (headed.size() != blockSides.size())
        return false;
    for (std::size_t j = 0; j < headed.size(); ++j)
        if (headed[j] % 2 != blockSides[j])
            return false;
    return true;
}
} // namespace

ZUnitSectionPlan ZUnitSectionPlan::Choose(const std::vector<int>& blockSides, const std::vector<int>& runSizes)
{
    ZUnitSectionPlan plan;
    plan.m_candidates.resize(runSizes.size());
    bool haveFailure = false;
    std::vector<int> headed;
    for (unsigned mask = 0; mask < (1u << kUnitSections); ++mask) {
        if (!Headed(mask, blockSides, headed))
            continue;
        const std::vector<std::vector<int>> gaps = Gaps(headed);
        // The first run that does not fit this roster, and where.
        int failRun = -1;
        int failUnit = 0;
        for (std::size_t j = 0; j < runSizes.size() && failRun < 0; ++j) {
            // An empty gap has room 0, so its run fails at unit 0; a gap of two sections takes 60
            // lines and fails at index 60.
            const int room = int(gaps[j].size()) * ZGeometry::kSlotCount;
            if (runSizes[j] > room) {
                failRun = int(j);
                failUnit = room;
            }
        }
        if (failRun >= 0) {
            // Report the roster that reads furthest into the file.
            const bool later = failRun > plan.m_nFailRun || (failRun == plan.m_nFailRun && failUnit > plan.m_nFailUnit);
            if (!haveFailure || later) {
                plan.m_nFailRun = failRun;
                plan.m_nFailUnit = failUnit;
                haveFailure = true;
            }
            continue;
        }
        for (std::size_t j = 0; j < runSizes.size(); ++j) {
            if (runSizes[j] == 0)
                continue;
            std::vector<int>& could = plan.m_candidates[j];
            could.insert(could.end(), gaps[j].begin(), gaps[j].end());
        }
        if (!plan.m_bOk || std::lexicographical_compare(headed.begin(), headed.end(), plan.m_blockSections.begin(),
                                                        plan.m_blockSections.end())) {
            plan.m_bOk = true;
            plan.m_blockSections = headed;
            plan.m_runSections.assign(runSizes.size(), {});
            for (std::size_t j = 0; j < runSizes.size(); ++j) {
                // Rounded up: 31 lines use two sections, 30 use one and 0 use none. The room check
                // above keeps used within the gap.
                const std::size_t used = std::size_t((runSizes[j] + ZGeometry::kSlotCount - 1) / ZGeometry::kSlotCount);
                plan.m_runSections[j].assign(gaps[j].begin(), gaps[j].begin() + std::ptrdiff_t(used));
            }
        }
    }
    // Rosters can offer the same section twice: one US header followed by 30 lines fits as section
    // 0 with {1, 2, 3} after it and as section 2 with {3}.
    for (std::vector<int>& could : plan.m_candidates) {
        std::sort(could.begin(), could.end());
        could.erase(std::unique(could.begin(), could.end()), could.end());
    }
    return plan;
}
