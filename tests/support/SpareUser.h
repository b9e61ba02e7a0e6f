#pragma once

#include "FileText.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

/// Permission bits refuse nothing to root, so a test of what they refuse
/// means nothing there. SpareUser runs such a test as a local user without
/// privileges (uid and gid 65534) when the suite runs as root.
namespace SpareUser {

inline constexpr uid_t kUid = 65534;

/// As root: runs the current test once more, alone, in a new process of the
/// test's own program that has dropped to kUid (with a home, temporary,
/// configuration and runtime folder of that user's), waits for it, checks
/// that the test ran there, was not skipped and passed, and returns true:
/// the caller then returns at once. As any other user: returns false, and
/// the test goes on in this process.
inline bool RanTheTest()
{
    if (::geteuid() != 0)
        return false;
    const ::testing::TestInfo& test = *::testing::UnitTest::GetInstance()->current_test_info();
    std::error_code error;
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", error).string();
    std::string home = (std::filesystem::temp_directory_path() / "zovrane-spare-user-XXXXXX").string();
    if (error || !::mkdtemp(home.data())) {
        ADD_FAILURE() << "cannot prepare a run as another user";
        return true;
    }
    const std::string config = home + "/config";
    const std::string runtime = home + "/runtime";
    const std::string report = home + "/report.json";
    bool ready = true;
    for (const std::string& folder : {home, config, runtime})
        ready = ready && (folder == home || ::mkdir(folder.c_str(), 0700) == 0) &&
                ::chown(folder.c_str(), kUid, kUid) == 0 && ::chmod(folder.c_str(), 0700) == 0;

    // Everything the child needs is made before the fork: after it, only
    // calls that are safe in a child of a threaded process.
    const std::string filter = std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name();
    const std::string output = "--gtest_output=json:" + report;
    std::vector<std::string> variables{"HOME=" + home, "TMPDIR=" + home, "XDG_CONFIG_HOME=" + config,
                                       "XDG_RUNTIME_DIR=" + runtime};
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text(*variable);
        const std::string_view name = text.substr(0, text.find('='));
        if (name != "HOME" && name != "TMPDIR" && name != "XDG_CONFIG_HOME" && name != "XDG_RUNTIME_DIR")
            variables.emplace_back(text);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(filter.c_str()),
                            const_cast<char*>(output.c_str()), nullptr};

    int status = -1;
    const pid_t child = ready ? ::fork() : -1;
    if (child == 0) {
        if (::setgroups(0, nullptr) == 0 && ::setgid(kUid) == 0 && ::setuid(kUid) == 0 && ::getuid() == kUid &&
            ::chdir(home.c_str()) == 0)
            ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    const std::string outcome = ReadWholeFile(report);
    std::filesystem::remove_all(home, error);

    EXPECT_GT(child, 0) << "cannot start a run as another user";
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127 && outcome.empty())
        ADD_FAILURE() << "user " << kUid << " cannot run " << program
                      << ": its folders must be open to other users";
    else
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << "the test fails as user " << kUid << " (its output is above); wait status " << status;
    EXPECT_NE(outcome.find("\"result\": \"COMPLETED\""), std::string::npos) << "the test did not run there";
    EXPECT_EQ(outcome.find("\"result\": \"SKIPPED\""), std::string::npos) << "the test skipped there";
    return true;
}

/// In a child process before it runs its program (see
/// QProcess::setChildProcessModifier): leaves root for the spare user, or
/// ends the child with status 126 where it cannot.
inline void Become()
{
    if (::setgroups(0, nullptr) != 0 || ::setgid(kUid) != 0 || ::setuid(kUid) != 0)
        ::_exit(126);
}

/// Gives the node at path (not what a folder holds) to the spare user.
inline bool Give(const std::string& path)
{
    return ::lchown(path.c_str(), kUid, kUid) == 0;
}

} // namespace SpareUser
