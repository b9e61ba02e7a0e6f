// Any bytes as a recovery record: a record the reader takes is written
// again, and those bytes must read back to the same document and paths and
// write the same bytes once more.
#include "doc/ZovraneDoc.h"
#include "recovery/core/ZRecoveryRecord.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto read = ZRecoveryFormat::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read)
        return 0;
    const std::string written = ZRecoveryFormat::Write(*read->doc, read->paths, read->writtenAt);
    const auto again = ZRecoveryFormat::Read(written);
    if (!again || !(*again->doc == *read->doc) || !(again->paths == read->paths) || again->writtenAt != read->writtenAt
        || ZRecoveryFormat::Write(*again->doc, again->paths, again->writtenAt) != written)
        std::abort();
    return 0;
}
