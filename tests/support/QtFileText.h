#pragma once

#include "FileText.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstddef>
#include <string_view>

/// The bytes of the file at path, all of them; empty when it cannot be read.
inline QByteArray ReadWholeQFile(const QString& path)
{
    return QByteArray::fromStdString(ReadWholeFile(QFile::encodeName(path).toStdString()));
}

/// Writes bytes as the whole file at path, created or emptied first; false
/// when that fails.
inline bool WriteWholeQFile(const QString& path, const QByteArray& bytes)
{
    return WriteWholeFile(QFile::encodeName(path).toStdString(), std::string_view(bytes.constData(), std::size_t(bytes.size())));
}
