// Writes the seeds of fuzz_tile_picture into the folder given: small
// 800 x 600 pictures in each format a tile picture comes in, and a JPEG and
// a PNG of the kinds the structure check looks into.
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>

#include <cstdio>

namespace {
bool Save(const QString& path, const QImage& image, const char* format, bool progressive = false)
{
    QImageWriter writer(path, format);
    writer.setProgressiveScanWrite(progressive);
    if (qstrcmp(format, "png") == 0)
        writer.setText(QStringLiteral("Comment"), QString(2000, QLatin1Char('x'))); // compressed text
    return writer.write(image);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: seed_tile_pictures FOLDER\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    QImage mono(800, 600, QImage::Format_Mono);
    mono.fill(0);
    QImage grey(800, 600, QImage::Format_Grayscale8);
    grey.fill(90);
    QImage palette = grey.convertToFormat(QImage::Format_Indexed8);
    const bool ok = Save(folder.filePath(QStringLiteral("mono.bmp")), mono, "bmp")
                    && Save(folder.filePath(QStringLiteral("palette.png")), palette, "png")
                    && Save(folder.filePath(QStringLiteral("grey.jpg")), grey, "jpeg")
                    && Save(folder.filePath(QStringLiteral("progressive.jpg")), grey, "jpeg", true)
                    && Save(folder.filePath(QStringLiteral("small.png")), grey.scaled(64, 48), "png");
    return ok ? 0 : 1;
}
