#pragma once

#include <QString>

#include <functional>

class QIODevice;

/// Writes a file whole or not at all, for every save of the editor and the
/// renderer: write fills a temporary file beside path, which replaces the
/// target only when write returned true and every byte reached the disk.
/// On failure the old file keeps its bytes and no temporary file is left;
/// error (when given) receives the reason.
bool SaveAtomically(const QString& path, const std::function<bool(QIODevice&)>& write, QString* error = nullptr);
