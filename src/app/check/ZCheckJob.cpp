/*
 * Checks a scenario without a window: a fresh document is filled from the files, CheckDeployment
 * judges it, and each finding becomes one line on out. The map goes in before the scenario, and
 * the first problem ends the run with a single line on err, so no findings are printed after a
 * failed read. Run returns 2 in that case, 1 when a finding is an error, and 0 otherwise.
 */
#include "ZCheckJob.h"

#include "check/core/ZDeploymentCheck.h"
#include "check/core/ZFindingLine.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/core/ScenarioReader.h"
#include "scenario/core/ZSilentFormOps.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr int kUnreadable = 2;

/// Empty when the file was read, else why not, in one line.
std::string Problem(ZReadOutcome outcome, const std::string& what, const std::string& path)
{
    if (outcome == ZReadOutcome::kRead)
        return {};
    const char* reason = "read error";
    struct stat info { };
    // The outcome carries no cause, so the path is examined again here, from missing to wrong type
    // to no permission. Each errno is read straight after the call that set it.
    if (outcome == ZReadOutcome::kCannotOpen) {
        if (::stat(path.c_str(), &info) != 0)
            reason = std::strerror(errno);
        else if (S_ISDIR(info.st_mode))
            reason = "is a directory";
        else if (!S_ISREG(info.st_mode))
            reason = "not a regular file";
        else if (::access(path.c_str(), R_OK) != 0)
            reason = std::strerror(errno);
        else
            reason = "cannot be opened";
    }
    return "cannot read " + what + " '" + path + "': " + reason;
}

// Points into the vector of findings, which must stay alive and unchanged while these are in use.
struct ZPrintedFinding {
    const ZFinding* finding;
    ZFileLine where;
};
} // namespace

int ZCheckJob::Run(std::FILE* out, std::FILE* err) const
{
    auto doc = std::make_unique<CZovraneDoc>();
    // As after start-up: the new-document reset and both forms' defaults.
    doc->OnNewDocument();
    doc->ApplyDeployDefaults();
    doc->ApplyScenarioDefaults();
    std::string error;
    if (!m_strMapPath.empty())
        error = Problem(LoadMapFile(*doc, m_strMapPath), "map file", m_strMapPath);
    if (error.empty()) {
        ZSilentFormOps form;
        error = Problem(LoadScenarioFile(*doc, m_strScenarioPath, form), "scenario file", m_strScenarioPath);
    }
    if (error.empty() && !m_strDeployPath.empty())
        error = "cannot read deploy file '" + m_strDeployPath + "': this build reads no deploy files yet";
    if (!error.empty()) {
        std::fprintf(err, "zovrane-check: %s\n", error.c_str());
        return kUnreadable;
    }

    // The last argument says whether a map file was given for this run.
    const std::vector<ZFinding> findings
        = CheckDeployment(*doc, CheckInputFromScenarioFile(*doc, !m_strMapPath.empty()));
    std::vector<ZPrintedFinding> printed;
    for (const ZFinding& finding : findings)
        printed.push_back({ &finding, FindingLine(finding, *doc, nullptr) });
    std::stable_sort(printed.begin(), printed.end(), [](const ZPrintedFinding& a, const ZPrintedFinding& b) {
        return a.where.file != b.where.file ? a.where.file < b.where.file : a.where.line < b.where.line;
    });
    for (const ZPrintedFinding& p : printed) {
        const std::string& file = p.where.file == ZCheckFile::kDeploy ? m_strDeployPath : m_strScenarioPath;
        const char* severity = p.finding->severity == ZSeverity::kError ? "error" : "warning";
        // A line of 0 is no place in the file, so the number is left out.
        if (p.where.line > 0)
            std::fprintf(
                out, "%s:%d: %s: %s\n", file.c_str(), p.where.line, severity, p.finding->text.c_str());
        else
            std::fprintf(out, "%s: %s: %s\n", file.c_str(), severity, p.finding->text.c_str());
    }
    // Warnings alone still give 0.
    return HasError(findings) ? 1 : 0;
}
