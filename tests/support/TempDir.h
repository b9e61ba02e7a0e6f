#pragma once

#include "FileText.h"

#include <stdlib.h>

#include <filesystem>
#include <string>

/// For tests that do without Qt: a folder of the test's own, removed with
/// everything in it. Path() is empty when it could not be made.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zovrane-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_strPath = pattern;
    }
    ~TempDir()
    {
        if (!m_strPath.empty())
            std::filesystem::remove_all(m_strPath);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The path of the file name in the folder.
    std::string Path(const std::string& name) const { return m_strPath + "/" + name; }
    /// Writes bytes to the file name in the folder; gives its path.
    std::string File(const std::string& name, const std::string& bytes) const
    {
        const std::string path = Path(name);
        WriteWholeFile(path, bytes);
        return path;
    }
    const std::string& Path() const { return m_strPath; }

private:
    std::string m_strPath;
};
