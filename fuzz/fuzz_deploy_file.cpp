// Any bytes as a deploy file: a file the reader accepts is written back
// out, and that file must read back to the same roster and write the same
// bytes again; every unit names a line of the file it came from.
#include "deploy/core/DeployReader.h"
#include "deploy/core/DeployWriter.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZStringLineSource.h"
#include "doc/ZovraneDoc.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

using namespace ZGeometry;

namespace {
ZDeployReadResult Read(std::string_view bytes)
{
    ZStringLineSource source(bytes);
    return ReadDeployFile(source);
}

bool SameRoster(const CZovraneDoc& a, const CZovraneDoc& b)
{
    for (int s = 0; s < kSectionCount; ++s) {
        const DeploySection& x = a.m_deploySections[s];
        const DeploySection& y = b.m_deploySections[s];
        if (!(x.title == y.title) || !(x.value == y.value) || x.yesNo != y.yesNo)
            return false;
        for (int i = 0; i < kSlotCount; ++i) {
            if (!(a.m_deploySlots[s][i].unitType == b.m_deploySlots[s][i].unitType))
                return false;
            for (int p = 0; p < kPositionCount; ++p) {
                const SlotPosition& u = a.m_slotPositions[s][i][p];
                const SlotPosition& v = b.m_slotPositions[s][i][p];
                if (!(u.rowText == v.rowText) || !(u.colText == v.colText) || u.cell != v.cell)
                    return false;
            }
        }
    }
    return true;
}

/// Lines named by the result lie in the file, and only units have them.
void CheckLines(const ZDeployReadResult& result, std::size_t size)
{
    for (int s = 0; s < kSectionCount; ++s) {
        if (result.m_sections[s].units.size() > std::size_t(kSlotCount))
            std::abort();
        for (int i = 0; i < kSlotCount; ++i) {
            const int line = result.LineOf(s, i);
            if (line < 0 || std::size_t(line) > size + 1 || (line == 0) != (i >= int(result.m_sections[s].units.size())))
                std::abort();
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static auto first = std::make_unique<CZovraneDoc>();
    static auto second = std::make_unique<CZovraneDoc>();
    const ZDeployReadResult read = Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read.Accepted()) {
        if (read.m_strMessage.empty() || ApplyDeployFile(*first, read))
            std::abort();
        return 0;
    }
    CheckLines(read, size);
    first->ApplyDeployDefaults();
    if (!ApplyDeployFile(*first, read))
        std::abort();
    ShowDeployMarkers(*first);
    const std::string written = WriteDeployFile(*first);

    const ZDeployReadResult again = Read(written);
    if (!again.Accepted())
        std::abort();
    second->ApplyDeployDefaults();
    if (!ApplyDeployFile(*second, again) || !SameRoster(*first, *second) || WriteDeployFile(*second) != written)
        std::abort();
    return 0;
}
