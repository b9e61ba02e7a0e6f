#pragma once

#include <QCursor>

/// The map's mouse cursors while a flag press is armed, drawn in code: a
/// cross for placing, the same cross with a minus beside it for clearing.
/// The hot spot is the cross's centre.
class ZFlagCursors {
public:
    static const QCursor& Place();
    static const QCursor& Clear();
};
