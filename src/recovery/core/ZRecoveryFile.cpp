/*
 * Reads, writes and prepares the place of a recovery file with plain POSIX calls, checking type,
 * owner and mode before trusting what is there. Read and Write check the descriptor they opened,
 * while PrepareFolder checks the path itself. Failures come back as a short reason, in Bytes for
 * Read and through the optional error string for the other two.
 */
#include "ZRecoveryFile.h"

#include "doc/ZAtomicSave.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
ZRecoveryFile::Bytes Refused(std::string reason)
{
    ZRecoveryFile::Bytes result;
    result.outcome = ZRecoveryFile::Bytes::Outcome::kRefused;
    result.reason = std::move(reason);
    return result;
}

bool Fail(std::string* error, const std::string& reason)
{
    if (error)
        *error = reason;
    return false;
}

// Closes a descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // A copy would close the same descriptor a second time.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};
} // namespace

ZRecoveryFile::Bytes ZRecoveryFile::Read(const std::string& path, std::size_t maxBytes)
{
    // O_NOFOLLOW makes a link as the last part of the path fail with ELOOP, and O_NONBLOCK keeps
    // the opening of a pipe from waiting for a writer.
    const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) {
        // The default Bytes says kMissing, which callers can tell from a refusal.
        if (errno == ENOENT)
            return {};
        return Refused(errno == ELOOP ? "a link" : std::strerror(errno));
    }
    struct stat info {};
    // Asking the descriptor, not the path, makes the checks hold for the very file read below,
    // even if the path is replaced meanwhile.
    if (::fstat(fd.Get(), &info) != 0)
        return Refused(std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return Refused("not a regular file");
    if (info.st_uid != ::geteuid())
        return Refused("another user's file");
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0)
        return Refused("writable by others");
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > maxBytes)
        return Refused("too large");

    // One byte more than allowed tells a file that grew since fstat.
    Bytes result;
    result.bytes.resize(maxBytes + 1);
    std::size_t got = 0;
    while (got < result.bytes.size()) {
        const ssize_t n = ::read(fd.Get(), result.bytes.data() + got, result.bytes.size() - got);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return Refused(std::strerror(errno));
        }
        got += static_cast<std::size_t>(n);
    }
    // With maxBytes 10 the buffer holds 11: a file of 10 ends the loop at its end with got 10, a
    // longer one fills all 11 and is refused.
    if (got > maxBytes)
        return Refused("too large");
    result.bytes.resize(got);
    result.outcome = Bytes::Outcome::kRead;
    return result;
}

bool ZRecoveryFile::Write(const std::string& path, std::string_view bytes, std::string* error)
{
    // A new file is made private first: the save keeps the mode of the file
    // it replaces.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
    if (fd < 0)
        return Fail(error, std::strerror(errno));
    struct stat info {};
    const bool ours = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
    // A mode of 0644 leaves 044 under the mask, so it is narrowed to 0600; a file that is not ours
    // is never changed.
    const bool isPrivate = ours && ((info.st_mode & 077) == 0 || ::fchmod(fd, 0600) == 0);
    ::close(fd);
    if (!isPrivate)
        return Fail(error, "the recovery file is not the user's own");
    return SaveAtomically(path, bytes, error);
}

bool ZRecoveryFile::PrepareFolder(const std::string& path, std::string* error)
{
    std::error_code made;
    // The error is only kept for the message; whether the folder is usable is decided by what
    // lstat finds.
    std::filesystem::create_directories(path, made);
    struct stat info {};
    // lstat does not follow a link, so a link to a folder fails the S_ISDIR test.
    if (::lstat(path.c_str(), &info) != 0)
        return Fail(error, made ? made.message() : std::strerror(errno));
    if (!S_ISDIR(info.st_mode))
        return Fail(error, "not a folder");
    if (info.st_uid != ::geteuid())
        return Fail(error, "another user's folder");
    // The mask takes in the set-id and sticky bits, so 02700 also counts as different from 0700.
    if ((info.st_mode & 07777) != 0700 && ::chmod(path.c_str(), 0700) != 0)
        return Fail(error, std::strerror(errno));
    return true;
}
