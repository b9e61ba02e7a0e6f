/*
 * Takes an exclusive flock by trying again and again until a deadline; the open descriptor stands
 * for the lock, and -1 means it is not held.
 */
#include "ZStartUpLock.h"

#include <QDebug>
#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {
constexpr useconds_t kRetryMicroseconds = 5000;
} // namespace

ZStartUpLock::ZStartUpLock(const QString& path, std::chrono::milliseconds timeout)
{
    const QByteArray name = QFile::encodeName(path);
    // O_CLOEXEC keeps the descriptor out of programs this process executes, where it would hold
    // the lock on after the destructor closes it here.
    m_nFd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // LOCK_NB makes each try return at once, so the deadline can be looked at in between; a
    // timeout of zero still gets one try.
    while (m_nFd >= 0 && ::flock(m_nFd, LOCK_EX | LOCK_NB) != 0) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= deadline) {
            ::close(m_nFd);
            m_nFd = -1;
            break;
        }
        ::usleep(kRetryMicroseconds);
    }
    if (m_nFd < 0)
        qWarning() << "Zovrane: could not take the start-up lock" << path;
}

ZStartUpLock::~ZStartUpLock()
{
    if (m_nFd >= 0)
        ::close(m_nFd); // closing the file drops the lock
}
