// zovrane-check: checks a Close Combat scenario file, and the deploy file
// that goes with it, against what the game needs, and prints what will
// break the game (errors) and what is likely a mistake (warnings), one a
// line, as compilers do, or one JSON document for scripts. Needs no display.
#include "tools/ZToolOptions.h"
#include "tools/ZToolOutput.h"
#include "doc/ZVersion.h"
#include "tools/check/ZCheckJob.h"
#include "doc/ZPrintable.h"

#include <cstdio>
#include <optional>
#include <string>

namespace {
// Printed unchanged by --help. The exit statuses promised here come from UsageError, Finish and
// the status Run returns, so a change to one of them has to be made in this text too.
const char kUsage[] = "Usage: zovrane-check [--map MAPFILE] --scenario SCENARIOFILE [--deploy DEPLOYFILE]\n"
                      "                     [--format FORMAT]\n"
                      "\n"
                      "Reads the scenario file (and the map and deploy files) as the Zovrane\n"
                      "editor would and checks the setup zones, victory locations and unit\n"
                      "positions. Prints one finding a line:\n"
                      "\n"
                      "  FILE:LINE: error: TEXT      the game will break on it, or read it otherwise\n"
                      "  FILE:LINE: warning: TEXT    likely a mistake\n"
                      "\n"
                      "  --map MAPFILE            the map loaded: the scenario must name it\n"
                      "  --scenario SCENARIOFILE  the scenario file to check (required)\n"
                      "  --deploy DEPLOYFILE      also check the units of this deploy file\n"
                      "  --format FORMAT          text (the default): one finding a line; json: one\n"
                      "                           JSON document of the findings and their counts\n"
                      "  -h, --help               show this help and exit\n"
                      "  --version                show the version and exit\n"
                      "\n"
                      "Exit status: 0 when no finding is an error, 1 when one is, 2 for wrong\n"
                      "arguments, a file that cannot be read or one plainly of another kind\n"
                      "(a deploy file given as the scenario, say), and when the findings\n"
                      "cannot be written.\n";

// A run whose output did not get written has failed, whatever it found.
int Finish(int status)
{
    // The 2 replaces a 1 as well as a 0, so that status 1 still means the findings were written
    // out.
    return OutputWritten("zovrane-check") ? status : 2;
}

// Returns the status instead of exiting, so the caller has to return it from main. The message
// goes to stderr, which leaves stdout empty for a script that reads JSON.
int UsageError(const std::string& message)
{
    std::fprintf(stderr, "zovrane-check: %s (try --help)\n", message.c_str());
    return 2;
}

/// The format a --format value names, nothing for another value.
std::optional<ZCheckFormat> FormatNamed(const std::string& name)
{
    // The match is exact and case-sensitive: "JSON" and an empty value both give nothing.
    if (name == "text")
        return ZCheckFormat::kText;
    if (name == "json")
        return ZCheckFormat::kJson;
    return std::nullopt;
}
} // namespace

int main(int argc, char** argv)
{
    ZCheckJob job;
    bool bScenario = false;
    bool bMap = false;
    bool bDeploy = false;
    // Arguments are handled left to right and the first one that ends the run decides: "--help
    // --bogus" prints the help, "--bogus --help" is a usage error with status 2.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        bool missing = false;
        std::string format;
        if (TakeOption("--format", argc, argv, i, format, missing)) {
            const std::optional<ZCheckFormat> named = FormatNamed(format);
            // One message serves a missing value and an unknown name alike; past this test named
            // holds a value.
            if (missing || !named)
                return UsageError("--format takes text or json");
            job.m_format = *named;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return Finish(0);
        }
        if (arg == "--version") {
            std::printf("zovrane-check %s\n", kZovraneVersion);
            return Finish(0);
        }
        // The file options have to be tried before the test for a leading dash, which would report
        // them as unknown. A lone "-" or an empty argument is too short for that test and ends as
        // an unexpected argument.
        if (TakeOption("--scenario", argc, argv, i, job.m_strScenarioPath, missing))
            bScenario = true;
        else if (TakeOption("--map", argc, argv, i, job.m_strMapPath, missing))
            bMap = true;
        else if (TakeOption("--deploy", argc, argv, i, job.m_strDeployPath, missing))
            bDeploy = true;
        else if (arg.size() > 1 && arg[0] == '-')
            return UsageError("unknown option " + Printable(arg));
        else
            return UsageError("unexpected argument " + Printable(arg));
        if (missing)
            return UsageError(Printable(arg) + " needs a file");
    }
    if (!bScenario)
        return UsageError("needs --scenario FILE");
    // The flags tell an option given with an empty name from one left out: --deploy "" is refused,
    // while no --deploy at all leaves the path empty and passes.
    if ((bScenario && job.m_strScenarioPath.empty()) || (bMap && job.m_strMapPath.empty())
        || (bDeploy && job.m_strDeployPath.empty()))
        return UsageError("an empty file name");
    // Run has done its printing before Finish looks at the output, so a failed write of the
    // findings still turns the status into 2.
    return Finish(job.Run(stdout, stderr));
}
