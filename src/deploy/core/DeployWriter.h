#pragma once

#include <string>

class CZovraneDoc;

/// The bytes of the deploy file of the whole roster, CR LF line ends:
/// sections 0..3 as unit sections, 4 and 5 as hypothetical sections.
std::string WriteDeployFile(const CZovraneDoc& doc);
