#pragma once

#include <QString>

#include <chrono>

/// An exclusive lock on a file, held from construction to destruction, so
/// that of copies of the editor started at the same moment one at a time
/// checks for a running copy and starts listening. It is a flock: the system
/// drops it when its holder ends, however it ends, so a crashed copy never
/// leaves a stale lock behind.
class ZStartUpLock {
public:
    /// Opens (creating, mode 0600) the file at path and waits up to timeout
    /// for the lock; without it the editor goes on unguarded.
    explicit ZStartUpLock(const QString& path, std::chrono::milliseconds timeout = std::chrono::seconds(10));
    ~ZStartUpLock();

    ZStartUpLock(const ZStartUpLock&) = delete;
    ZStartUpLock& operator=(const ZStartUpLock&) = delete;

    bool IsHeld() const { return m_nFd >= 0; }

private:
    int m_nFd = -1;
};
