/*
 * Runs a command-line tool in a forked child and polls until it ends or its time is up. The
 * argument array is built before the fork, redirections and the write limit touch the child alone,
 * and the files are read back only after it has ended.
 */
#include "ToolRun.h"

#include "BadInputSupport.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {
void Redirect(const std::string& path, int fd)
{
    if (path.empty())
        return;
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (file >= 0)
        ::dup2(file, fd);
}
} // namespace

ToolOutcome RunTool(const std::string& program, const std::vector<std::string>& args, const ToolRunSetup& setup)
{
    std::vector<char*> argv;
    std::string name = program;
    argv.push_back(name.data());
    // argv points into these strings, so copies must not change once the pointers are taken.
    std::vector<std::string> copies = args;
    for (std::string& arg : copies)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    ToolOutcome outcome;
    const pid_t pid = ::fork();
    if (pid == 0) {
        Redirect(setup.errorFile, 2);
        Redirect(setup.outputFile, 1);
        // The ignored signal and the lowered soft limit both survive the exec.
        if (setup.fileSizeLimit > 0) {
            ::signal(SIGXFSZ, SIG_IGN); // a refused write fails instead of ending the process
            rlimit limit{};
            ::getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = rlim_t(setup.fileSizeLimit);
            ::setrlimit(RLIMIT_FSIZE, &limit);
        }
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    if (pid < 0)
        return outcome;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        // The wait after the kill reaps the child; finished stays false and the texts empty.
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return outcome;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    outcome.finished = true;
    outcome.signalled = WIFSIGNALED(status);
    // A program that cannot be executed gives 127, one ended by a signal -1.
    outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    outcome.errorText = ReadWholeFile(setup.errorFile);
    // Reading /dev/full back would yield zero bytes without end.
    if (!setup.outputFile.empty() && setup.outputFile.rfind("/dev/", 0) != 0)
        outcome.outputText = ReadWholeFile(setup.outputFile);
    return outcome;
}
