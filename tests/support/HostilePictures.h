#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>

#include <zlib.h>

#include <cstdint>

/// Pictures made to cost a decoder far more than their size suggests, each
/// an 800 x 600 picture by its header and all under the 16 MB a tile picture
/// may have. Made at run time: none is kept as a file.
namespace HostilePictures {

inline void AppendBigEndian(QByteArray& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += char((value >> shift) & 0xFF);
}

/// One PNG chunk: length, type, data and the CRC over type and data.
inline QByteArray PngChunk(const char* type, const QByteArray& data)
{
    QByteArray chunk;
    AppendBigEndian(chunk, std::uint32_t(data.size()));
    const QByteArray body = QByteArray(type, 4) + data;
    chunk += body;
    AppendBigEndian(chunk, std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))));
    return chunk;
}

/// The PNG signature and an IHDR chunk: 8-bit grey, not interlaced.
inline QByteArray PngStart(int width = 800, int height = 600)
{
    QByteArray header;
    AppendBigEndian(header, std::uint32_t(width));
    AppendBigEndian(header, std::uint32_t(height));
    header += QByteArray::fromHex("0800000000");
    return QByteArray::fromHex("89504e470d0a1a0a") + PngChunk("IHDR", header);
}

inline QByteArray Deflated(const QByteArray& raw)
{
    uLongf size = compressBound(uLong(raw.size()));
    QByteArray out(qsizetype(size), '\0');
    compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
              uLong(raw.size()), 9);
    out.resize(qsizetype(size));
    return out;
}

/// A zlib stream of zero bytes, about compressedBytes long, that inflates to
/// about a thousand times as much. Deflating that much would take minutes:
/// the blocks for one 4 MiB run of zeros, flushed to a byte boundary, are the
/// same for every run after the first, so they are deflated once and repeated.
inline QByteArray ZeroBomb(qint64 compressedBytes)
{
    constexpr uInt kRun = 4u << 20;
    const QByteArray zeros(kRun, '\0');
    z_stream stream{};
    deflateInit(&stream, 9);
    auto flushRun = [&] {
        QByteArray out(qsizetype(deflateBound(&stream, kRun)), '\0');
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.constData()));
        stream.avail_in = kRun;
        stream.next_out = reinterpret_cast<Bytef*>(out.data());
        stream.avail_out = uInt(out.size());
        deflate(&stream, Z_SYNC_FLUSH);
        out.resize(out.size() - qsizetype(stream.avail_out));
        return out;
    };
    QByteArray bomb = flushRun();
    const QByteArray run = flushRun();
    deflateEnd(&stream);
    std::uint64_t runs = 2;
    while (bomb.size() + run.size() + 6 <= compressedBytes) {
        bomb += run;
        ++runs;
    }
    // A last, empty fixed block and the Adler-32 of all those zeros.
    bomb += QByteArray::fromHex("0300");
    const std::uint64_t total = runs * kRun;
    AppendBigEndian(bomb, std::uint32_t(((total % 65521) << 16) | 1));
    return bomb;
}

/// An 800 x 600 black PNG whose image data goes on, past the picture's
/// 480,600 bytes, to inflate to about 16 GB of zeros; in IDAT chunks of
/// 64 KiB, as encoders write them.
inline QByteArray DeflateBombPng()
{
    const QByteArray bomb = ZeroBomb(15'500'000);
    QByteArray png = PngStart();
    for (qsizetype at = 0; at < bomb.size(); at += 65536)
        png += PngChunk("IDAT", bomb.mid(at, 65536));
    return png + PngChunk("IEND", {});
}

/// A small black 800 x 600 PNG with, before its image data, as many
/// compressed zTXt chunks as chunks, each inflating to textBytes bytes.
inline QByteArray TextChunkPng(int chunks, int textBytes)
{
    const QByteArray text = PngChunk("zTXt", QByteArray("Comment\0\0", 9) + Deflated(QByteArray(textBytes, 'x')));
    QByteArray png = PngStart();
    png.reserve(png.size() + qsizetype(chunks) * text.size() + 2000);
    for (int i = 0; i < chunks; ++i)
        png += text;
    QByteArray rows;
    for (int y = 0; y < 600; ++y)
        rows += QByteArray(801, '\0'); // filter byte and 800 black pixels
    return png + PngChunk("IDAT", Deflated(rows)) + PngChunk("IEND", {});
}

/// An 800 x 600 grey progressive JPEG with, after its own scans, as many
/// more as scans, each costing the decoder a pass over all 7,500 blocks in
/// 12 bytes: an AC scan whose one code is a run of 8,192 empty bands.
inline QByteArray ManyScanJpeg(int scans)
{
    QImage image(800, 600, QImage::Format_Grayscale8);
    image.fill(128);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.write(image);
    jpeg.chop(2); // the end-of-image marker
    // AC table 0: the one code "0" for an end-of-band run of 2^13.
    jpeg += QByteArray::fromHex("ffc40014100100000000000000000000000000000000d0");
    const QByteArray scan = QByteArray::fromHex("ffda000801010001" "3f00" "0003");
    jpeg.reserve(jpeg.size() + qsizetype(scans) * scan.size() + 2);
    for (int i = 0; i < scans; ++i)
        jpeg += scan;
    return jpeg + QByteArray::fromHex("ffd9");
}
} // namespace HostilePictures
