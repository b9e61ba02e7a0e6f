/*
 * Takes an exclusive flock on the folder without waiting and holds it, through the open
 * descriptor, until destruction.
 */
#include "ZFolderGuard.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

ZFolderGuard::ZFolderGuard(const QString& folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        m_nFd = fd;
        return;
    }
    // Set before the close, which may change errno.
    m_bBusy = errno == EWOULDBLOCK || errno == EINTR;
    ::close(fd);
}

ZFolderGuard::~ZFolderGuard()
{
    // Closing the folder lets go of its lock.
    if (m_nFd >= 0)
        ::close(m_nFd);
}
