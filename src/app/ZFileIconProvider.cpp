#include "ZFileIconProvider.h"

#include <QApplication>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStyle>

#include <iterator>

// The file model asks from a thread of its own; the style's standard icons
// and the MIME database may be read from any thread.
QIcon ZFileIconProvider::icon(IconType type) const
{
    // In the order of IconType: Computer, Desktop, Trashcan, Network, Drive, Folder, File.
    static constexpr QStyle::StandardPixmap kPixmaps[] = {
        QStyle::SP_ComputerIcon, QStyle::SP_DesktopIcon, QStyle::SP_TrashIcon, QStyle::SP_DriveNetIcon,
        QStyle::SP_DriveHDIcon,  QStyle::SP_DirIcon,     QStyle::SP_FileIcon,
    };
    const auto i = static_cast<std::size_t>(type);
    return QApplication::style()->standardIcon(i < std::size(kPixmaps) ? kPixmaps[i] : QStyle::SP_FileIcon);
}

QIcon ZFileIconProvider::icon(const QFileInfo& info) const
{
    if (info.isRoot())
        return icon(Drive);
    return icon(info.isDir() ? Folder : File);
}

QString ZFileIconProvider::type(const QFileInfo& info) const
{
    if (info.isRoot())
        return QStringLiteral("Drive");
    if (info.isDir())
        return QStringLiteral("Folder");
    if (!info.isFile())
        return QStringLiteral("Special file");
    // By the name's pattern only, never by the content.
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(info.fileName());
    if (!types.isEmpty())
        return types.constFirst().comment().isEmpty() ? types.constFirst().name() : types.constFirst().comment();
    return info.suffix().isEmpty() ? QStringLiteral("File") : info.suffix().toUpper() + QStringLiteral(" File");
}
