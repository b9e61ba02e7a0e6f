#include "ZRenderJob.h"

#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/core/ScenarioReader.h"
#include "scenario/core/ZSilentFormOps.h"
#include "view/render/ZAtomicSave.h"
#include "view/render/ZMapPainter.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>

#include <memory>

namespace {
QString Local(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// Why a file cannot be read, in a few words.
std::string Unreadable(const std::string& what, const std::string& path)
{
    const QFileInfo info(Local(path));
    const char* reason = !info.exists()  ? "no such file"
                         : info.isDir()  ? "is a directory"
                         : !info.isFile() ? "not a regular file"
                                          : "permission denied";
    return "cannot read " + what + " '" + path + "': " + reason;
}

// Empty when the read succeeded, else the reason, one line.
std::string Problem(ZReadOutcome outcome, const std::string& what, const std::string& path)
{
    switch (outcome) {
    case ZReadOutcome::kRead: return {};
    case ZReadOutcome::kCannotOpen: return Unreadable(what, path);
    case ZReadOutcome::kReadError: break;
    }
    return "cannot read " + what + " '" + path + "': read error";
}

std::string Write(const QImage& image, const std::string& path)
{
    QString error;
    if (!SaveAtomically(Local(path), [&image](QIODevice& file) { return image.save(&file, "PNG"); }, &error))
        return "cannot write '" + path + "': " + error.toLocal8Bit().toStdString();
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
    if (std::string error = Problem(map, "map file", m_strMapPath); !error.empty())
        return error;
    if (!m_strScenarioPath.empty()) {
        ZSilentFormOps form;
        const ZReadOutcome outcome = LoadScenarioFile(*doc, m_strScenarioPath, form);
        if (std::string error = Problem(outcome, "scenario file", m_strScenarioPath); !error.empty())
            return error;
    }
    return Write(ZMapPainter::Render(*doc), m_strOutputPath);
}
