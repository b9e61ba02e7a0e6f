// Draws the built-in pictures of the editor into a folder (res/images):
// the tile atlas, the flag, the form and dialog backgrounds, the logo and
// the icons. Same bytes on every run.
#include "ZBackdrops.h"
#include "ZPaletteImage.h"
#include "ZPngWriter.h"
#include "ZTileArt.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {
// unfiltered: for the two form backgrounds, decoded at every start-up;
// written without PNG's filters, as palette pictures compress best. Qt's
// own writer is asked for its smallest files (quality 0).
bool Save(const QImage& image, const QDir& dir, const char* name, bool unfiltered = false)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    const bool saved = unfiltered ? ZPngWriter::SaveUnfiltered(image, path) : image.save(path, "PNG", 0);
    if (!saved) {
        std::fprintf(stderr, "zovrane_imagegen: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: zovrane_imagegen OUTPUT_FOLDER\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = Save(ZPaletteImage::FromRgb(ZTileArt::Atlas()), dir, "SMALL.png");
    ok = Save(ZPaletteImage::FromRgb(ZBackdrops::Flag()), dir, "FLAG.png") && ok;
    ok = Save(ZBackdrops::Background(153, 476, 11), dir, "BACK.png", true) && ok;
    ok = Save(ZBackdrops::Background(230, 700, 23), dir, "BACK2.png", true) && ok;
    ok = Save(ZBackdrops::Background(350, 450, 37), dir, "DIALOG.png") && ok;
    ok = Save(ZBackdrops::VictoryDialog(), dir, "DIALOG2.png") && ok;
    ok = Save(ZBackdrops::Logo(), dir, "LOGO.png") && ok;
    for (const int size : {32, 64, 128, 256}) {
        const QByteArray name = "zovrane-" + QByteArray::number(size) + ".png";
        ok = Save(ZBackdrops::Icon(size), dir, name.constData()) && ok;
    }
    return ok ? 0 : 1;
}
