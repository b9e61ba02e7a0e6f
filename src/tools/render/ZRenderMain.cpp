// zovrane-render: draws a Close Combat map file, optionally with a
// scenario's setup zones and victory flags and a deploy file's dots, to a
// 1500 x 900 PNG, exactly as the editor's map view shows it (with --labels,
// as it shows it with its markers labelled). Needs no display.
#include "tools/ZToolOptions.h"
#include "doc/ZVersion.h"
#include "tools/render/ZRenderJob.h"
#include "tools/ZToolOutput.h"
#include "doc/ZPrintable.h"

#include <QGuiApplication>

#include <cstdio>
#include <optional>
#include <string>

namespace {
const char kUsage[] =
    "Usage: zovrane-render MAPFILE OUTPUT.png [--scenario SCENARIOFILE]\n"
    "                      [--deploy DEPLOYFILE] [--tiles PICTURE] [--labels]\n"
    "\n"
    "Draws the map file MAPFILE as the Zovrane editor shows it (1500 x 900\n"
    "pixels: terrain, the editing grid) and writes it to OUTPUT.png.\n"
    "\n"
    "  --scenario SCENARIOFILE  also read a scenario file and draw its setup\n"
    "                           zones and victory flags\n"
    "  --deploy DEPLOYFILE      also read a deploy file and draw the dots of\n"
    "                           its units' and hypothetical positions\n"
    "  --tiles PICTURE          draw the terrain from this 800 x 600 tile\n"
    "                           picture (BMP, PNG or JPEG) instead of the\n"
    "                           built-in one\n"
    "  --labels                 draw the markers labelled, as the editor's\n"
    "                           View > Label Markers shows them: dots in their\n"
    "                           side's colour with slot numbers, zones tinted\n"
    "                           and named, flags named; zones the scenario\n"
    "                           holds without a frame on the map are dashed\n"
    "  -h, --help               show this help and exit\n"
    "  --version                show the version and exit\n"
    "\n"
    "Exit status: 0 on success, 1 when a file cannot be read or written (a\n"
    "deploy file the reader refuses, a tile picture that is not 800 x 600),\n"
    "2 for wrong arguments or a file plainly of another kind (a scenario\n"
    "given as the map, say). Messages that cannot be written count as a\n"
    "file that cannot be written.\n";

// Messages that did not get written are a file that could not be written.
int Finish(int status)
{
    return OutputWritten("zovrane-render") || status != 0 ? status : 1;
}

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "zovrane-render: %s (try --help)\n", message.c_str());
    return 2;
}

struct Option {
    const char* name;
    std::string ZRenderJob::*path;
};
} // namespace

int main(int argc, char** argv)
{
    ZRenderJob job;
    const Option options[] = {
        {"--scenario", &ZRenderJob::m_strScenarioPath},
        {"--deploy", &ZRenderJob::m_strDeployPath},
        {"--tiles", &ZRenderJob::m_strTilesPath},
    };
    std::string positional[2];
    int nPositional = 0;
    bool bOptions = true; // until "--"
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (bOptions && arg == "--") {
            bOptions = false;
            continue;
        }
        if (!bOptions || arg.size() < 2 || arg[0] != '-') {
            if (nPositional >= 2)
                return UsageError("too many arguments");
            positional[nPositional++] = arg;
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            std::fputs(kUsage, stdout);
            return Finish(0);
        }
        if (arg == "--version") {
            std::printf("zovrane-render %s\n", kZovraneVersion);
            return 0;
        }
        bool valueGiven = false;
        if (TakeSwitch("--labels", arg, valueGiven)) {
            if (valueGiven)
                return UsageError("--labels takes no value");
            job.m_bLabels = true;
            continue;
        }
        const Option* option = nullptr;
        std::string value;
        bool missing = false;
        for (const Option& o : options) {
            if (TakeOption(o.name, argc, argv, i, value, missing)) {
                option = &o;
                break;
            }
        }
        if (!option)
            return UsageError("unknown option " + Printable(arg));
        // A missing value and "--name=" alike leave value empty.
        if (value.empty())
            return UsageError(std::string(option->name) + " needs a file");
        job.*(option->path) = value;
    }
    if (nPositional < 2)
        return UsageError("needs MAPFILE and OUTPUT.png");
    job.m_strMapPath = positional[0];
    job.m_strOutputPath = positional[1];

    // Text needs the fonts, which need a QGuiApplication; its offscreen
    // platform needs no display. Qt reads no argument of ours, and its
    // notes on starting up (no runtime folder, say) are not the renderer's.
    std::optional<QGuiApplication> fonts;
    int fontArgc = 1;
    if (job.m_bLabels) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        fonts.emplace(fontArgc, argv);
        qInstallMessageHandler(previous);
    }
    bool refused = false;
    const std::string error = job.Run(stderr, &refused);
    if (!error.empty())
        std::fprintf(stderr, "zovrane-render: %s\n", error.c_str());
    return Finish(error.empty() ? 0 : refused ? 2 : 1);
}
