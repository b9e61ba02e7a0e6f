#include "ZFileBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::size_t kFirstChunk = 64 * 1024;
} // namespace

ZFileBytes ReadFileBytes(const std::string& path, std::size_t maxBytes)
{
    ZFileBytes result;
    // Opened without blocking, so that a named pipe nobody writes to cannot
    // hold the editor; only a regular file is read, since a pipe or a
    // terminal could keep a read waiting for ever. On a regular file
    // O_NONBLOCK changes nothing, so it is left set.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return result;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return result;
    }
    // One byte past the bound tells whether the file goes on. The size
    // fstat gives is only a hint: the file may change, and /proc files say 0.
    const std::size_t want = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    std::string& bytes = result.bytes;
    bytes.resize(std::min(want, kFirstChunk));
    std::size_t total = 0;
    result.outcome = ZReadOutcome::kRead;
    while (total < want) {
        if (total == bytes.size())
            bytes.resize(std::min(want, bytes.size() * 2));
        const ssize_t n = ::read(fd, bytes.data() + total, bytes.size() - total);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            result.outcome = ZReadOutcome::kReadError;
            break;
        }
        if (n == 0) {
            result.whole = true;
            break;
        }
        total += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (result.outcome != ZReadOutcome::kRead) {
        bytes.clear();
        return result;
    }
    bytes.resize(std::min(total, maxBytes));
    return result;
}
