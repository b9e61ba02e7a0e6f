#pragma once

#include <vector>

/// Which of the unit sections 0..3 a deploy file's unit part fills. The
/// file names only the side of a header ("BEGIN-DEPLOY US" is section 0 or
/// 2), and the unit lines of a NO section stand without any header, so more
/// than one roster can give the same file. The plan follows one rule:
///
/// - the headers take the earliest sections of their sides that leave a
///   section without header wherever unit lines without header stand
///   (room for 30 units each);
/// - the unit lines without header at one place fill the first section
///   without header there, 30 units, then the next.
///
/// The editor's own files (US and GERMAN side 0 with headers) read back as
/// they were written; the lines without header that could have belonged
/// elsewhere are named in m_candidates, for a note to the user.
class ZUnitSectionPlan {
public:
    /// blockSides: side of each header in file order (0 US, 1 GERMAN); at
    /// most two of each, in the order US GERMAN US GERMAN. runSizes: the
    /// number of unit lines without header before the first header,
    /// between two headed sections, and after the last one
    /// (blockSides.size() + 1 entries).
    static ZUnitSectionPlan Choose(const std::vector<int>& blockSides, const std::vector<int>& runSizes);

    bool m_bOk = false;
    /// Section of each headed block.
    std::vector<int> m_blockSections;
    /// Per run: its sections in order; the run fills them 30 units each.
    std::vector<std::vector<int>> m_runSections;
    /// Per run: every section it could belong to under some fitting roster.
    std::vector<std::vector<int>> m_candidates;
    /// When no roster fits: the run, and the index in it of the first unit
    /// line that found no room (0 when there was no section at all).
    int m_nFailRun = 0;
    int m_nFailUnit = 0;
};
