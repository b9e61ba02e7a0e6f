#pragma once

#include "ZLineSource.h"

#include <string>

/// A line source reading a file from disk, a chunk at a time, so that only
/// the lines asked for are read even from a very large file. It reads with
/// read(2) straight into the line buffer: stdio would add a buffer of its
/// own, a copy, and a few system calls per file.
class ZFileLineSource : public ZLineSource {
public:
    /// Opens path for reading; IsOpen() tells whether that worked. Only a
    /// regular file opens: not a directory, a named pipe or a device.
    explicit ZFileLineSource(const std::string& path);
    ~ZFileLineSource() override;
    ZFileLineSource(const ZFileLineSource&) = delete;
    ZFileLineSource& operator=(const ZFileLineSource&) = delete;

    bool IsOpen() const { return m_nFd >= 0; }

protected:
    std::size_t Refill(char* data, std::size_t capacity, bool& failed) override;

private:
    int m_nFd = -1;
};
