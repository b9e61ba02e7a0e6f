#pragma once

#include "ZReadOutcome.h"

#include <string>

struct ZReadRefusal;

/// For the command-line tools: empty when outcome is kRead, else
/// "cannot read WHAT 'PATH': REASON", the reason as the system gives it
/// for the path (no such file, a directory, not a regular file, no
/// permission) or "read error", or for kRefused the refusal's reason.
std::string ReadProblem(ZReadOutcome outcome, const std::string& what, const std::string& path,
                        const ZReadRefusal* refusal = nullptr);

/// For the command-line tools: "cannot read WHAT 'PATH': REASON", the path
/// and the reason with their control characters escaped (Printable).
std::string CannotRead(const std::string& what, const std::string& path, const std::string& reason);

/// Why the file at path cannot be opened for reading, as the system says it
/// (no such file, a directory, not a regular file, no permission).
std::string UnopenableReason(const std::string& path);
