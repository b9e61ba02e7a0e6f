#pragma once

#include <QString>

#include <optional>

class QCoreApplication;

/// The editor's command line: the options --help, --help-all and --version
/// (Qt's own), and a file to open as the document.
class ZCommandLine {
public:
    /// Answers --help and --version before the application object exists,
    /// so that both work without a display: prints the text and returns the
    /// exit code 0. nullopt when the editor is to start (also for
    /// --help-all, whose Qt options only the application object knows).
    static std::optional<int> AnswerBeforeStart(int& argc, char** argv);

    /// The file named on the command line of app, or an empty string. An
    /// unknown option is reported on standard error and ends the program
    /// with exit code 1; --help-all prints and ends it with 0.
    static QString FileName(const QCoreApplication& app);
};
