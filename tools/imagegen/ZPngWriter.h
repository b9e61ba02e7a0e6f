#pragma once

class QImage;
class QString;

/// Writes PNGs whose rows are stored without PNG's filters, compressed at
/// zlib's highest level: for palette pictures that gives smaller files than
/// Qt's own writer. Used for the pictures decoded at every start-up.
namespace ZPngWriter {
/// Writes image (any opaque format) to path: as an 8-bit palette picture
/// when it has at most 256 colours (exactly those colours, so the pixels do
/// not change; it decodes to a quarter of the memory), else as 24-bit RGB.
/// Returns false when the file cannot be written.
bool SaveUnfiltered(const QImage& image, const QString& path);
} // namespace ZPngWriter
