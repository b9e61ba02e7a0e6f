#pragma once

#include <string>
#include <vector>

/// The 29 lines, without their line ends, of the scenario file the editor
/// writes right after start-up; name and map are those of lines 1 and 3.
inline std::vector<std::string> DefaultLines(const std::string& name = "Empty Name", const std::string& map = "Map???")
{
    std::vector<std::string> lines = {"29\t" + name, "999", map, "8\t0\t12\t14\t1", "-1", "-1", "-1",
                                      "0\t0\t4\t14\t1", "-1", "-1", "-1"};
    for (int v = 0; v < 15; ++v)
        lines.push_back("None\t\t\t0\t0\t0");
    lines.insert(lines.end(), {"15", "10", "1800"});
    return lines;
}
