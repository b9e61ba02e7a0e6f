#include "ZProfile.h"

#include <QDebug>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

QString ZProfile::Path()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + QStringLiteral("/zovrane.ini");
}

// QSettings opens whatever is at the profile's path and reads it whole:
// a named pipe there would wait for a writer for ever. Only a regular file
// of sensible size (or none yet) is read or written as the profile.
std::unique_ptr<QSettings> ZProfile::Open()
{
    constexpr qint64 kMaxProfileSize = 1024 * 1024;
    const QString path = Path();
    const QFileInfo info(path);
    if ((!info.exists() && !info.isSymLink()) || (info.isFile() && info.size() < kMaxProfileSize))
        return std::make_unique<QSettings>(path, QSettings::IniFormat);
    qWarning().noquote() << QStringLiteral("Zovrane: the profile %1 is not a regular file under 1 MB; ignored").arg(path);
    return nullptr;
}
