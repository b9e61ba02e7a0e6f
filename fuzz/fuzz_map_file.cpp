// Any bytes as a map file: read them, then look up every map cell's tile in
// the atlas the way the drawing does.
#include "doc/StringLineSource.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto doc = std::make_unique<CZovraneDoc>();
    StringLineSource source(std::string_view(reinterpret_cast<const char*>(data), size));
    doc->OnNewDocument();
    ReadMapFile(*doc, source);
    long sum = 0;
    for (const MapCell& cell : doc->m_mapCells) {
        if (const TileAtlasEntry* entry = doc->AtlasEntry(cell.tile)) {
            if (entry->srcX < 0 || entry->srcX > 780 || entry->srcY < 0 || entry->srcY > 580)
                std::abort();
            sum += entry->srcX + entry->srcY;
        }
    }
    for (const auto& line : doc->m_mapLines)
        if (line.Length() >= line.Capacity())
            std::abort();
    return sum < 0;
}
