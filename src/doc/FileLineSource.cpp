#include "FileLineSource.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileLineSource::FileLineSource(const std::string& path)
{
    // Opened without blocking, so that a named pipe nobody writes to cannot
    // hold the editor. Only a regular file is read: a pipe or a terminal
    // could keep a read waiting for ever, and a directory has no lines.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    m_pFile = ::fdopen(fd, "rb");
    if (!m_pFile)
        ::close(fd);
}

FileLineSource::~FileLineSource()
{
    if (m_pFile)
        std::fclose(m_pFile);
}

std::size_t FileLineSource::Refill(char* data, std::size_t capacity, bool& failed)
{
    if (!m_pFile)
        return 0;
    const std::size_t n = std::fread(data, 1, capacity, m_pFile);
    if (n == 0 && std::ferror(m_pFile))
        failed = true;
    return n;
}
