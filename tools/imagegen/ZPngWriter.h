#pragma once

class QImage;
class QString;

/// Writes PNGs whose rows are stored without PNG's filters and without
/// compression: the editor decodes such a picture in about a fifth of the
/// time of Qt's own output (adaptive filters, full compression), with the
/// same pixels. Used for the pictures decoded at every start-up.
namespace ZPngWriter {
/// Writes image (any opaque format) to path: as an 8-bit palette picture
/// when it has at most 256 colours (exactly those colours, so the pixels do
/// not change; it decodes to a quarter of the memory), else as 24-bit RGB.
/// Returns false when the file cannot be written.
bool SaveUnfiltered(const QImage& image, const QString& path);
} // namespace ZPngWriter
