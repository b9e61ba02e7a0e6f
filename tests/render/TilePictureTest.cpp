// A tile picture of the user's own: which files are taken and why the
// others are not, and the map drawn from it (terrain cache, empty map).
#include "ExpectedMap.h"
#include "HostilePictures.h"
#include "MadeTilePicture.h"
#include "QtFileText.h"

#include "doc/ZovraneDoc.h"
#include "view/render/ZMapImages.h"
#include "view/render/ZMapPainter.h"
#include "view/render/ZTilePicture.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <memory>

namespace {
using Status = ZTilePicture::Status;

class TilePictureTest : public testing::Test {
protected:
    // The tiles in use are shared by the whole process, not held by the fixture. Without this a
    // test that sets its own picture, or stops at a failed ASSERT after doing so, would leave it
    // to the tests that follow.
    void TearDown() override { ZMapImages::UseBuiltInTiles(); }
    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    static std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

    QTemporaryDir m_dir;
};

TEST_F(TilePictureTest, ReadsAnyPictureFormatOfTheRightSizeAndRefusesTheRest)
{
    ASSERT_TRUE(SaveMadeTilePicture(Path("tiles.bmp"), "BMP"));
    ASSERT_TRUE(SaveMadeTilePicture(Path("tiles.png"), "PNG"));
    ASSERT_TRUE(SaveMadeTilePicture(Path("bmp-named.png"), "BMP")); // the bytes tell the format
    ASSERT_TRUE(SaveMadeTilePicture(Path("small.png"), "PNG", QSize(640, 480)));
    ASSERT_TRUE(SaveMadeTilePicture(Path("wide.bmp"), "BMP", QSize(801, 600)));
    ASSERT_TRUE(WriteWholeQFile(Path("text.png"), "BEGIN-DEPLOY US 50\r\nEND-DEPLOY\r\n"));
    ASSERT_TRUE(WriteWholeQFile(Path("empty.bmp"), {}));
    QFile png(Path("tiles.png"));
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    ASSERT_TRUE(WriteWholeQFile(Path("cut.png"), png.readAll().left(2000))); // a header, then nothing
    ASSERT_TRUE(WriteWholeQFile(Path("huge.bmp"), QByteArray(int(ZTilePicture::kMaxBytes) + 1, 'B')));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_EQ(::mkfifo(Bytes(Path("pipe")).c_str(), 0600), 0); // must not wait for a writer

    struct Case {
        const char* name;
        Status status;
        const char* reason; // a part of it
    };
    const Case cases[] = {
        {"tiles.bmp", Status::kRead, ""},
        {"tiles.png", Status::kRead, ""},
        {"bmp-named.png", Status::kRead, ""},
        {"small.png", Status::kWrongSize, "it is 640 x 480 pixels, not 800 x 600"},
        {"wide.bmp", Status::kWrongSize, "it is 801 x 600 pixels, not 800 x 600"},
        {"text.png", Status::kNotAPicture, "not a picture"},
        {"empty.bmp", Status::kNotAPicture, "not a picture"},
        {"cut.png", Status::kNotAPicture, "not a picture"},
        {"huge.bmp", Status::kNotAPicture, "too large"},
        {"missing.bmp", Status::kCannotOpen, "No such file or directory"},
        {"folder", Status::kCannotOpen, "Is a directory"},
        {"pipe", Status::kCannotOpen, "not a regular file"},
    };
    const QImage made = MadeTilePicture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ZTilePicture picture = ZTilePicture::Read(Bytes(Path(c.name)));
        EXPECT_EQ(picture.m_status, c.status);
        EXPECT_NE(picture.Reason().find(c.reason), std::string::npos) << picture.Reason();
        if (c.status == Status::kRead) {
            EXPECT_TRUE(picture.Reason().empty());
            QString where;
            EXPECT_TRUE(SamePixels(picture.m_image, made, &where)) << where.toStdString();
        } else {
            EXPECT_TRUE(picture.m_image.isNull());
        }
    }
}

