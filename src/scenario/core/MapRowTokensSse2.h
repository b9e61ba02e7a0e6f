#pragma once

#include "scenario/core/MapRowOutput.h"
#include "scenario/core/MapRowTokens.h"

#if defined(__SSE2__)
/// The fast path of ReadMapRowTokens for the usual row line, one of only
/// digits and delimiters up to its NUL, with no number longer than four
/// digits: puts all 75 tiles to out and returns true. Returns false, with
/// nothing put, for any other line. line points at a row line's whole
/// buffer of kMapLineBytes bytes.
bool ReadPlainMapRowSse2(const char* line, MapRowOutput& out);
#else
inline bool ReadPlainMapRowSse2(const char*, MapRowOutput&) { return false; }
#endif
