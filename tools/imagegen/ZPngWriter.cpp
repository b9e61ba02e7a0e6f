#include "ZPngWriter.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <png.h>

#include <cstdio>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {
// zlib's highest level: the pictures are decoded on the editor's start-up
// thread, beside the main thread, so the smaller binary (every page of
// which start-up maps) is worth the inflating.
constexpr int kCompressionLevel = 9;

constexpr std::size_t kPaletteSize = 256;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The picture's colours in the order they first appear and each pixel's
// index into them; empty when there are more than a palette holds.
struct ExactPalette {
    std::vector<png_color> colours;
    std::vector<png_byte> indices;
};

ExactPalette PaletteOf(const QImage& rgb)
{
    ExactPalette palette;
    std::unordered_map<QRgb, png_byte> index;
    palette.indices.reserve(static_cast<std::size_t>(rgb.width()) * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb pixel = rgb.pixel(x, y);
            auto found = index.find(pixel);
            if (found == index.end()) {
                if (palette.colours.size() == kPaletteSize)
                    return {};
                const auto next = static_cast<png_byte>(palette.colours.size());
                found = index.emplace(pixel, next).first;
                palette.colours.push_back({static_cast<png_byte>(qRed(pixel)), static_cast<png_byte>(qGreen(pixel)),
                                           static_cast<png_byte>(qBlue(pixel))});
            }
            palette.indices.push_back(found->second);
        }
    }
    return palette;
}
} // namespace

bool ZPngWriter::SaveUnfiltered(const QImage& image, const QString& path)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    // Made before libpng's error jump is set, which would skip destructors.
    const ExactPalette palette = PaletteOf(rgb);
    const bool indexed = !palette.colours.empty();
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(QFile::encodeName(path).constData(), "wb"));
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(rgb.width()), static_cast<png_uint_32>(rgb.height()), 8,
                 indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed)
        png_set_PLTE(png, info, palette.colours.data(), static_cast<int>(palette.colours.size()));
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, kCompressionLevel);
    png_write_info(png, info);
    for (int y = 0; y < rgb.height(); ++y)
        png_write_row(png, indexed ? &palette.indices[static_cast<std::size_t>(y) * static_cast<std::size_t>(rgb.width())]
                                   : rgb.constScanLine(y));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fflush(file.get()) == 0;
}
