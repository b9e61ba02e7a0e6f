#pragma once

#include "ZReadOutcome.h"

#include <cstddef>
#include <string>

/// The first bytes of a file, read in one go before any of them is used, so
/// that a read error is known before a document changes.
struct ZFileBytes {
    ZReadOutcome outcome = ZReadOutcome::kCannotOpen;
    /// Up to the bound's number of bytes; empty unless the read succeeded.
    std::string bytes;
    /// True when the file ended within the bound: bytes is all of it.
    bool whole = false;
};

/// Reads the first maxBytes bytes of the regular file at path (all of it
/// when it is shorter). A directory, a named pipe, a device or a socket is
/// not opened, and opening never waits for a writer. A read error (other
/// than an interrupted call) gives kReadError and no bytes.
ZFileBytes ReadFileBytes(const std::string& path, std::size_t maxBytes);
