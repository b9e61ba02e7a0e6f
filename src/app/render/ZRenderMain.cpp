// zovrane-render: draws a Close Combat map file, optionally with a
// scenario's setup zones and victory flags, to a 1500 x 900 PNG, exactly as
// the editor's map view shows it. Needs no display.
#include "app/render/ZRenderJob.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {
const char kUsage[] =
    "Usage: zovrane-render MAPFILE OUTPUT.png [--scenario SCENARIOFILE]\n"
    "\n"
    "Draws the map file MAPFILE as the Zovrane editor shows it (1500 x 900\n"
    "pixels: terrain, the editing grid) and writes it to OUTPUT.png.\n"
    "\n"
    "  --scenario SCENARIOFILE  also read a scenario file and draw its setup\n"
    "                           zones and victory flags\n"
    "  -h, --help               show this help and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when a file cannot be read or written,\n"
    "2 for wrong arguments.\n";

// Returns the exit status, so that main can report and leave in one statement. The message is
// passed as an argument, so a percent sign in what the user typed is printed as it is.
int UsageError(const char* message)
{
    std::fprintf(stderr, "zovrane-render: %s (try --help)\n", message);
    return 2;
}
} // namespace

// Whether the arguments are complete is tested only after the loop, so options may stand before,
// between or after the two paths. The help option ends the run at once, even without paths.
int main(int argc, char** argv)
{
    ZRenderJob job;
    std::string positional[2];
    int nPositional = 0;
    bool bScenario = false;
    bool bOptions = true; // until "--"
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (bOptions && arg == "--") {
            // Later arguments are all paths, even one such as "-a.map" or a second "--".
            bOptions = false;
        } else if (!bOptions || arg.size() < 2 || arg[0] != '-') {
            // An empty argument or a lone "-" also counts as a path. The test comes before the
            // store because positional has two places.
            if (nPositional >= 2)
                return UsageError("too many arguments");
            positional[nPositional++] = arg;
        } else if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--scenario") {
            if (i + 1 >= argc)
                return UsageError("--scenario needs a file");
            // The next argument is taken as it stands, even with a leading dash, and the loop
            // skips it.
            job.m_strScenarioPath = argv[++i];
            bScenario = true;
        } else if (arg.rfind("--scenario=", 0) == 0) {
            // Cuts the 11 characters of the prefix: "--scenario=a.txt" leaves "a.txt".
            job.m_strScenarioPath = arg.substr(std::strlen("--scenario="));
            bScenario = true;
        } else {
            return UsageError(("unknown option " + arg).c_str());
        }
    }
    if (nPositional < 2)
        return UsageError("needs MAPFILE and OUTPUT.png");
    // To the job an empty path means no scenario, so "--scenario=" would otherwise be dropped
    // without a word.
    if (bScenario && job.m_strScenarioPath.empty())
        return UsageError("--scenario needs a file");
    job.m_strMapPath = positional[0];
    job.m_strOutputPath = positional[1];

    const std::string error = job.Run();
    if (!error.empty()) {
        std::fprintf(stderr, "zovrane-render: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
