/*
 * Converts paths between QString and bytes through QFile's own file name encoding; FileName
 * decodes first, then cuts off the folder.
 */
#include "ZPathText.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

namespace ZPathText {
QString ToQString(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string ToBytes(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

QString FileName(const std::string& path)
{
    return QFileInfo(ToQString(path)).fileName();
}
} // namespace ZPathText
