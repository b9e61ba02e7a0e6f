/*
 * Reads a file, refuses it when its bytes show another kind than the one wanted, and words that
 * refusal for the tools or the editor. In both wordings a nonzero nameChar takes precedence over
 * the kind.
 */
#include "ZReadRefusal.h"

#include "ZWindows1252.h"

#include <algorithm>

namespace {
/// The character c and its code point: "\"ā\" (U+0101)".
std::string Named(char32_t c)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string code;
    // Takes hex digits from the low end and pads to four: 0x101 gives "0101", while 0x1F600 keeps
    // all five.
    for (char32_t rest = c; rest != 0 || code.size() < 4; rest >>= 4)
        code.insert(code.begin(), kHex[rest & 0xF]);
    return "\"" + ZWindows1252::CharToUtf8(c) + "\" (U+" + code + ")";
}
} // namespace

std::string ZReadRefusal::Reason() const
{
    if (nameChar != 0)
        return "its name holds the character " + Named(nameChar) +
               ", which the game's files cannot hold: rename the map file";
    return "it " + kind.LooksLike(wanted) + " (" + kind.m_strReason + ")";
}

std::string ZReadRefusal::Message(const std::string& fileName) const
{
    if (nameChar != 0)
        return fileName + " is not loaded: its name holds the character " + Named(nameChar) +
               ", which the game's files cannot hold.\nPlease rename the map file.";
    std::string why = kind.m_strReason;
    if (!why.empty() && why[0] >= 'a' && why[0] <= 'z')
        why[0] = char(why[0] - 'a' + 'A');
    return fileName + " " + kind.LooksLike(wanted) + ".\n" + why + ".";
}

ZFileBytes ReadFileOfKind(const std::string& path, std::size_t maxBytes, ZFileKind::Kind wanted,
                          ZReadRefusal* refusal)
{
    // A small maxBytes is raised to what the recogniser needs, so the result can hold more than
    // maxBytes.
    ZFileBytes file = ReadFileBytes(path, std::max(maxBytes, ZFileKind::kBytesLooked));
    if (file.outcome != ZReadOutcome::kRead)
        return file;
    const ZFileKind kind = ZFileKind::Recognise(file.bytes);
    if (!kind.IsOtherThan(wanted))
        return file;
    // Assigning the whole struct also sets nameChar back to 0, so a reused refusal reports the
    // kind.
    if (refusal)
        *refusal = {kind, wanted};
    return {ZReadOutcome::kRefused, {}, false};
}
