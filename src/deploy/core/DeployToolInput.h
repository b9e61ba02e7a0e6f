#pragma once

#include "deploy/core/ZDeployReadResult.h"

#include <cstdio>
#include <string>

class CZovraneDoc;

/// For the command-line tools: reads the deploy file at path into result
/// (LoadDeployFile) and, when the reader accepts it, into doc's roster
/// (ApplyDeployFile). Empty on success, else one line, "cannot read deploy
/// file 'PATH': REASON": the system's reason for a file that cannot be read,
/// or the reader's message naming the refused line. The reader's notes on
/// an accepted file go to notes, one a line: "PATH: note: TEXT".
std::string LoadDeployForTool(CZovraneDoc& doc, const std::string& path, ZDeployReadResult& result,
                              std::FILE* notes);
