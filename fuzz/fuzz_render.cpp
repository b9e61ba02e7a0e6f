// Any bytes as a map file and a scenario file, read into a fresh document as
// the command-line renderer reads them, then drawn by the map painter. The
// input is the map, a NUL byte, the scenario, another NUL byte and marker
// bytes: each switches on a unit, highlight or hypothetical dot. Without a
// NUL the input is a map alone.
#include "doc/ZStringLineSource.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/core/ScenarioReader.h"
#include "view/render/ZMapPainter.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

using namespace ZGeometry;

namespace {
// Cuts the next part off input: up to the first NUL, or the rest.
std::string_view NextPart(std::string_view& input, bool& found)
{
    const std::size_t end = input.find('\0');
    found = end != std::string_view::npos;
    const std::string_view part = input.substr(0, end);
    input.remove_prefix(found ? end + 1 : input.size());
    return part;
}

void ShowMarkers(CZovraneDoc& doc, std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int cell = (static_cast<unsigned char>(bytes[i]) + 256 * int(i & 1)) % kGridCellCount;
        switch (i % 3) {
        case 0:
            doc.m_unitMarkers[cell].shown = 1;
            break;
        case 1:
            doc.m_unitMarkers[cell].highlighted = 1;
            break;
        default:
            doc.m_hypoMarkers[cell].shown = 1;
            break;
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view input(reinterpret_cast<const char*>(data), size);
    bool hasScenario = false;
    bool hasMarkers = false;
    const std::string_view map = NextPart(input, hasScenario);
    const std::string_view scenario = NextPart(input, hasMarkers);

    auto doc = std::make_unique<CZovraneDoc>();
    doc->OnNewDocument();
    doc->ApplyDeployDefaults();
    doc->ApplyScenarioDefaults();
    doc->OnNewDocument();
    ZStringLineSource mapSource(map);
    ApplyMapTiles(*doc, ReadMapFile(mapSource));
    if (hasScenario) {
        ZStringLineSource scenarioSource(scenario);
        ApplyScenarioFile(*doc, ReadScenarioFile(scenarioSource));
    }
    if (hasMarkers)
        ShowMarkers(*doc, input);

    const QImage image = ZMapPainter::Render(*doc);
    if (image.size() != QSize(kMapWidth, kMapHeight) || image.format() != QImage::Format_RGB32)
        std::abort();
    return 0;
}
