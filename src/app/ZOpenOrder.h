#pragma once

#include "doc/ZFileKind.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

/// The files the editor is given at once (on its command line, by a later
/// copy, in a drop), sorted into the order they are opened in: the maps,
/// then the scenarios, then the deploy files, each kind in the order given,
/// so that a scenario meets its map and a deploy file its scenario. A file
/// is of the kind its first bytes plainly are; one without a clear mark
/// goes by its name, as the open dialogs start with "Map*" and "Scenario*"
/// and the game names its files: "Map…", "Scenario…" or "Deploy…". A file
/// that cannot be read, or is of none of the kinds, is refused.
class ZOpenOrder {
public:
    struct File {
        /// kMap, kScenario or kDeploy.
        ZFileKind::Kind kind;
        /// The absolute path as the file system knows it (bytes).
        std::string path;
    };

    /// Sorts paths; a relative path is taken from the current folder.
    static ZOpenOrder Sort(const QStringList& paths);

    /// The files to open, in order.
    const std::vector<File>& Files() const { return m_files; }
    /// One line for each refused file, in the order given: "<name> can not
    /// be opened." or "<name> is not a map, scenario or deploy file."; empty
    /// when every file is opened.
    const QStringList& Refused() const { return m_refused; }

private:
    std::vector<File> m_files;
    QStringList m_refused;
};
