// Any bytes through the recogniser of a file's kind: it must end, give a
// reason, look no further than its first bytes, and call a file binary
// exactly when those bytes hold a NUL or one control byte in 16.
#include "doc/ZFileKind.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {
[[clang::no_sanitize("coverage"), gnu::noinline]] bool PlainlyBinary(std::string_view bytes)
{
    std::size_t controls = 0;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == 0)
            return true;
        if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r' && byte != '\f') || byte == 0x7F)
            ++controls;
    }
    return controls > 0 && controls * 16 >= bytes.size();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ZFileKind found = ZFileKind::Recognise(bytes);
    if (found.m_strReason.empty())
        std::abort();
    const std::string_view looked = bytes.substr(0, ZFileKind::kBytesLooked);
    if ((found.m_kind == ZFileKind::Kind::kBinary) != PlainlyBinary(looked))
        std::abort();
    // What lies past the bytes looked at changes nothing.
    const ZFileKind longer = ZFileKind::Recognise(std::string(looked) + std::string(64, '\0'));
    if (size >= ZFileKind::kBytesLooked && (longer.m_kind != found.m_kind || longer.m_strReason != found.m_strReason))
        std::abort();
    for (const ZFileKind::Kind wanted : {ZFileKind::Kind::kMap, ZFileKind::Kind::kScenario, ZFileKind::Kind::kDeploy})
        if (found.IsOtherThan(wanted) && found.LooksLike(wanted).empty())
            std::abort();
    return 0;
}
