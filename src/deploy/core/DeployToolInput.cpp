/*
 * Loads a deploy file into the document for a command-line tool and turns each kind of failure
 * into a single returned text.
 */
#include "DeployToolInput.h"

#include "deploy/core/DeployReader.h"
#include "doc/ZPrintable.h"
#include "doc/ZReadProblem.h"
#include "doc/ZWindows1252.h"

std::string LoadDeployForTool(CZovraneDoc& doc, const std::string& path, ZDeployReadResult& result,
                              std::FILE* notes)
{
    result = LoadDeployFile(path);
    if (result.m_status == ZDeployReadResult::Status::kUnreadable)
        return ReadProblem(result.m_readOutcome, "deploy file", path);
    if (result.m_status == ZDeployReadResult::Status::kOtherKind)
        return CannotRead("deploy file", path, result.m_refusal.Reason());
    // Asked after the two statuses that have reasons of their own. What is left is the reader's
    // message, which quotes Windows-1252 bytes and so is converted.
    if (!result.Accepted())
        return CannotRead("deploy file", path, ZWindows1252::ToUtf8(result.m_strMessage));
    // The return value can be ignored, since Accepted was tested above.
    ApplyDeployFile(doc, result);
    for (const std::string& note : result.m_notes)
        std::fprintf(notes, "%s: note: %s\n", Printable(path).c_str(), Printable(ZWindows1252::ToUtf8(note)).c_str());
    return {};
}
