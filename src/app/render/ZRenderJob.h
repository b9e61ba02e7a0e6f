#pragma once

#include <string>

/// One run of the command-line renderer: the map file, the optional
/// scenario file and the PNG to write.
class ZRenderJob {
public:
    std::string m_strMapPath;
    std::string m_strScenarioPath; ///< empty: no scenario
    std::string m_strOutputPath;

    /// Reads the files into a fresh document as the editor would after
    /// start-up (Load Map, then Open scenario) and writes the 1500 x 900
    /// picture atomically. Returns an empty text on success, else the
    /// reason, one line.
    std::string Run() const;
};
