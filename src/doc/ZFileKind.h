#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// What kind of file a file's first bytes plainly are: a map, a scenario or
/// a deploy file, or no text at all. The readers refuse only a file that is
/// plainly another kind than theirs; a file with no clear mark, or with the
/// marks of two kinds, is Unknown and read as the game would read it.
class ZFileKind {
public:
    enum class Kind { kMap, kScenario, kDeploy, kBinary, kUnknown };

    /// The bytes Recognise looks at: the first ones of a file.
    static constexpr std::size_t kBytesLooked = 4096;

    /// Recognises the kind of a file from its first bytes (at most
    /// kBytesLooked of them are looked at). Binary: a NUL byte, or one byte
    /// in 16 a control character other than tab, line feed, CR and form
    /// feed. Otherwise by the marks of the three kinds, of which exactly one
    /// must be present: a scenario's first line begins with "29" and a tab,
    /// or its lines 27 to 29 are "15", "10" and "1800"; a deploy file's
    /// first line that is not empty begins with "BEGIN-DEPLOY", is
    /// "END-DEPLOY" or is a unit line (a unit type, then 2 or 6 numbers); a
    /// map has a line from line 4 on that is a row of 20 or more numbers.
    static ZFileKind Recognise(std::string_view bytes);

    /// True when a reader of wanted refuses this file: it is plainly of
    /// another kind (Binary included).
    bool IsOtherThan(Kind wanted) const { return m_kind != Kind::kUnknown && m_kind != wanted; }

    /// "map", "scenario", "deploy" or "binary" ("unknown" for kUnknown).
    static const char* Name(Kind kind);

    /// "looks like a deploy file, not a scenario file", for a file this
    /// kind that a reader of wanted refuses.
    std::string LooksLike(Kind wanted) const;

    Kind m_kind = Kind::kUnknown;
    /// Why, in a few words without the file's own text: "line 1 begins with
    /// \"BEGIN-DEPLOY\"", "byte 7 is a NUL".
    std::string m_strReason;
};
