#pragma once

#include "check/core/ZCheckInput.h"

class CZovraneDoc;

/// The check's input for a scenario file just read into doc with
/// ReadScenarioFile (from m_scenarioLines and the record): a zone is on
/// when it is US 1 or GE 1 or its zone line is set, as the reader checks
/// the boxes; the name is empty when line 1 holds nothing after "29" (it
/// reads back as "29"); the scenario's map is the one line 3 names. When
/// bMapLoaded, the loaded map is m_szMapLoaded, else none is compared.
ZCheckInput CheckInputFromScenarioFile(const CZovraneDoc& doc, bool bMapLoaded);
