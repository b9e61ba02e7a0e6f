#pragma once

class CZovraneDoc;
class ZLineSource;
class ZScenarioFormOps;

/// Reads the first 26 lines of a scenario file from source into
/// m_scenarioLines (bound 60; a missing line reads as empty) and applies
/// them: the form's reset, name, number, map name (with the mismatch
/// message), zone lines with their form updates, victory lines, flags,
/// counts, zone rectangles, and a final repaint request.
void ReadScenarioFile(CZovraneDoc& doc, ZLineSource& source, ZScenarioFormOps& form);
