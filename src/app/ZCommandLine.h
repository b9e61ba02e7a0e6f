#pragma once

#include <QStringList>

#include <optional>

class QCoreApplication;

/// The editor's command line: the options --help, --help-all and --version
/// (Qt's own), and the files to open.
class ZCommandLine {
public:
    /// Answers --help and --version before the application object exists,
    /// so that both work without a display: prints the text and returns the
    /// exit code 0. nullopt when the editor is to start (also for
    /// --help-all, whose Qt options only the application object knows).
    static std::optional<int> AnswerBeforeStart(int& argc, char** argv);

    /// The files named on the command line of app, in the order given. An
    /// unknown option is reported on standard error and ends the program
    /// with exit code 1; --help-all prints and ends it with 0.
    static QStringList Files(const QCoreApplication& app);
};
