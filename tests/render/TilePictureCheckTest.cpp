// The structure check on the edges of what it lets through: the largest
// image data an 800 x 600 PNG may hold, interlaced or not, BMP rows stored
// top down, and damaged PNGs whose decoder would first allocate what a
// chunk claims.
#include "HostilePictures.h"

#include "view/render/ZTilePicture.h"
#include "view/render/ZTilePictureCheck.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {
using namespace HostilePictures;
using Verdict = ZTilePictureCheck::Verdict;

QByteArray Ihdr(int depth, int colourType, int interlace)
{
    QByteArray data;
    AppendBigEndian(data, 800);
    AppendBigEndian(data, 600);
    data += char(depth);
    data += char(colourType);
    data += QByteArray(2, '\0');
    data += char(interlace);
    return QByteArray::fromHex("89504e470d0a1a0a") + PngChunk("IHDR", data);
}

// The bytes of an 800 x 600 picture's filtered rows under Adam7, counted
// pixel by pixel from the pattern of the seven passes.
int InterlacedRawBytes(int bytesPerPixel)
{
    const char* pattern[8] = {"16462646", "77777777", "56565656", "77777777",
                              "36463646", "77777777", "56565656", "77777777"};
    int total = 0;
    std::set<std::pair<int, int>> rows; // pass, row
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const int pass = pattern[y % 8][x % 8] - '0';
            total += bytesPerPixel;
            if (rows.insert({pass, y}).second)
                ++total; // the row's filter byte
        }
    return total;
}

QByteArray Png(const QByteArray& ihdr, int rawBytes)
{
    return ihdr + PngChunk("IDAT", Deflated(QByteArray(rawBytes, '\0'))) + PngChunk("IEND", {});
}

TEST(TilePictureCheck, BoundsLetThroughTheLargestPicturesAndRefuseDamageBeforeDecoding)
{
    const int rgba16 = 600 * (1 + 800 * 8);
    const int interlacedGrey = InterlacedRawBytes(1);
    QByteArray topDown;
    {
        QImage image(800, 600, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QBuffer buffer(&topDown);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "BMP");
        const QByteArray height = QByteArray::fromHex("a8fdffff"); // -600
        topDown.replace(22, 4, height);
    }
    const QByteArray whole = Png(Ihdr(8, 0, 0), 600 * 801);
    // A chunk claiming 1.7 GB, cut short by the end of the file.
    QByteArray claimsTooMuch = whole.left(33);
    AppendBigEndian(claimsTooMuch, 0x69000020);
    claimsTooMuch += "zTXtComment";

    struct Case {
        const char* what;
        QByteArray bytes;
        Verdict verdict;
        bool decodes;
    };
    const Case cases[] = {
        {"16-bit RGBA", Png(Ihdr(16, 6, 0), rgba16), Verdict::kFits, true},
        {"16-bit RGBA, data to spare", Png(Ihdr(16, 6, 0), rgba16 + (1 << 20)), Verdict::kTooCostly, false},
        {"interlaced grey", Png(Ihdr(8, 0, 1), interlacedGrey), Verdict::kFits, true},
        {"interlaced grey, data to spare", Png(Ihdr(8, 0, 1), interlacedGrey + (1 << 20)), Verdict::kTooCostly,
         false},
        {"bmp rows top down", topDown, Verdict::kFits, true},
        {"png without IEND", whole.chopped(12), Verdict::kNotAPicture, false},
        {"png chunk past the end", claimsTooMuch, Verdict::kNotAPicture, false},
        {"jpeg cut in its header", ManyScanJpeg(0).left(100), Verdict::kNotAPicture, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string_view bytes(c.bytes.constData(), std::size_t(c.bytes.size()));
        EXPECT_EQ(ZTilePictureCheck::Of(bytes).m_verdict, c.verdict);
        EXPECT_EQ(ZTilePicture::Decode(bytes).Ok(), c.decodes);
    }
}
} // namespace
