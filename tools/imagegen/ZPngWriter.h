#pragma once

class QImage;
class QString;

/// Writes 24-bit RGB PNGs whose rows are stored without PNG's filters and
/// without compression: the editor decodes such a picture in about a fifth
/// of the time of Qt's own output (adaptive filters, full compression), with
/// the same pixels. Used for the pictures decoded at every start-up.
namespace ZPngWriter {
/// Writes image (any opaque format; converted to RGB888) to path. Returns
/// false when the file cannot be written.
bool SaveUnfiltered(const QImage& image, const QString& path);
} // namespace ZPngWriter
