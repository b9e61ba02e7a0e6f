#pragma once

#include <cstdio>
#include <string>

/// How the check prints its findings.
enum class ZCheckFormat {
    kText, ///< one finding a line, as compilers do
    kJson, ///< one JSON document, see CheckJson
};

/// One run of the command-line check: the files to read, as given.
class ZCheckJob {
public:
    std::string m_strMapPath; ///< empty: no map loaded, map names not compared
    std::string m_strScenarioPath; ///< required
    std::string m_strDeployPath; ///< empty: no deploy file, no units
    ZCheckFormat m_format = ZCheckFormat::kText;

    /// Reads the files into a fresh document as the editor would after
    /// start-up (Load Map, Open scenario, then the deploy file), checks it
    /// and prints one finding a line to out as "FILE:LINE: error: text" or
    /// "FILE:LINE: warning: text", scenario file first, each in line order;
    /// the deploy reader's notes go to err as "FILE: note: text". With
    /// m_format kJson the findings, in that order, go to out as one JSON
    /// document instead (see CheckJson). Returns the exit status: 1 when a
    /// finding is an error, else 0; 2 when a file cannot be read, is plainly
    /// a file of another kind, or the deploy reader refuses it (the reason
    /// goes to err).
    int Run(std::FILE* out, std::FILE* err) const;
};
