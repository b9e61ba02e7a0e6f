#include "ZTilePictureCheck.h"

#include "doc/ZGeometry.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

namespace {
using Verdict = ZTilePictureCheck::Verdict;

std::uint32_t BigEndian32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

unsigned Byte(std::string_view bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

ZTilePictureCheck Sized(const char* format, std::int64_t width, std::int64_t height)
{
    ZTilePictureCheck check;
    check.m_format = format;
    // Sizes no picture has are shown clamped; they are refused all the same.
    check.m_width = int(std::clamp<std::int64_t>(width, 0, INT_MAX));
    check.m_height = int(std::clamp<std::int64_t>(height, 0, INT_MAX));
    check.m_verdict = width == ZGeometry::kAtlasWidth && height == ZGeometry::kAtlasHeight ? Verdict::kFits
                                                                                         : Verdict::kWrongSize;
    return check;
}

ZTilePictureCheck TooCostly(ZTilePictureCheck check, std::string reason)
{
    check.m_verdict = Verdict::kTooCostly;
    check.m_strReason = std::move(reason);
    return check;
}

// A BMP or JPEG of 800 x 600 needs far fewer bytes than the limit, and
// its decoder's work grows with them.
ZTilePictureCheck WithinBytes(ZTilePictureCheck check, std::string_view bytes, const char* name)
{
    if (check.m_verdict != Verdict::kFits || bytes.size() <= ZTilePictureCheck::kMaxBmpOrJpegBytes)
        return check;
    return TooCostly(check, std::string("it is a ") + name + " of over 4 MB, far more than an 800 x 600 picture needs");
}

// ---- BMP: the size is in the header; Qt's own decoder is linear in the file.

ZTilePictureCheck CheckBmp(std::string_view bytes)
{
    if (bytes.size() < 26)
        return {};
    const std::uint32_t header = LittleEndian(bytes, 14, 4);
    if (header == 12)
        return WithinBytes(Sized("bmp", LittleEndian(bytes, 18, 2), LittleEndian(bytes, 20, 2)), bytes, "BMP");
    if (header < 40)
        return {};
    const auto width = std::int32_t(LittleEndian(bytes, 18, 4));
    const auto height = std::int32_t(LittleEndian(bytes, 22, 4)); // below 0: rows top down
    return WithinBytes(Sized("bmp", width, height < 0 ? -std::int64_t(height) : height), bytes, "BMP");
}

// ---- PNG: the image data and the compressed text may inflate to thousands
// of times their length; both are inflated here, within bounds, first.

// Inflates zlib streams fed to it in parts, counting what comes out of all
// of them together and stopping once that passes a budget.
class ZInflateCount {
public:
    explicit ZInflateCount(std::size_t budget) : m_budget(budget) { m_ok = inflateInit(&m_stream) == Z_OK; }
    ~ZInflateCount() { inflateEnd(&m_stream); }
    ZInflateCount(const ZInflateCount&) = delete;
    ZInflateCount& operator=(const ZInflateCount&) = delete;

    /// Feeds the next part of the stream. Stops for good once the stream
    /// has ended or is damaged, where the decoder stops inflating too, or
    /// once the output has passed the budget.
    void Feed(std::string_view part)
    {
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(part.data()));
        m_stream.avail_in = uInt(part.size());
        while (m_ok && m_stream.avail_in > 0) {
            m_stream.next_out = m_scratch.data();
            m_stream.avail_out = uInt(m_scratch.size());
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            m_nOut += m_scratch.size() - m_stream.avail_out;
            m_bOver = m_nOut > m_budget;
            m_ok = result == Z_OK && !m_bOver;
        }
    }
    /// Starts on the next stream, within what is left of the budget.
    void Restart() { m_ok = !m_bOver && inflateReset(&m_stream) == Z_OK; }
    bool Over() const { return m_bOver; }

private:
    z_stream m_stream{};
    std::vector<Bytef> m_scratch = std::vector<Bytef>(64 * 1024);
    std::size_t m_budget;
    std::size_t m_nOut = 0;
    bool m_ok = false;
    bool m_bOver = false;
};

// The bytes of the filtered rows of a PNG, interlaced (Adam7) or not.
std::size_t PngRawSize(std::uint32_t width, std::uint32_t height, unsigned bitsPerPixel, bool interlaced)
{
    auto rows = [bitsPerPixel](std::uint64_t w, std::uint64_t h) {
        return w == 0 ? 0 : h * (1 + (w * bitsPerPixel + 7) / 8);
    };
    if (!interlaced)
        return std::size_t(rows(width, height));
    struct Pass {
        unsigned x, y, dx, dy;
    };
    constexpr Pass passes[] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                               {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::uint64_t total = 0;
    for (const Pass& p : passes) {
        const std::uint64_t w = width > p.x ? (width - p.x + p.dx - 1) / p.dx : 0;
        const std::uint64_t h = height > p.y ? (height - p.y + p.dy - 1) / p.dy : 0;
        total += rows(w, h);
    }
    return std::size_t(total);
}

// Bits per pixel of a valid colour type and depth, else 0.
unsigned PngBitsPerPixel(unsigned colourType, unsigned depth)
{
    const bool anyDepth = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    switch (colourType) {
    case 0: return anyDepth ? depth : 0;
    case 3: return anyDepth && depth != 16 ? depth : 0;
    case 2: return depth == 8 || depth == 16 ? 3 * depth : 0;
    case 4: return depth == 8 || depth == 16 ? 2 * depth : 0;
    case 6: return depth == 8 || depth == 16 ? 4 * depth : 0;
    default: return 0;
    }
}

// Where the zlib stream of a compressed text or colour profile starts in
// its chunk's data, or npos when the chunk holds none.
std::size_t CompressedPart(std::string_view type, std::string_view data)
{
    const std::size_t keyEnd = data.find('\0');
    if (keyEnd == std::string_view::npos)
        return std::string_view::npos;
    if (type == "zTXt" || type == "iCCP")
        return keyEnd + 2; // the NUL, the method
    if (type == "iTXt" && keyEnd + 2 < data.size() && data[keyEnd + 1] == 1) {
        // The NUL, flag and method, then the language and translated key.
        const std::size_t language = data.find('\0', keyEnd + 3);
        const std::size_t key = language == std::string_view::npos ? language : data.find('\0', language + 1);
        return key == std::string_view::npos ? key : key + 1;
    }
    return std::string_view::npos;
}

ZTilePictureCheck CheckPng(std::string_view bytes)
{
    // The signature, then IHDR: length 13, type, 13 bytes, CRC.
    if (bytes.size() < 8 + 25 || bytes.substr(12, 4) != "IHDR" || BigEndian32(bytes, 8) != 13)
        return {};
    const std::uint32_t width = BigEndian32(bytes, 16);
    const std::uint32_t height = BigEndian32(bytes, 20);
    const unsigned bitsPerPixel = PngBitsPerPixel(Byte(bytes, 25), Byte(bytes, 24));
    const unsigned interlace = Byte(bytes, 28);
    if (bitsPerPixel == 0 || interlace > 1)
        return {};
    ZTilePictureCheck check = Sized("png", width, height);
    if (check.m_verdict != Verdict::kFits)
        return check;

    ZInflateCount image(PngRawSize(width, height, bitsPerPixel, interlace == 1)
                        + ZTilePictureCheck::kPngDataSlack);
    ZInflateCount extras(ZTilePictureCheck::kMaxPngExtras);
    // Chunk by chunk up to IEND. A file cut short is damaged, and the
    // decoder would first allocate whatever length a chunk claims.
    int chunks = 0;
    for (std::size_t at = 8;;) {
        if (bytes.size() - at < 12)
            return {};
        if (++chunks > ZTilePictureCheck::kMaxPngChunks)
            return TooCostly(check, "it is a PNG of more than 65536 chunks, far more than a picture needs");
        const std::size_t length = BigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - 12)
            return {};
        if (type == "IEND")
            return check;
        const std::string_view data = bytes.substr(at + 8, length);
        at += 12 + length;
        if (type == "IDAT") {
            image.Feed(data);
            if (image.Over())
                return TooCostly(check, "its image data unpack to more than an 800 x 600 picture holds");
            continue;
        }
        const std::size_t start = CompressedPart(type, data);
        if (start >= data.size())
            continue;
        extras.Restart();
        extras.Feed(data.substr(start));
        if (extras.Over())
            return TooCostly(check, "its text and colour profile unpack to over 8 MB besides the picture");
    }
}

// ---- JPEG: a progressive picture may hold any number of scans, and each
// costs the decoder a pass over the whole picture.

bool IsFrameMarker(unsigned marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

ZTilePictureCheck CheckJpeg(std::string_view bytes)
{
    // The segments before the first scan, each with its length, up to the
    // frame header; stray bytes between them are skipped as the decoder
    // skips them.
    std::size_t at = 2;
    std::size_t frame = std::string_view::npos;
    while (frame == std::string_view::npos) {
        at = bytes.find('\xFF', at);
        while (at < bytes.size() && Byte(bytes, at) == 0xFF)
            ++at;
        if (at >= bytes.size() || bytes.size() - at < 3)
            return {};
        const unsigned marker = Byte(bytes, at++);
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue; // a stuffed byte or a marker without a length
        if (marker == 0xD8 || marker == 0xD9 || marker == 0xDA)
            return {}; // a picture without a frame
        const std::size_t length = std::size_t(Byte(bytes, at)) << 8 | Byte(bytes, at + 1);
        if (length < 2 || length > bytes.size() - at)
            return {};
        if (IsFrameMarker(marker)) {
            if (length < 8)
                return {};
            frame = at;
        }
        at += length;
    }
    const ZTilePictureCheck check = WithinBytes(
        Sized("jpeg", std::size_t(Byte(bytes, frame + 5)) << 8 | Byte(bytes, frame + 6),
              std::size_t(Byte(bytes, frame + 3)) << 8 | Byte(bytes, frame + 4)),
        bytes, "JPEG");
    if (check.m_verdict != Verdict::kFits)
        return check;
    // Every scan the decoder reads starts with the bytes FF DA, and entropy
    // coded data never holds them: counting them all bounds the scans.
    int scans = 0;
    for (std::size_t i = bytes.find("\xFF\xDA", frame); i != std::string_view::npos;
         i = bytes.find("\xFF\xDA", i + 2))
        if (++scans > ZTilePictureCheck::kMaxJpegScans)
            return TooCostly(check, "it is a JPEG of more than 100 scans, far more than a picture needs");
    return check;
}
} // namespace

ZTilePictureCheck ZTilePictureCheck::Of(std::string_view bytes)
{
    if (bytes.substr(0, 8) == std::string_view("\x89PNG\r\n\x1A\n", 8))
        return CheckPng(bytes);
    if (bytes.substr(0, 3) == "\xFF\xD8\xFF")
        return CheckJpeg(bytes);
    if (bytes.substr(0, 2) == "BM")
        return CheckBmp(bytes);
    return {};
}
