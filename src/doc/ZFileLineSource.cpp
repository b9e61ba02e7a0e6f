#include "ZFileLineSource.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

ZFileLineSource::ZFileLineSource(const std::string& path)
{
    // Opened without blocking, so that a named pipe nobody writes to cannot
    // hold the editor. Only a regular file is read: a pipe or a terminal
    // could keep a read waiting for ever, and a directory has no lines. On a
    // regular file O_NONBLOCK changes nothing, so it is left set.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    m_nFd = fd;
}

ZFileLineSource::~ZFileLineSource()
{
    if (m_nFd >= 0)
        ::close(m_nFd);
}

std::size_t ZFileLineSource::Refill(char* data, std::size_t capacity, bool& failed)
{
    if (m_nFd < 0)
        return 0;
    for (;;) {
        const ssize_t n = ::read(m_nFd, data, capacity);
        if (n >= 0)
            return static_cast<std::size_t>(n);
        if (errno != EINTR) {
            failed = true;
            return 0;
        }
    }
}
