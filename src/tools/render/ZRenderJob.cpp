#include "ZRenderJob.h"

#include "deploy/core/DeployReader.h"
#include "deploy/core/DeployToolInput.h"
#include "doc/ZAtomicSave.h"
#include "doc/ZPrintable.h"
#include "doc/ZReadProblem.h"
#include "doc/ZReadRefusal.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/core/ScenarioReader.h"
#include "view/render/ZMapImages.h"
#include "view/render/ZMapPainter.h"
#include "view/render/ZMapPng.h"
#include "view/render/ZTilePicture.h"

#include <QByteArray>
#include <QImage>

#include <memory>
#include <string_view>

namespace {
// Encoded in memory first, so that the file is written by the same atomic
// save as the editor's files.
std::string Write(const QImage& image, const std::string& path)
{
    const QByteArray png = EncodeMapPng(image);
    if (png.isEmpty())
        return "cannot write '" + Printable(path) + "': the picture could not be encoded";
    std::string error;
    const std::string_view bytes(png.constData(), std::size_t(png.size()));
    if (!SaveAtomically(path, bytes, &error))
        return "cannot write '" + Printable(path) + "': " + error;
    return {};
}

std::string UseTilePicture(const std::string& path)
{
    const ZTilePicture picture = ZTilePicture::Read(path);
    switch (picture.m_status) {
    case ZTilePicture::Status::kRead:
        ZMapImages::UseTiles(picture.m_image);
        return {};
    case ZTilePicture::Status::kCannotOpen:
    case ZTilePicture::Status::kReadError:
        // The reason is the system's, or "read error".
        return CannotRead("tile picture", path, picture.Reason());
    default:
        return "cannot use tile picture '" + Printable(path) + "': " + picture.Reason();
    }
}
} // namespace

std::string ZRenderJob::Run(std::FILE* notes, bool* refused) const
{
    // A file refused before it is read (plainly of another kind, a map name the
    // game cannot hold) is the wrong file given, as a bad argument is.
    const auto problem = [&](ZReadOutcome outcome, const ZReadRefusal& refusal, const char* what,
                             const std::string& path) {
        if (refused)
            *refused = outcome == ZReadOutcome::kRefused;
        return ReadProblem(outcome, what, path, &refusal);
    };
    auto doc = std::make_unique<CZovraneDoc>();
    // As after start-up: the new-document reset and both forms' defaults.
    doc->OnNewDocument();
    doc->ApplyDeployDefaults();
    doc->ApplyScenarioDefaults();
    const ZMapReadResult map = LoadMapFile(m_strMapPath);
    ApplyMapFile(*doc, map);
    if (std::string error = problem(map.outcome, map.refusal, "map file", m_strMapPath); !error.empty())
        return error;
    if (!m_strScenarioPath.empty()) {
        const ZScenarioReadResult scenario = LoadScenarioFile(m_strScenarioPath);
        if (std::string error =
                problem(scenario.m_outcome, scenario.m_refusal, "scenario file", m_strScenarioPath);
            !error.empty())
            return error;
        ApplyScenarioFile(*doc, scenario);
    }
    if (!m_strDeployPath.empty()) {
        ZDeployReadResult deploy;
        if (std::string error = LoadDeployForTool(*doc, m_strDeployPath, deploy, notes); !error.empty()) {
            if (refused)
                *refused = deploy.m_status == ZDeployReadResult::Status::kOtherKind;
            return error;
        }
        ShowDeployMarkers(*doc);
    }
    if (!m_strTilesPath.empty())
        if (std::string error = UseTilePicture(m_strTilesPath); !error.empty())
            return error;
    return Write(ZMapPainter::Render(*doc, m_bLabels ? ZDrawOptions::Screen(true) : ZDrawOptions{}), m_strOutputPath);
}
