#include "ZCheckJob.h"

#include "check/core/ZDeploymentCheck.h"
#include "check/core/ZFindingLine.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/ZPathReads.h"

#include <algorithm>
#include <memory>

namespace {
constexpr int kUnreadable = 2;

struct ZPrintedFinding {
    const ZFinding* m_pFinding;
    ZFileLine m_where;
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
        error = ReadMapFilePath(*doc, m_strMapPath);
    if (error.empty())
        error = ReadScenarioFilePath(*doc, m_strScenarioPath);
    if (error.empty() && !m_strDeployPath.empty())
        error = "cannot read deploy file '" + m_strDeployPath + "': this build reads no deploy files yet";
    if (!error.empty()) {
        std::fprintf(err, "zovrane-check: %s\n", error.c_str());
        return kUnreadable;
    }

    const std::vector<ZFinding> findings
        = CheckDeployment(*doc, CheckInputFromScenarioFile(*doc, !m_strMapPath.empty()));
    std::vector<ZPrintedFinding> printed;
    for (const ZFinding& finding : findings)
        printed.push_back({ &finding, FindingLine(finding, *doc, nullptr) });
    std::stable_sort(printed.begin(), printed.end(), [](const ZPrintedFinding& a, const ZPrintedFinding& b) {
        return a.m_where.m_file != b.m_where.m_file ? a.m_where.m_file < b.m_where.m_file
                                                    : a.m_where.m_nLine < b.m_where.m_nLine;
    });
    for (const ZPrintedFinding& p : printed) {
        const std::string& file
            = p.m_where.m_file == ZCheckFile::kDeploy ? m_strDeployPath : m_strScenarioPath;
        const char* severity = p.m_pFinding->m_severity == ZSeverity::kError ? "error" : "warning";
        if (p.m_where.m_nLine > 0)
            std::fprintf(out, "%s:%d: %s: %s\n", file.c_str(), p.m_where.m_nLine, severity,
                p.m_pFinding->m_strText.c_str());
        else
            std::fprintf(out, "%s: %s: %s\n", file.c_str(), severity, p.m_pFinding->m_strText.c_str());
    }
    return HasError(findings) ? 1 : 0;
}
