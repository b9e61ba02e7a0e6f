// Any bytes as a scenario file, read and applied to a document left in some earlier
// state (chosen by the first bytes), then written back out. The bytes cut
// where Open stops reading must give the same lines.
#include "doc/ZStringLineSource.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/ScenarioReader.h"
#include "scenario/core/ScenarioWriter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace {
// Open reads only the first kScenarioFileBytes bytes of a file: the lines
// read from them alone must be the same.
[[clang::no_sanitize("coverage"), gnu::noinline]] void CheckCutRead(const CZovraneDoc& doc,
                                                                    std::string_view bytes)
{
    ZStringLineSource source(bytes.substr(0, std::min(bytes.size(), kScenarioFileBytes)));
    const ZScenarioReadResult cut = ReadScenarioFile(source);
    for (int i = 0; i < 26; ++i)
        if (!(doc.m_scenarioLines[i] == cut.m_lines[i].View()))
            std::abort();
}

// Puts the document in one of many earlier states: flags counted, modes
// armed, names and zones from an earlier read.
void ApplyState(CZovraneDoc& doc, std::uint8_t a, std::uint8_t b)
{
    doc.ApplyDeployDefaults();
    doc.ApplyScenarioDefaults();
    const int placed = a % 16;
    doc.SetFlagCounts(15 - placed, placed);
    doc.m_nFlagMode = static_cast<ZEditMode::Flag>((a >> 4) % 3);
    for (int z = 0; z < 8; ++z) {
        doc.m_zoneMode[z] = static_cast<ZEditMode::Zone>((b >> (z % 4)) & 3);
        if (b & 0x80)
            doc.m_zoneRect[z] = ZRect{z * 60, 0, z * 60 + 60, 900};
    }
    if (b & 0x40)
        doc.m_szMapLoaded = "Map101";
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto doc = std::make_unique<CZovraneDoc>();
    ApplyState(*doc, size > 0 ? data[0] : 0, size > 1 ? data[1] : 0);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ZStringLineSource source(bytes);
    ApplyScenarioFile(*doc, ReadScenarioFile(source));
    CheckCutRead(*doc, bytes);

    // US 1 and GE 1 stay on whatever the file says.
    if (!doc->m_zoneOn[0] || !doc->m_zoneOn[4])
        std::abort();
    if (doc->m_nFlagsLeft + doc->m_nFlagsPlaced != 15 || doc->m_nFlagsLeft < 0 || doc->m_nFlagsPlaced < 0)
        std::abort();
    const std::string written =
        WriteScenarioFile(*doc, doc->m_strScenarioName, doc->m_szScenarioNumber.View(), doc->m_szScenarioMap.View());
    // Whatever the fields hold, the file keeps its 29 lines.
    if (std::count(written.begin(), written.end(), '\n') != 29)
        std::abort();
    return 0;
}
