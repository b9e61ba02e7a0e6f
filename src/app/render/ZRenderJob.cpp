/*
 * Draws a map file, with a scenario's additions if one is named, into a PNG. Run fills a fresh
 * document, lets ZMapPainter render it and passes the picture to Write. Each step answers with a
 * text, empty for success, and the first one that is not empty ends the run, so the output path is
 * not touched until all input has been read.
 */
#include "ZRenderJob.h"

#include "doc/ZAtomicSave.h"
#include "doc/ZFileWriter.h"
#include "doc/ZReadProblem.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/core/ScenarioReader.h"
#include "scenario/core/ZSilentFormOps.h"
#include "view/render/ZMapPainter.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <memory>
#include <string_view>

namespace {
// Encodes the picture in memory first, so that the file is written by the
// same atomic save as the editor's files.
std::string Write(const QImage& image, const std::string& path)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return "cannot write '" + path + "': the picture could not be encoded";
    std::string error;
    // A view of png's own bytes, not a copy: png must stay unchanged until the save returns. The
    // size is passed because PNG data contains zero bytes.
    const std::string_view bytes(png.constData(), std::size_t(png.size()));
    if (!SaveAtomically(path, [bytes](ZFileWriter& file) { return file.Write(bytes); }, &error))
        return "cannot write '" + path + "': " + error;
    return {};
}
} // namespace

std::string ZRenderJob::Run() const
{
    auto doc = std::make_unique<CZovraneDoc>();
    // As after start-up: the new-document reset and both forms' defaults.
    doc->OnNewDocument();
    doc->ApplyDeployDefaults();
    doc->ApplyScenarioDefaults();
    const ZReadOutcome map = LoadMapFile(*doc, m_strMapPath);
    if (std::string error = ReadProblem(map, "map file", m_strMapPath); !error.empty())
        return error;
    if (!m_strScenarioPath.empty()) {
        ZSilentFormOps form;
        const ZReadOutcome outcome = LoadScenarioFile(*doc, m_strScenarioPath, form);
        if (std::string error = ReadProblem(outcome, "scenario file", m_strScenarioPath); !error.empty())
            return error;
    }
    return Write(ZMapPainter::Render(*doc), m_strOutputPath);
}
