#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class ZPrintCommands;

/// Loads the printing module and makes its commands. The module is looked
/// for only at fixed places: beside the executable (a build folder) and in
/// the installation's library folder for it, never on a path that the
/// environment or the current folder could change.
class ZPrintModule {
public:
    /// The editor's places for the module, relative to its executable.
    static QStringList DefaultPlaces();

    /// New commands from the first of places that holds the module, or
    /// nullptr with the reason in *error.
    static std::unique_ptr<ZPrintCommands> MakeCommands(const QStringList& places, QString* error);
};
