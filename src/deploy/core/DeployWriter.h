#pragma once

class CZovraneDoc;
class ZLineSink;

/// Writes the deploy file of the whole roster: sections 0..3 as unit
/// sections, 4 and 5 as hypothetical sections. Returns false when the sink
/// reported a failed write.
bool WriteDeployFile(const CZovraneDoc& doc, ZLineSink& sink);
