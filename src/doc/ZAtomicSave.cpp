#include "ZAtomicSave.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
bool Fail(std::string* error, const std::string& reason)
{
    if (error)
        *error = reason;
    return false;
}

bool FailWith(std::string* error, int err)
{
    return Fail(error, std::strerror(err));
}

// Why the file at path is read-only (an errno), 0 when it is not.
int ReadOnlyReason(const struct stat& info, const std::string& path)
{
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return errno;
    return ::geteuid() == 0 && (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ? EACCES : 0;
}

/// What a save replaces: the regular file at the end of any links, or the
/// new name to create.
struct Target {
    std::string path;
    bool exists = false;
    struct stat info {};
};

bool Resolve(const std::string& path, Target& target, std::string* error)
{
    target.path = path;
    if (::lstat(path.c_str(), &target.info) != 0)
        return errno == ENOENT || FailWith(error, errno);
    if (S_ISLNK(target.info.st_mode)) {
        // A loop fails with ELOOP, a dangling link with ENOENT.
        if (::stat(path.c_str(), &target.info) != 0)
            return FailWith(error, errno);
        const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
        if (!real)
            return FailWith(error, errno);
        target.path = real.get();
    }
    if (S_ISDIR(target.info.st_mode))
        return FailWith(error, EISDIR);
    if (!S_ISREG(target.info.st_mode))
        return Fail(error, "not a regular file");
    if (const int reason = ReadOnlyReason(target.info, target.path))
        return FailWith(error, reason);
    target.exists = true;
    return true;
}

/// The mode a new file gets from open(2) with 0666: what the creation mask
/// leaves. The mask can only be read by setting it; the two calls follow
/// each other at once.
mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

/// Gives the temporary file the target's owner and mode, or a new file's
/// mode. The owner goes first: changing it clears the set-id bits. Root
/// keeps any owner; another user keeps what the system lets him give (his
/// own files, his own groups), and beyond that the file becomes his, as a
/// save by any program that replaces a file makes it.
bool TakeOwnerAndMode(int fd, const Target& target)
{
    if (!target.exists)
        return ::fchmod(fd, NewFileMode()) == 0;
    struct stat mine {};
    if (::fstat(fd, &mine) != 0)
        return false;
    const uid_t uid = mine.st_uid == target.info.st_uid ? uid_t(-1) : target.info.st_uid;
    const gid_t gid = mine.st_gid == target.info.st_gid ? gid_t(-1) : target.info.st_gid;
    if ((uid != uid_t(-1) || gid != gid_t(-1)) && ::fchown(fd, uid, gid) != 0) {
        if (errno != EPERM)
            return false;
        if (gid != gid_t(-1) && ::fchown(fd, uid_t(-1), gid) != 0 && errno != EPERM)
            return false;
    }
    return ::fchmod(fd, target.info.st_mode & 07777) == 0;
}

/// Writes all of bytes to fd, going on after short writes and interrupted
/// calls; the errno of the write that failed, or 0.
int WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n > 0)
            bytes.remove_prefix(static_cast<std::size_t>(n));
        else if (n < 0 && errno != EINTR)
            return errno;
        else if (n == 0)
            return EIO; // a write that takes nothing would loop for ever
    }
    return 0;
}

/// Makes the rename itself durable; the file is in place already, so a
/// failure here is not the save's.
void SyncFolder(const std::string& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
} // namespace

bool SaveAtomically(const std::string& path, std::string_view bytes, std::string* error)
{
    Target target;
    if (!Resolve(path, target, error))
        return false;
    const std::size_t slash = target.path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : target.path.substr(0, slash);
    const std::string name = slash == std::string::npos ? target.path : target.path.substr(slash + 1);
    if (name.empty())
        return FailWith(error, EISDIR);

    // Beside the target, so the rename stays within one file system; a
    // short name of its own, so it fits whatever the target's length.
    std::string temp = folder + "/.zovrane-XXXXXX";
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return FailWith(error, errno);
    std::string reason;
    if (const int failed = WriteAll(fd, bytes); failed != 0)
        reason = std::strerror(failed);
    else if (!TakeOwnerAndMode(fd, target) || ::fsync(fd) != 0)
        reason = std::strerror(errno);
    if (::close(fd) != 0 && errno != EINTR && reason.empty())
        reason = std::strerror(errno);
    if (reason.empty() && ::rename(temp.c_str(), target.path.c_str()) != 0)
        reason = std::strerror(errno);
    if (!reason.empty()) {
        ::unlink(temp.c_str());
        return Fail(error, reason);
    }
    SyncFolder(folder);
    return true;
}

bool IsReadOnlyFile(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ReadOnlyReason(info, path) != 0;
}
