#pragma once

#include "ZPrintedFinding.h"

#include <string>
#include <vector>

/// The findings as one JSON document (UTF-8, ending in a line feed):
///
///     { "findings": [ { "file": PATH, "line": N or null, "severity":
///       "error" or "warning", "text": TEXT, "cells": [ { "row": R,
///       "column": C }, ... ] }, ... ], "errors": E, "warnings": W }
///
/// in the order given. TEXT is the finding's Windows-1252 text in UTF-8.
/// PATH is the scenario or deploy path the finding's line lies in; a path
/// that is not valid UTF-8 is given with U+FFFD in place of each stray byte
/// or broken sequence, and the finding then also holds "file_hex": the
/// path's bytes as lower-case hex digits, so that a script can still open
/// the file.
std::string CheckJson(const std::vector<ZPrintedFinding>& printed, const std::string& scenarioPath,
    const std::string& deployPath);
