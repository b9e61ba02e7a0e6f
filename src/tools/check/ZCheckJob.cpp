/*
 * Loads up to three files into one document, runs the deployment check on it and prints the sorted
 * findings as text or JSON. The stages share one error string: once a stage fills it, the later
 * files are not read and the run ends before the check.
 */
#include "ZCheckJob.h"

#include "ZCheckJson.h"
#include "ZPrintedFinding.h"

#include "check/core/ZDeploymentCheck.h"
#include "check/core/ZFindingLine.h"
#include "deploy/core/DeployToolInput.h"
#include "doc/ZPrintable.h"
#include "doc/ZReadProblem.h"
#include "doc/ZWindows1252.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/core/ScenarioReader.h"
#include "scenario/core/ZScenarioCheckInput.h"

#include <algorithm>
#include <memory>

namespace {
constexpr int kUnreadable = 2;
} // namespace

int ZCheckJob::Run(std::FILE* out, std::FILE* err) const
{
    auto doc = std::make_unique<CZovraneDoc>();
    // As after start-up: the new-document reset and both forms' defaults.
    doc->OnNewDocument();
    doc->ApplyDeployDefaults();
    doc->ApplyScenarioDefaults();
    std::string error;
    // The map goes in first because reading one starts with the new-document reset, which would
    // drop a scenario already applied.
    if (!m_strMapPath.empty()) {
        const ZMapReadResult map = LoadMapFile(m_strMapPath);
        ApplyMapFile(*doc, map);
        error = ReadProblem(map.outcome, "map file", m_strMapPath, &map.refusal);
    }
    if (error.empty()) {
        const ZScenarioReadResult scenario = LoadScenarioFile(m_strScenarioPath);
        error = ReadProblem(scenario.m_outcome, "scenario file", m_strScenarioPath, &scenario.m_refusal);
        ApplyScenarioFile(*doc, scenario);
    }
    // Declared outside the branch because FindingLine takes it for each finding; without a deploy
    // path it stays as constructed.
    ZDeployReadResult deploy;
    if (error.empty() && !m_strDeployPath.empty())
        error = LoadDeployForTool(*doc, m_strDeployPath, deploy, err);
    if (!error.empty()) {
        std::fprintf(err, "zovrane-check: %s\n", error.c_str());
        return kUnreadable;
    }

    const std::vector<ZFinding> findings
        = CheckDeployment(*doc, CheckInputFromScenarioFile(*doc, !m_strMapPath.empty()));
    std::vector<ZPrintedFinding> printed;
    // Each entry points into findings, so that vector must stay alive and unchanged until printing
    // ends.
    for (const ZFinding& finding : findings)
        printed.push_back({ &finding, FindingLine(finding, *doc, &deploy) });
    std::stable_sort(printed.begin(), printed.end(), [](const ZPrintedFinding& a, const ZPrintedFinding& b) {
        return a.where.file != b.where.file ? a.where.file < b.where.file : a.where.line < b.where.line;
    });
    if (m_format == ZCheckFormat::kJson) {
        std::fputs(CheckJson(printed, m_strScenarioPath, m_strDeployPath).c_str(), out);
        return HasError(findings) ? 1 : 0;
    }
    for (const ZPrintedFinding& p : printed) {
        // One finding is one line, whatever the path or a name holds.
        const std::string file = Printable(p.where.file == ZCheckFile::kDeploy ? m_strDeployPath : m_strScenarioPath);
        const char* severity = p.finding->severity == ZSeverity::kError ? "error" : "warning";
        // A finding quotes names in the files' Windows-1252 bytes; the terminal reads UTF-8.
        const std::string text = Printable(ZWindows1252::ToUtf8(p.finding->text));
        // A finding without a positive line number is printed with the file name alone, and the
        // sort has put it ahead of that file's numbered ones.
        if (p.where.line > 0)
            std::fprintf(out, "%s:%d: %s: %s\n", file.c_str(), p.where.line, severity, text.c_str());
        else
            std::fprintf(out, "%s: %s: %s\n", file.c_str(), severity, text.c_str());
    }
    return HasError(findings) ? 1 : 0;
}
