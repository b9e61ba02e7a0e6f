#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

/// The bytes of the file at path, all of them; empty when it cannot be read.
inline std::string ReadWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

/// Writes bytes as the whole file at path, created or emptied first; false
/// when that fails.
inline bool WriteWholeFile(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out.flush());
}

/// Joins lines, each followed by CR LF, as a file written in text mode.
inline std::string CrLfFile(const std::vector<std::string>& lines)
{
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    return bytes;
}

/// The lines of bytes, each without its CR LF, the inverse of CrLfFile; text
/// after the last CR LF is no line.
inline std::vector<std::string> CrLfLines(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    return lines;
}
