#pragma once

/// What reading a file gave: read whole, not opened (missing, not a regular
/// file, no permission), a read error part way, or read but refused before
/// anything changed because it is plainly a file of another kind (see
/// ZReadRefusal).
enum class ZReadOutcome { kRead, kCannotOpen, kReadError, kRefused };
