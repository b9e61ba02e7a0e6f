#pragma once

#include <cstdio>
#include <string>

/// One run of the command-line renderer: the map file, the optional
/// scenario, deploy file and tile picture, and the PNG to write.
class ZRenderJob {
public:
    std::string m_strMapPath;
    std::string m_strScenarioPath; ///< empty: no scenario
    std::string m_strDeployPath;   ///< empty: no deploy file, no dots
    std::string m_strTilesPath;    ///< empty: the built-in tile picture
    std::string m_strOutputPath;
    /// Draw the editor's screen with View > Label Markers on: labels, and
    /// the zones a scenario file holds but the map draws no frame for. The
    /// texts need a QGuiApplication.
    bool m_bLabels = false;

    /// Reads the files into a fresh document as the editor would after
    /// start-up (Load Map, Open scenario, the deploy form's Load, the tile
    /// picture) and writes the 1500 x 900 picture atomically. Returns an
    /// empty text on success, else the reason, one line; refused (when
    /// given) then tells whether a file was refused before it was read:
    /// plainly of another kind, or a map named with a character the game's
    /// files cannot hold. The deploy reader's notes go to notes.
    std::string Run(std::FILE* notes, bool* refused = nullptr) const;
};
