#include "ZTilePicture.h"

#include "doc/ZFileBytes.h"
#include "doc/ZGeometry.h"
#include "doc/ZReadProblem.h"
#include "view/render/ZTilePictureCheck.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QSize>

namespace {
ZTilePicture Refused(ZTilePicture::Status status, std::string reason)
{
    ZTilePicture picture;
    picture.m_status = status;
    picture.m_strReason = std::move(reason);
    return picture;
}

ZTilePicture WrongSize(QSize size)
{
    return Refused(ZTilePicture::Status::kWrongSize,
                   "it is " + std::to_string(size.width()) + " x " + std::to_string(size.height())
                       + " pixels, not 800 x 600");
}

const char kNotAPicture[] = "it is not a picture Zovrane can read";

// Names a picture format the decoders could read but a tile picture does
// not come in (GIF, say); Qt tells it from the first bytes alone. A damaged
// BMP, PNG or JPEG is no picture at all.
ZTilePicture NotATilePicture(QBuffer& buffer, const char* checked)
{
    const QByteArray format = *checked ? QByteArray(checked) : QImageReader(&buffer).format();
    if (format.isEmpty() || format == "bmp" || format == "png" || format == "jpeg")
        return Refused(ZTilePicture::Status::kNotAPicture, kNotAPicture);
    return Refused(ZTilePicture::Status::kNotAPicture,
                   "it is a " + format.toUpper().toStdString() + " picture, not BMP, PNG or JPEG");
}

// What the decoder may allocate, in MB: an 800 x 600 picture of 64 bits a
// pixel needs under 4.
constexpr int kAllocationLimitMb = 16;
} // namespace

ZTilePicture ZTilePicture::Read(const std::string& path)
{
    const ZFileBytes file = ReadFileBytes(path, kMaxBytes);
    if (file.outcome == ZReadOutcome::kCannotOpen)
        return Refused(Status::kCannotOpen, UnopenableReason(path));
    if (file.outcome == ZReadOutcome::kReadError)
        return Refused(Status::kReadError, "read error");
    if (!file.whole)
        return Refused(Status::kNotAPicture, "it is too large to be an 800 x 600 picture");
    return Decode(file.bytes);
}

ZTilePicture ZTilePicture::Decode(std::string_view bytes)
{
    QBuffer buffer;
    buffer.setData(QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
    if (!buffer.open(QIODevice::ReadOnly))
        return Refused(Status::kReadError, "read error");
    // The format is told by the bytes, whatever the file's name, and no
    // decoder sees them before their structure shows they are cheap to decode.
    const ZTilePictureCheck check = ZTilePictureCheck::Of(bytes);
    switch (check.m_verdict) {
    case ZTilePictureCheck::Verdict::kNotAPicture:
        return NotATilePicture(buffer, check.m_format);
    case ZTilePictureCheck::Verdict::kWrongSize:
        return WrongSize(QSize(check.m_width, check.m_height));
    case ZTilePictureCheck::Verdict::kTooCostly:
        return Refused(Status::kTooCostly, check.m_strReason);
    case ZTilePictureCheck::Verdict::kFits:
        break;
    }

    QImageReader reader(&buffer, check.m_format);
    reader.setAutoDetectImageFormat(false); // only the decoder the check chose
    reader.setAllocationLimit(kAllocationLimitMb);
    const QSize wanted(ZGeometry::kAtlasWidth, ZGeometry::kAtlasHeight);
    if (reader.size().isValid() && reader.size() != wanted)
        return WrongSize(reader.size());
    QImage image = reader.read();
    if (image.isNull())
        return Refused(Status::kNotAPicture, kNotAPicture);
    if (image.size() != wanted)
        return WrongSize(image.size());
    ZTilePicture picture;
    picture.m_status = Status::kRead;
    picture.m_image = std::move(image);
    return picture;
}
