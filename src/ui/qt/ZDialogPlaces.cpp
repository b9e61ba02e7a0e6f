#include "ZDialogPlaces.h"

#include <filesystem>

void ZDialogPlaces::NoteUsed(Kind kind, const std::string& path)
{
    m_lastPaths[kind] = path;
    m_lastFolder = std::filesystem::path(path).parent_path().string();
}

ZFileDialogSpec ZDialogPlaces::Place(Kind kind, ZFileDialogSpec spec) const
{
    const std::string& last = m_lastPaths[kind];
    if (last.empty()) {
        spec.folder = m_lastFolder;
        return spec;
    }
    const std::filesystem::path path(last);
    spec.folder = path.parent_path().string();
    spec.initialName = path.filename().string();
    return spec;
}
