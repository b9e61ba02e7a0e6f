#pragma once

/// What reading a file gave: read whole, not opened (missing, not a regular
/// file, no permission), or a read error part way.
enum class ZReadOutcome { kRead, kCannotOpen, kReadError };
