#include "FileLineSource.h"

#include <sys/stat.h>

FileLineSource::FileLineSource(const std::string& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return;
    struct stat info {};
    if (::fstat(::fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
        std::fclose(file);
        return;
    }
    m_pFile = file;
}

FileLineSource::~FileLineSource()
{
    if (m_pFile)
        std::fclose(m_pFile);
}

std::size_t FileLineSource::Refill(char* data, std::size_t capacity, bool& failed)
{
    if (!m_pFile)
        return 0;
    const std::size_t n = std::fread(data, 1, capacity, m_pFile);
    if (n == 0 && std::ferror(m_pFile))
        failed = true;
    return n;
}
