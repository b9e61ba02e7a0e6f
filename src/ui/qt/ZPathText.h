#pragma once

#include <QString>

#include <string>

/// Paths between the widgets' QString and the bytes the file system knows
/// a file by, which are in the locale's encoding (as QFile::encodeName and
/// QFile::decodeName turn them). The file dialogs give paths as bytes, and
/// the files are opened by them.
namespace ZPathText {
/// The path as the widgets show it.
QString ToQString(const std::string& path);
/// The bytes of path, for the file system.
std::string ToBytes(const QString& path);
/// The name of the file at path (bytes), without its folder, as the widgets
/// show it.
QString FileName(const std::string& path);
} // namespace ZPathText
