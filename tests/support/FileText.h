#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

/// The bytes of the file at path, all of them; empty when it cannot be read.
inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Joins lines, each followed by CR LF, as a file written in text mode.
inline std::string CrLfFile(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}
