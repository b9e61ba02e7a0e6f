#pragma once

#include "scenario/core/ZScenarioReadResult.h"

#include <cstddef>
#include <string>
#include <string_view>

class CZovraneDoc;
class ZLineSource;

/// The most bytes ReadScenarioFile looks at: 26 reads of bound 60. A bounded
/// read looks at no more bytes than its buffer holds, so a file cut after
/// this many bytes reads as the whole file.
inline constexpr std::size_t kScenarioFileBytes = 26 * 60;

/// Reads the first 26 lines of a scenario file from source (bound 60; a
/// missing line reads as empty) into a result; no document is touched.
ZScenarioReadResult ReadScenarioFile(ZLineSource& source);

/// Open once a file is chosen. A file that is plainly of another kind
/// (ZFileKind) comes back kRefused, saying what it looks like. Otherwise
/// reads the file once into memory and then as ReadScenarioFile; a file
/// that does not open or does not read comes back with that outcome.
ZScenarioReadResult LoadScenarioFile(const std::string& path);

/// Puts a result that was read into doc, onto a map cleared of flag marks
/// and zone rectangles: the record's reset (empty name and number, 15 flags
/// left), the name, the number, the map name (shown only when it is the map
/// loaded), the zone lines with the zones they switch on or off, victory
/// lines, flags, counts and zone rectangles. Returns the message for the
/// user (UTF-8) when the scenario names another map than the one loaded,
/// else empty. A result that was not read changes nothing.
std::string ApplyScenarioFile(CZovraneDoc& doc, const ZScenarioReadResult& result);

/// Whether a scenario file's zone line is unset: it begins with "-1"
/// followed by a tab, a line feed or its end. Every other line is set, an
/// empty one too.
bool IsUnsetZoneLine(std::string_view line);
