#pragma once

#include <string>
#include <vector>

/// One run of a command-line tool as its own process.
struct ToolOutcome {
    bool finished = false; ///< ended by itself within the time allowed
    bool signalled = false;
    int exitCode = -1;
    std::string errorText;  ///< its standard error
    std::string outputText; ///< its standard output, when it went to a file
};

/// What a run of a tool gets besides its arguments.
struct ToolRunSetup {
    std::string errorFile;  ///< standard error goes here
    std::string outputFile; ///< standard output goes here (a file, /dev/full); empty: the test's own
    long fileSizeLimit = 0; ///< above 0: the kernel refuses writes past that many bytes of a file
};

/// Runs program with args passed byte for byte (file names with bytes above
/// 127 stay as they are) and waits for it, up to two minutes.
ToolOutcome RunTool(const std::string& program, const std::vector<std::string>& args, const ToolRunSetup& setup);
