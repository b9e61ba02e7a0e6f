#pragma once

#include <signal.h>
#include <sys/resource.h>

/// Lowers the process's file size limit to bytes while it lives, as a disk
/// filling up would stop a save: writes past it fail with EFBIG instead of
/// raising SIGXFSZ. A negative count sets no limit.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes)
    {
        if (bytes < 0)
            return;
        m_bActive = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        m_oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = rlim_t(bytes);
        m_bActive = m_bActive && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_bActive)
            ::setrlimit(RLIMIT_FSIZE, &m_old);
        if (m_oldHandler != SIG_ERR)
            ::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool Active() const { return m_bActive; }

private:
    rlimit m_old{};
    bool m_bActive = false;
    using Handler = void (*)(int);
    Handler m_oldHandler = SIG_ERR;
};
