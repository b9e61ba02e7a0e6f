#pragma once

#include <string>
#include <string_view>

/// Appends line to bytes as a file written in text mode holds it: the line
/// and its end, each line feed (the end's and any inside line) as CR LF.
void AppendTextLine(std::string& bytes, std::string_view line);
