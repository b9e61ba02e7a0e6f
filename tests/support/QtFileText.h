#pragma once

#include "FileText.h"

#include <QByteArray>
#include <QFile>
#include <QString>

/// The bytes of the file at path, all of them; empty when it cannot be read.
inline QByteArray ReadWholeQFile(const QString& path)
{
    return QByteArray::fromStdString(ReadWholeFile(QFile::encodeName(path).toStdString()));
}
