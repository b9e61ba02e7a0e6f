/*
 * Replaces read for the whole process, so that one chosen file yields a set number of bytes and
 * then fails with EIO. The replacement and the functions that arm, disarm and count share one
 * mutex-guarded state; reads of other files go on to the real read. Arming restarts the byte
 * budget and the failure count, while disarming leaves the count readable.
 */
#include "ReadFault.h"

#include <dlfcn.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace {
using ReadFunction = ssize_t (*)(int, void*, size_t);

struct State {
    std::mutex mutex;
    bool armed = false;
    char path[PATH_MAX] = {};
    long long left = 0;
    int failures = 0;
};

State& Shared()
{
    static State state;
    return state;
}

ReadFunction RealRead()
{
    // RTLD_NEXT skips this program's own read, which would otherwise call itself without end.
    static const auto real = reinterpret_cast<ReadFunction>(::dlsym(RTLD_NEXT, "read"));
    return real;
}

// True when fd is open on the armed file.
bool IsArmedFile(int fd, const State& state)
{
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[PATH_MAX];
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n < 0)
        return false;
    target[n] = '\0';
    return std::strcmp(target, state.path) == 0;
}
} // namespace

extern "C" ssize_t read(int fd, void* buf, size_t count)
{
    const ReadFunction real = RealRead();
    State& state = Shared();
    std::unique_lock lock(state.mutex);
    if (!state.armed || !IsArmedFile(fd, state)) {
        lock.unlock();
        return real(fd, buf, count);
    }
    if (state.left <= 0) {
        ++state.failures;
        errno = EIO;
        return -1;
    }
    // With 10 bytes left, a request for 4096 is cut to 10, so the fault falls on the exact byte.
    const ssize_t n = real(fd, buf, std::min<size_t>(count, size_t(state.left)));
    if (n > 0)
        state.left -= n;
    return n;
}

namespace ReadFault {

bool Arm(const std::string& path, long long after)
{
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    // The links under /proc/self/fd give resolved paths, so the stored path must be resolved too.
    state.armed = ::realpath(path.c_str(), state.path) != nullptr;
    state.left = after;
    state.failures = 0;
    return state.armed;
}

void Disarm()
{
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.armed = false;
}

int Failures()
{
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    return state.failures;
}

} // namespace ReadFault
