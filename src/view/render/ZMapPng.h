#pragma once

#include <QByteArray>
#include <QImage>

/// The map picture as PNG bytes, the way the renderer writes it: an 8-bit
/// palette PNG of exactly its colours when it has at most 256 of them (the
/// built-in tiles give about 200), else a true-colour PNG. Either decodes
/// to the same pixels. Empty when the picture cannot be encoded.
QByteArray EncodeMapPng(const QImage& map);

/// picture as it is (palette or not) as PNG bytes, compressed at zlib
/// level zlibLevel (0 to 9). Empty when it cannot be encoded.
QByteArray EncodePng(const QImage& picture, int zlibLevel);

/// The zlib levels EncodeMapPng uses, chosen by measurement on a full map
/// (bench/README.md, "The renderer"): past them the time grows much faster
/// than the file shrinks.
inline constexpr int kPalettePngLevel = 4;
inline constexpr int kTrueColourPngLevel = 4;
