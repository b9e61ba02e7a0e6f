#pragma once

#include <QImage>

#include <cstddef>
#include <string>
#include <string_view>

/// A tile picture of the user's own (the game's own atlas, say), read from a
/// BMP, PNG or JPEG file: 800 x 600 pixels of 1200 tiles numbered down the
/// columns as in the built-in atlas.
class ZTilePicture {
public:
    enum class Status {
        kRead,        ///< m_image is the picture
        kCannotOpen,  ///< missing, a folder, not a regular file, no permission
        kReadError,   ///< the file opened but reading it failed
        kNotAPicture, ///< not BMP, PNG or JPEG, damaged, or far too large
        kWrongSize,   ///< a picture, but not 800 x 600
        kTooCostly,   ///< decoding it would take far more work than its size needs
    };

    /// Reads the file at path (the bytes the file system knows it by). The
    /// file is read whole before it is decoded, never waiting on a pipe, and
    /// decoded only when its structure shows an 800 x 600 picture that is
    /// cheap to decode: the time and memory it takes are bounded whatever
    /// the file holds.
    static ZTilePicture Read(const std::string& path);
    /// Decodes the bytes of a whole picture file, as Read does once it has
    /// read them (never kCannotOpen).
    static ZTilePicture Decode(std::string_view bytes);

    bool Ok() const { return m_status == Status::kRead; }
    /// Why the picture cannot be used, one phrase without the path
    /// ("it is 640 x 480 pixels, not 800 x 600"); empty when Ok.
    std::string Reason() const { return m_strReason; }

    Status m_status = Status::kCannotOpen;
    QImage m_image;
    std::string m_strReason;

    /// More bytes than any 800 x 600 picture needs, even uncompressed.
    static constexpr std::size_t kMaxBytes = std::size_t(16) << 20;
};
