#pragma once

#include "doc/SlotPosition.h"
#include "doc/ZFixedText.h"
#include "doc/ZGeometry.h"
#include "doc/ZReadOutcome.h"
#include "doc/ZReadRefusal.h"

#include <string>
#include <vector>

/// What ReadDeployFile made of a deploy file: the whole roster it holds,
/// with the file line of every header and unit and the notes for the user;
/// or why the file was refused. It is plain data: nothing reaches a
/// document before ApplyDeployFile.
class ZDeployReadResult {
public:
    enum class Status {
        kAccepted,   ///< the roster below is the file's
        kRefused,    ///< not a deploy file, or a bad line: see m_strMessage
        kUnreadable, ///< the file did not open, or reading it failed part way
        kOtherKind,  ///< plainly a file of another kind: see m_refusal
    };

    /// One unit line: the slot it fills is its place in its section.
    struct Unit {
        ZFixedText<17> unitType; ///< the 16 characters as read
        /// Unit sections use all three; hypothetical sections position 0,
        /// the other two stay "-2", "-2", 0.
        SlotPosition positions[ZGeometry::kPositionCount] = {UnplacedPosition(), UnplacedPosition(), UnplacedPosition()};
        int line = 0; ///< file line, counting from 1
    };

    struct Section {
        ZFixedText<3> value;     ///< the header's value (unit sections with a header)
        int headerLine = 0;      ///< file line of the header; 0 without one
        std::vector<Unit> units; ///< slots 0, 1, ... in file order, at most 30

        /// The file holds the section's header: the section is YES.
        bool Yes() const { return headerLine > 0; }
    };

    bool Accepted() const { return m_status == Status::kAccepted; }

    /// File line of the unit in slot of section, or 0 for a free slot.
    int LineOf(int section, int slot) const
    {
        const std::vector<Unit>& units = m_sections[section].units;
        return slot >= 0 && slot < int(units.size()) ? units[std::size_t(slot)].line : 0;
    }

    Status m_status = Status::kRefused;
    /// For kUnreadable, whether the file did not open or a read failed.
    ZReadOutcome m_readOutcome = ZReadOutcome::kRead;
    /// For kOtherKind, what the file looks like.
    ZReadRefusal m_refusal;
    /// Why the file was refused, naming the line; empty when accepted.
    std::string m_strMessage;
    /// For the user even when accepted: unknown unit types kept as read,
    /// units without a header that could belong to more than one section.
    std::vector<std::string> m_notes;
    Section m_sections[ZGeometry::kSectionCount];
};
