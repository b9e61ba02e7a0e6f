#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>

/// For the command-line tools, before they exit: whether everything they
/// wrote to standard output and standard error got there (a full disk, a
/// closed stream, /dev/full refuse it). A failed write to standard output
/// is told on standard error as "TOOL: cannot write to standard output:
/// REASON"; one to standard error cannot be told anywhere.
inline bool OutputWritten(const char* tool)
{
    bool written = true;
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        const int error = errno;
        std::fprintf(stderr, "%s: cannot write to standard output: %s\n", tool,
                     error != 0 ? std::strerror(error) : "write error");
        written = false;
    }
    if (std::fflush(stderr) != 0 || std::ferror(stderr))
        written = false;
    return written;
}
