#pragma once

#include <QImage>

/// picture as an 8-bit palette picture of exactly its own colours, in the
/// order they first appear (row by row), when it has at most 256 of them:
/// every pixel keeps its colour. A null image when it has more. Alpha is
/// not kept: every colour of the table is opaque.
QImage ToExactPalette(const QImage& picture);
