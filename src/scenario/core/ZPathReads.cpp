/*
 * Opens a file by path, and only then changes the document and reads the lines into it. A file
 * that does not open leaves the document as it was; a read error is noticed only after the lines
 * are applied.
 */
#include "ZPathReads.h"

#include "doc/ZFileLineSource.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/core/ScenarioReader.h"
#include "scenario/core/ZSilentFormOps.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

std::string UnreadableFile(const std::string& what, const std::string& path)
{
    struct stat info { };
    // Stays the reason when every test below passes, as when the file changed after the failed
    // open.
    const char* reason = "cannot be opened";
    // stat follows symbolic links, so a link is judged by its target.
    if (::stat(path.c_str(), &info) != 0)
        reason = std::strerror(errno);
    else if (S_ISDIR(info.st_mode))
        reason = "is a directory";
    else if (!S_ISREG(info.st_mode))
        reason = "not a regular file";
    else if (::access(path.c_str(), R_OK) != 0)
        reason = std::strerror(errno);
    return "cannot read " + what + " '" + path + "': " + reason;
}

std::string ReadMapFilePath(CZovraneDoc& doc, const std::string& path)
{
    ZFileLineSource source(path);
    if (!source.IsOpen())
        return UnreadableFile("map file", path);
    doc.m_strMapPath = path;
    doc.m_strMapName = std::filesystem::path(path).filename().string();
    doc.m_szMapLoaded = doc.m_strMapName;
    doc.OnNewDocument();
    ReadMapFile(doc, source);
    if (source.Failed())
        return "cannot read map file '" + path + "': read error";
    return {};
}

std::string ReadScenarioFilePath(CZovraneDoc& doc, const std::string& path)
{
    ZFileLineSource source(path);
    if (!source.IsOpen())
        return UnreadableFile("scenario file", path);
    doc.m_strScenarioPath = path;
    ZSilentFormOps form;
    ReadScenarioFile(doc, source, form);
    // The reader took a missing line as empty, so only the source can tell a failed read from a
    // short file.
    if (source.Failed())
        return "cannot read scenario file '" + path + "': read error";
    return {};
}
