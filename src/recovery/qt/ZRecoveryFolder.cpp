/*
 * Builds the recovery folder's path and the names in it, and finds recovery and lock files again
 * by the same endings.
 */
#include "ZRecoveryFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>

namespace {
const QString kSuffix = QStringLiteral(".recovery");
}

QString ZRecoveryFolder::DefaultPath()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return QDir::cleanPath(state + QStringLiteral("/zovrane"));
}

QString ZRecoveryFolder::NewFileName()
{
    const quint64 token = QRandomGenerator::system()->generate64();
    // The token is padded to 16 hexadecimal digits: process 4242 with token 255 gives
    // "4242-00000000000000ff.recovery".
    return QStringLiteral("%1-%2%3")
        .arg(QCoreApplication::applicationPid())
        .arg(token, 16, 16, QLatin1Char('0'))
        .arg(kSuffix);
}

QString ZRecoveryFolder::LockPath(const QString& recoveryPath)
{
    return recoveryPath + QStringLiteral(".lock");
}

namespace {
QStringList Matching(const QString& folder, const QString& pattern)
{
    const QDir dir(folder);
    QStringList paths;
    // System brings in broken links, pipes and sockets, which QDir otherwise leaves out.
    const QStringList names = dir.entryList({pattern}, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names)
        paths << dir.absoluteFilePath(name);
    return paths;
}
} // namespace

QStringList ZRecoveryFolder::Files(const QString& folder)
{
    return Matching(folder, QLatin1Char('*') + kSuffix);
}

QStringList ZRecoveryFolder::Locks(const QString& folder)
{
    // The pattern comes to "*.recovery.lock". Files asks for names that end in ".recovery", so
    // neither list holds the other's entries.
    return Matching(folder, QLatin1Char('*') + LockPath(kSuffix));
}
