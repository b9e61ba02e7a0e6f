/*
 * Finds the printing library among a list of paths, loads it and calls its factory function for
 * the commands object, which the caller then owns.
 */
#include "ZPrintModule.h"

#include "ZPrintCommands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace {
constexpr char kModuleFile[] = "libzovrane_print.so";
} // namespace

QStringList ZPrintModule::DefaultPlaces()
{
    // Full paths matter here: given a bare file name, QLibrary would search the system's library
    // folders.
    const QString appDir = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    return {appDir + QLatin1String(kModuleFile),
            appDir + QStringLiteral(ZOVRANE_PRINT_MODULE_DIR "/") + QLatin1String(kModuleFile)};
}

std::unique_ptr<ZPrintCommands> ZPrintModule::MakeCommands(const QStringList& places, QString* error)
{
    QString reasons;
    for (const QString& path : places) {
        if (!QFileInfo(path).isFile())
            continue;
        // The library stays loaded for as long as the editor runs: the
        // commands' code and Qt's print support live in it.
        QLibrary library(path);
        // resolve() loads the library if needed and gives null when either the loading or the
        // lookup fails; the next place is then tried.
        const auto make = reinterpret_cast<ZMakePrintCommands>(library.resolve("zovrane_make_print_commands"));
        if (make)
            return std::unique_ptr<ZPrintCommands>(make());
        // A later failure replaces an earlier one, and a place without the file leaves no reason.
        reasons = library.errorString();
    }
    if (error)
        *error = reasons.isEmpty() ? QStringLiteral("%1 was not found.").arg(QLatin1String(kModuleFile)) : reasons;
    return nullptr;
}
