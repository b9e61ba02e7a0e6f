// Writes the example map file, Map01, from the built-in tile families.
// Same bytes on every run:  zovrane_mapgen <repo>/examples/Map01
#include "ZExampleMap.h"

#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: zovrane_mapgen OUTPUT_FILE\n");
        return 2;
    }
    const ZExampleMap map;
    for (const std::string& problem : map.Problems())
        std::fprintf(stderr, "zovrane_mapgen: %s\n", problem.c_str());
    if (!map.Problems().empty())
        return 1;
    const std::string text = map.FileText();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(text.data(), std::streamsize(text.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "zovrane_mapgen: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
