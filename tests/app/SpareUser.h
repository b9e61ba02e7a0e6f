#pragma once

#include <QFile>
#include <QString>

#include <grp.h>
#include <unistd.h>

/// A spare unprivileged user (uid and gid 65534), for what must also be
/// tried as a normal user when the tests run as root.
namespace SpareUser {
inline constexpr uid_t kUid = 65534;

/// In a child process before it runs its program (see
/// QProcess::setChildProcessModifier): leaves root for the spare user, or
/// ends the child with status 126 where it cannot.
inline void Become()
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(kUid) != 0 || ::setuid(kUid) != 0)
        ::_exit(126);
}

/// Gives the node at path (not what a folder holds) to the spare user.
inline bool Give(const QString& path)
{
    return ::lchown(QFile::encodeName(path).constData(), kUid, kUid) == 0;
}
} // namespace SpareUser
