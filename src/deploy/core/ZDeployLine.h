#pragma once

#include "ZDeployReadResult.h"
#include "doc/ZFixedText.h"

#include <string>
#include <string_view>

/// One line of a deploy file taken apart on its own, before the reader
/// knows which section it stands in.
class ZDeployLine {
public:
    enum class Kind {
        kEmpty,  ///< nothing but blanks
        kEnd,    ///< "END-DEPLOY"
        kHeader, ///< a known section title, with its value for a unit section
        kUnit,   ///< a 16-character unit type and position numbers
        kBad,    ///< none of these: m_strError says why
    };

    /// Takes text apart (the line without its line feed). Trailing blanks,
    /// tabs and CRs are ignored, so "BEGIN-DEPLOY US" reads as an empty value.
    static ZDeployLine Parse(std::string_view text);

    /// The numbers of one position each: 1 in a hypothetical section, 3 in a unit section.
    static constexpr int kHypoNumbers = 2;
    static constexpr int kUnitNumbers = 6;

    Kind m_kind = Kind::kBad;
    /// kHeader: the section whose title it is, 0 (US), 1 (GERMAN), 4 or 5;
    /// a unit title also names section 2 or 3, which the reader decides.
    int m_nTitle = 0;
    ZFixedText<3> m_szValue; ///< kHeader of a unit section: up to 2 digits
    /// kUnit: how many numbers follow the type.
    int m_nNumbers = 0;
    /// kUnit: the first 16 characters as the unit type, and the positions,
    /// column and row each checked, when m_nNumbers is kHypoNumbers or
    /// kUnitNumbers. Its file line is left for the reader to set.
    ZDeployReadResult::Unit m_unit;
    std::string m_strError; ///< kBad: what is wrong, for "Line N: ..."
    /// kBad: the line still looks like one of a deploy file (a header or
    /// unit line with a fault), so the file is a deploy file, if a bad one.
    bool m_bDeployLike = true;
};
