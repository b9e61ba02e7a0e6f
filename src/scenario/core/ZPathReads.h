#pragma once

#include <string>

class CZovraneDoc;

/// Reading files by path, for the command-line tools: each returns an
/// empty text on success, else the reason in one line ("cannot read map
/// file 'PATH': is a directory").

/// Load Map without the form: the map's file name becomes m_strMapName and
/// m_szMapLoaded (cut to 7 characters), the map is blanked and read.
std::string ReadMapFilePath(CZovraneDoc& doc, const std::string& path);

/// Open scenario without the form: reads the file with ReadScenarioFile,
/// every form update and message going nowhere.
std::string ReadScenarioFilePath(CZovraneDoc& doc, const std::string& path);

/// "cannot read WHAT 'PATH': REASON", the reason found by looking at path.
std::string UnreadableFile(const std::string& what, const std::string& path);
