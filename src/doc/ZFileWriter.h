#pragma once

#include <string_view>

/// The write end of a file being saved (see SaveAtomically): every byte
/// handed to Write reaches the file, or the writer keeps the reason why not.
class ZFileWriter {
public:
    /// Writes to fd, which stays the caller's to close.
    explicit ZFileWriter(int fd) : m_nFd(fd) {}

    /// Writes all of bytes, going on after short writes and interrupted
    /// calls. Returns false when a write failed, then and ever after.
    bool Write(std::string_view bytes);

    /// The errno of the failed write, 0 while none failed.
    int Error() const { return m_nError; }

private:
    int m_nFd;
    int m_nError = 0;
};
