#pragma once

#include <QString>

#include <memory>

class QSettings;

/// The editor's profile, where the frame keeps its settings between runs.
class ZProfile {
public:
    /// "zovrane.ini" in the user's configuration folder.
    static QString Path();
    /// The profile opened for reading and writing; nullptr (with a warning
    /// on the log) when what lies at its path is not a regular file of
    /// sensible size.
    static std::unique_ptr<QSettings> Open();
};
