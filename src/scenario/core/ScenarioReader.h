#pragma once

#include "doc/ZReadOutcome.h"

#include <cstddef>
#include <string>
#include <string_view>

class CZovraneDoc;
class ZLineSource;
class ZScenarioFormOps;
struct ZReadRefusal;

/// The most bytes ReadScenarioFile looks at: 26 reads of bound 60. A bounded
/// read looks at no more bytes than its buffer holds, so a file cut after
/// this many bytes reads as the whole file.
inline constexpr std::size_t kScenarioFileBytes = 26 * 60;

/// Reads the first 26 lines of a scenario file from source into
/// m_scenarioLines (bound 60; a missing line reads as empty) and applies
/// them onto a map cleared of flag marks and zone rectangles: the form's
/// reset, name, number, map name (with the mismatch
/// message), zone lines with their form updates, victory lines, flags,
/// counts, zone rectangles, and a final repaint request.
void ReadScenarioFile(CZovraneDoc& doc, ZLineSource& source, ZScenarioFormOps& form);

/// Whether a scenario file's zone line is unset: it begins with "-1"
/// followed by a tab, a line feed or its end. Every other line is set, an
/// empty one too.
bool IsUnsetZoneLine(std::string_view line);

/// Open once a file is chosen. A file that is plainly of another kind
/// (ZFileKind) is refused before anything changes: kRefused, and refusal
/// (when given) says what it looks like. Otherwise sets m_strScenarioPath, reads the file once
/// into memory and sets m_nScenarioInResult to whether that worked; only
/// then are the lines applied with ReadScenarioFile. A file that does not
/// open or does not read leaves the record and the form as they were.
ZReadOutcome LoadScenarioFile(CZovraneDoc& doc, const std::string& path, ZScenarioFormOps& form,
                              ZReadRefusal* refusal = nullptr);
