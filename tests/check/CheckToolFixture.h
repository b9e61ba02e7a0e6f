#pragma once

// Runs zovrane-check as a separate process on files made in a folder of
// the test's own, and the scenario and deploy files the tool tests vary.
#include "CheckTestSupport.h"

#include "../support/FileText.h"
#include "../support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>

/// What a run of the tool did.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

/// arg quoted for the shell.
inline std::string Quoted(const std::string& arg)
{
    std::string quoted = "'";
    for (const char c : arg)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

/// A scenario file with lines replaced (1 = the name line), CR LF.
inline std::string Scenario(const Replaced& replaced = {})
{
    std::vector<std::string> lines = { "29\tRidge", "7", "Map101", "8\t0\t12\t14\t1", "-1", "-1", "-1",
        "0\t0\t4\t14\t1", "-1", "-1", "-1", "Church\t\t\t10\t5\t20" };
    for (int v = 1; v < 15; ++v)
        lines.push_back("None\t\t\t0\t0\t0");
    lines.insert(lines.end(), { "15", "10", "1800" });
    return CrLfFile(lines, replaced);
}

class CheckToolTest : public testing::Test {
protected:
    TempDir m_dir;

    void SetUp() override { ASSERT_FALSE(m_dir.Path().empty()); }

    std::string Path(const char* name) const { return m_dir.Path(name); }
    std::string File(const char* name, const std::string& bytes) const { return m_dir.File(name, bytes); }

    /// Runs the tool with args, its input empty, its outputs caught; out and
    /// err name where its standard output and error go instead of the files
    /// the result is read from (/dev/full, say).
    Result Run(const std::vector<std::string>& args, const std::string& out = "", const std::string& err = "") const
    {
        std::string command = Quoted(ZOVRANE_CHECK_EXE);
        for (const std::string& arg : args)
            command += " " + Quoted(arg);
        command += " >" + Quoted(out.empty() ? Path("out") : out) + " 2>" + Quoted(err.empty() ? Path("err") : err)
                   + " </dev/null";
        const int raw = std::system(command.c_str());
        Result r;
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = ReadWholeFile(Path("out"));
        r.err = ReadWholeFile(Path("err"));
        return r;
    }
};

/// The deploy file of the defaults with one rifle for the US and a tank for
/// the Germans, its lines replaced (1 = the US header).
inline std::string Deploy(const Replaced& replaced = {})
{
    std::vector<std::string> lines = {
        "BEGIN-DEPLOY US 50",
        "RIFLE           9 5   10 5   10 6",
        "END-DEPLOY",
        "",
        "BEGIN-DEPLOY GERMAN 50",
        "TANK            1 7   2 7   2 8",
        "END-DEPLOY",
        "",
        "BEGIN-DEPLOY US-HYPOTHETICAL",
        "END-DEPLOY",
        "",
        "BEGIN-DEPLOY GERMAN-HYPOTHETICAL",
        "END-DEPLOY",
    };
    return CrLfFile(lines, replaced);
}
