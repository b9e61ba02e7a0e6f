#include "ZDialogPlaces.h"

#include <filesystem>
#include <system_error>

namespace {
bool IsFolder(const std::filesystem::path& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(path, error);
}
} // namespace

void ZDialogPlaces::NoteUsed(Kind kind, const std::string& path)
{
    m_lastPaths[kind] = path;
    m_lastFolder = std::filesystem::path(path).parent_path().string();
}

void ZDialogPlaces::Restore(const std::array<std::string, kKindCount>& lastPaths, const std::string& lastFolder)
{
    m_lastPaths = lastPaths;
    m_lastFolder = lastFolder;
}

// A folder removed since (another run's, or this one's) would make the
// dialog open wherever the toolkit falls back to: the place of a kind
// never used is the better guess.
ZFileDialogSpec ZDialogPlaces::Place(Kind kind, ZFileDialogSpec spec) const
{
    const std::filesystem::path last(m_lastPaths[kind]);
    if (!last.empty() && IsFolder(last.parent_path())) {
        spec.folder = last.parent_path().string();
        spec.initialName = last.filename().string();
    } else if (IsFolder(m_lastFolder)) {
        spec.folder = m_lastFolder;
    }
    return spec;
}
