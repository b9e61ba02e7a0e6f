#pragma once

#include <string>
#include <string_view>

/// Text for a line of a tool's output: a path or a finding that holds a
/// control character must not break the line, nor make it look like
/// another. Control characters (U+0000 to U+001F, U+007F, U+0080 to U+009F)
/// and the line and paragraph separators U+2028, U+2029 are written as
/// escapes ("\n", "\t", "\r", "\x1b", "\u0085", "\u2028"), a backslash as
/// "\\", so the text can be read back; every other byte stays as it is (a
/// byte that is no UTF-8 too).
std::string Printable(std::string_view text);
