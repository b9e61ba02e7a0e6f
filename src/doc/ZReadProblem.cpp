/*
 * Words a failed read as one line for a tool. ReadProblem picks the reason by outcome, and
 * CannotRead joins it to the path, escaping both. For a file that did not open, UnopenableReason
 * examines the path afresh, so the reason tells its state now, not at the failed read.
 */
#include "ZReadProblem.h"

#include "ZPrintable.h"
#include "ZReadRefusal.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The path stays the bytes the command line gave: a name that is not valid
// UTF-8 still names its file.
std::string UnopenableReason(const std::string& path)
{
    struct stat info { };
    if (::stat(path.c_str(), &info) != 0)
        return std::strerror(errno);
    if (S_ISDIR(info.st_mode))
        return std::strerror(EISDIR);
    if (!S_ISREG(info.st_mode))
        return "not a regular file";
    // O_NONBLOCK keeps the open from waiting if a FIFO has taken the path since the stat.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    ::close(fd);
    // The open succeeded this time, so errno has no reason to give.
    return "cannot be opened";
}

std::string CannotRead(const std::string& what, const std::string& path, const std::string& reason)
{
    return "cannot read " + what + " '" + Printable(path) + "': " + Printable(reason);
}

std::string ReadProblem(ZReadOutcome outcome, const std::string& what, const std::string& path,
                        const ZReadRefusal* refusal)
{
    switch (outcome) {
    case ZReadOutcome::kRead:
        return {};
    case ZReadOutcome::kCannotOpen:
        return CannotRead(what, path, UnopenableReason(path));
    case ZReadOutcome::kRefused:
        return CannotRead(what, path, refusal ? refusal->Reason() : "it is a file of another kind");
    case ZReadOutcome::kReadError:
        break;
    }
    return CannotRead(what, path, "read error");
}
