#include "ZReadRefusal.h"

#include <algorithm>

std::string ZReadRefusal::Reason() const
{
    return "it " + kind.LooksLike(wanted) + " (" + kind.m_strReason + ")";
}

std::string ZReadRefusal::Message(const std::string& fileName) const
{
    std::string why = kind.m_strReason;
    if (!why.empty() && why[0] >= 'a' && why[0] <= 'z')
        why[0] = char(why[0] - 'a' + 'A');
    return fileName + " " + kind.LooksLike(wanted) + ".\n" + why + ".";
}

ZFileBytes ReadFileOfKind(const std::string& path, std::size_t maxBytes, ZFileKind::Kind wanted,
                          ZReadRefusal* refusal)
{
    ZFileBytes file = ReadFileBytes(path, std::max(maxBytes, ZFileKind::kBytesLooked));
    if (file.outcome != ZReadOutcome::kRead)
        return file;
    const ZFileKind kind = ZFileKind::Recognise(file.bytes);
    if (!kind.IsOtherThan(wanted))
        return file;
    if (refusal)
        *refusal = {kind, wanted};
    return {ZReadOutcome::kRefused, {}, false};
}
