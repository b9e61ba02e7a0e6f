#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// What the bytes of a would-be tile picture hold, told from their
/// structure alone, before any decoder sees them: the format, the size its
/// header gives and whether decoding it could cost far more than any
/// 800 x 600 picture needs. A decoder's work grows with things a file's
/// length does not bound (a JPEG's scans, a PNG's inflated data and text),
/// so only pictures that pass are decoded.
class ZTilePictureCheck {
public:
    enum class Verdict {
        kFits,        ///< BMP, PNG or JPEG, 800 x 600, cheap to decode
        kNotAPicture, ///< none of those formats, or damaged before its size
        kWrongSize,   ///< its header gives m_width x m_height, not 800 x 600
        kTooCostly,   ///< m_strReason tells what would cost the decoder too much
    };

    /// Looks at bytes, a whole file, in time linear in their length, and
    /// inflates no more of a PNG than the bounds below allow.
    static ZTilePictureCheck Of(std::string_view bytes);

    Verdict m_verdict = Verdict::kNotAPicture;
    /// "bmp", "png" or "jpeg" (Qt's name of the decoder) once the format is
    /// known, else empty.
    const char* m_format = "";
    int m_width = 0;
    int m_height = 0;
    std::string m_strReason;

    /// Scans enough for any progressive JPEG an encoder writes (a few to a
    /// few dozen); each one more costs the decoder a pass over the picture.
    static constexpr int kMaxJpegScans = 100;
    /// More than any 800 x 600 BMP or JPEG needs, even at full quality.
    static constexpr std::size_t kMaxBmpOrJpegBytes = std::size_t(4) << 20;
    /// More than any encoder splits a PNG into; each costs the decoder a
    /// little whatever its length.
    static constexpr int kMaxPngChunks = 65536;
    /// Room beyond the raw rows an 800 x 600 PNG's image data may inflate to.
    static constexpr std::size_t kPngDataSlack = std::size_t(64) << 10;
    /// What a PNG's compressed text and colour profile may inflate to, all
    /// of them together.
    static constexpr std::size_t kMaxPngExtras = std::size_t(8) << 20;
};
