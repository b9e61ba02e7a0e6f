#pragma once

#include <QString>

/// While it lives, keeps the other copies of the editor from taking,
/// clearing or setting aside the single-instance lock: a lock on the folder
/// that holds it, taken without waiting. Where the folder cannot be locked
/// at all (some network file systems) the guard is neither held nor busy.
class ZFolderGuard {
public:
    explicit ZFolderGuard(const QString& folder);
    ~ZFolderGuard();
    ZFolderGuard(const ZFolderGuard&) = delete;
    ZFolderGuard& operator=(const ZFolderGuard&) = delete;

    /// This copy holds the guard.
    bool IsHeld() const { return m_nFd >= 0; }
    /// Another copy holds it now; look again shortly.
    bool IsBusy() const { return m_bBusy; }

private:
    int m_nFd = -1;
    bool m_bBusy = false;
};
