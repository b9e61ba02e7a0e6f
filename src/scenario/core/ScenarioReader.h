#pragma once

#include <string_view>

class CZovraneDoc;
class ZLineSource;
class ZScenarioFormOps;

/// Reads the first 26 lines of a scenario file from source into
/// m_scenarioLines (bound 60; a missing line reads as empty) and applies
/// them: the form's reset, name, number, map name (with the mismatch
/// message), zone lines with their form updates, victory lines, flags,
/// counts, zone rectangles, and a final repaint request.
void ReadScenarioFile(CZovraneDoc& doc, ZLineSource& source, ZScenarioFormOps& form);

/// Whether a scenario file's zone line is unset: it begins with "-1"
/// followed by a tab, a line feed or its end. Every other line is set, an
/// empty one too.
bool IsUnsetZoneLine(std::string_view line);
