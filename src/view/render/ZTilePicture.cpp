/*
 * Reads a picture file into memory, decodes it from there and accepts it only at the atlas size.
 * Read checks the cheap things first: the file's outcome, its length, the format, then the size in
 * the header. The first check that fails ends it through Refused, which leaves m_image null and
 * gives the status and reason. Only the last lines set kRead.
 */
#include "ZTilePicture.h"

#include "doc/ZFileBytes.h"
#include "doc/ZGeometry.h"
#include "doc/ZReadProblem.h"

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

    // The format is told by the bytes, whatever the file's name.
    const QByteArray bytes = QByteArray::fromRawData(file.bytes.data(), qsizetype(file.bytes.size()));
    // The QByteArray made by fromRawData points into file.bytes without copying, so file must
    // outlive the decoding below.
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return Refused(Status::kReadError, "read error");
    QImageReader reader(&buffer);
    if (!reader.canRead())
        return Refused(Status::kNotAPicture, kNotAPicture);
    const QSize wanted(ZGeometry::kAtlasWidth, ZGeometry::kAtlasHeight);
    // Some formats cannot tell their size before decoding and give an invalid one here; those are
    // let through and measured after the read.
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