QByteArray Encoded(const QImage& image, const char* format, bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// Pictures whose header says 800 x 600 but whose decoding would take
// seconds to minutes (each would, unchecked), and pictures close to the
// bounds that are read. Every refusal comes from the bytes' structure, long
// before the generous deadline, on any machine.
TEST_F(TilePictureTest, PicturesTooCostlyToDecodeAreRefusedAtOnce)
{
    using namespace HostilePictures;
    const QByteArray rows = QByteArray(600 * 801, '\0');
    QByteArray manyChunks = PngStart();
    for (int i = 0; i < 70000; ++i)
        manyChunks += PngChunk("zzZz", {});
    manyChunks += PngChunk("IDAT", Deflated(rows)) + PngChunk("IEND", {});
    const QByteArray someText = PngStart() + PngChunk("zTXt", QByteArray("Comment\0\0", 9) + Deflated(QByteArray(7'000'000, 'x')))
                                + PngChunk("IDAT", Deflated(rows)) + PngChunk("IEND", {});
    const QImage grey = [] {
        QImage image(800, 600, QImage::Format_Grayscale8);
        image.fill(128);
        return image;
    }();

    struct Case {
        const char* name;
        std::function<QByteArray()> bytes;
        Status status;
        const char* reason; // a part of it
    };
    const Case cases[] = {
        // About 7 s to decode before, 300,000 scans.
        {"scans.jpg", [] { return ManyScanJpeg(300'000); }, Status::kTooCostly, "more than 100 scans"},
        // Nearly 16 MB of the same: 35 s to 4 min.
        {"scans-16mb.jpg", [] { return ManyScanJpeg(1'370'000); }, Status::kTooCostly, "JPEG of over 4 MB"},
        {"bomb.png", [] { return DeflateBombPng(); }, Status::kTooCostly, "image data unpack to more"},
        {"text.png", [] { return TextChunkPng(1200, 9'000'000); }, Status::kTooCostly, "text and colour profile"},
        {"chunks.png", [&] { return manyChunks; }, Status::kTooCostly, "more than 65536 chunks"},
        {"big.bmp", [] { return Encoded(MadeTilePicture(), "BMP") + QByteArray(3 << 20, '\0'); }, Status::kTooCostly,
         "BMP of over 4 MB"},
        // Qt reads it, but it is no format a tile picture comes in.
        {"tiles.ppm", [] { return Encoded(MadeTilePicture(), "PPM"); }, Status::kNotAPicture,
         "PPM picture, not BMP, PNG or JPEG"},
        {"small.jpg", [&] { return Encoded(grey.scaled(640, 480), "JPEG"); }, Status::kWrongSize,
         "it is 640 x 480 pixels"},
        // Within the bounds.
        {"tiles.jpg", [&] { return Encoded(grey, "JPEG", true); }, Status::kRead, ""},
        {"some-scans.jpg", [] { return ManyScanJpeg(80); }, Status::kRead, ""},
        {"some-text.png", [&] { return someText; }, Status::kRead, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteWholeQFile(Path(c.name), c.bytes()));
        QElapsedTimer timer;
        timer.start();
        const ZTilePicture picture = ZTilePicture::Read(Bytes(Path(c.name)));
        EXPECT_LT(timer.elapsed(), 5000);
        EXPECT_EQ(picture.m_status, c.status);
        EXPECT_NE(picture.Reason().find(c.reason), std::string::npos) << picture.Reason();
        EXPECT_EQ(picture.m_image.size(), c.status == Status::kRead ? QSize(800, 600) : QSize(0, 0));
    }
}

TEST_F(TilePictureTest, MapIsDrawnFromTheUsersPictureAndBackFromTheBuiltInOne)
{
    auto doc = std::make_unique<CZovraneDoc>();
    // 37 and 1200 share no factor, so the first 1200 cells take each tile from 0 to 1199 once, and
    // the 3375 cells show each at least twice. Cell 33, for example, gets 1221 % 1200 = 21. Cell
    // 100 loses its tile 100 below, but cell 1300 still shows it.
    for (int i = 0; i < 3375; ++i)
        doc->m_mapCells[i].tile = (i * 37) % 1200;
    doc->m_mapCells[100].tile = 5000; // no atlas entry: drawn as tile 1170
    const QImage made = MadeTilePicture();

    // Each step changes only the picture: the cached terrain must follow.
    struct Step {
        const char* what;
        bool user;
    };
    // Each picture comes up twice, so the later steps also catch a cache that goes wrong only on
    // returning to a picture already drawn.
    for (const Step& step : {Step{"built-in", false}, Step{"the user's", true}, Step{"built-in again", false},
                             Step{"the user's again", true}}) {
        SCOPED_TRACE(step.what);
        if (step.user)
            ASSERT_TRUE(ZMapImages::UseTiles(made));
        else
            ZMapImages::UseBuiltInTiles();
        EXPECT_EQ(ZMapImages::UsesBuiltInTiles(), !step.user);
        QString where;
        // A null QImage tells ExpectedTerrain to build the map from the built-in tiles.
        EXPECT_TRUE(SamePixels(ZMapPainter::Render(*doc), ExpectedTerrain(TilesOf(*doc), step.user ? made : QImage()),
                               &where))
            << where.toStdString();
    }
}

TEST_F(TilePictureTest, EmptyMapShowsTile1170OfThePictureInUse)
{
    // A new document shows tile 1170 everywhere: black in the built-in
    // picture and in the game's, whatever the picture holds otherwise.
    const auto doc = std::make_unique<CZovraneDoc>();
    // TearDown does not run between the two rounds: the second UseTiles has to replace the first
    // picture by itself.
    for (const bool black : {false, true}) {
        SCOPED_TRACE(black ? "black tile 1170" : "coloured tile 1170");
        const QImage made = MadeTilePicture(QSize(800, 600), black);
        ASSERT_TRUE(ZMapImages::UseTiles(made));
        const QImage image = ZMapPainter::Render(*doc);
        // The alpha bits are forced on because qRgb gives an opaque colour. This pixel is held
        // against the colour of tile 1170 itself; the comparison below then covers the whole
        // image.
        EXPECT_EQ(image.pixel(30, 30) | 0xFF000000, black ? qRgb(0, 0, 0) : MadeTileColour(1170));
        QString where;
        EXPECT_TRUE(SamePixels(image, ExpectedTerrain(TilesOf(*doc), made), &where)) << where.toStdString();
    }
}

} // namespace
