// Any bytes as a tile picture file: the structure check, then the decoding
// of what it lets through. A crash, a sanitizer report or an input that
// takes long (libFuzzer's -timeout) is a finding: whatever passes the check
// must be cheap to decode.
#include "view/render/ZTilePicture.h"
#include "view/render/ZTilePictureCheck.h"

#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

// The decoders' warnings about damaged input would be most of the run's time.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const ZTilePictureCheck check = ZTilePictureCheck::Of(bytes);
    using Verdict = ZTilePictureCheck::Verdict;
    const bool fits = check.m_width == 800 && check.m_height == 600;
    if ((check.m_verdict == Verdict::kFits) != (fits && *check.m_format && check.m_strReason.empty()))
        std::abort();
    if (check.m_verdict == Verdict::kWrongSize && (fits || !*check.m_format))
        std::abort();
    if (check.m_verdict == Verdict::kTooCostly && check.m_strReason.empty())
        std::abort();

    const ZTilePicture picture = ZTilePicture::Decode(bytes);
    if (picture.Ok() != (check.m_verdict == Verdict::kFits && picture.m_image.size() == QSize(800, 600)))
        std::abort();
    return 0;
}
