#include "ZRenderJob.h"

#include "doc/ZAtomicSave.h"
#include "doc/ZFileWriter.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/core/ScenarioReader.h"
#include "scenario/core/ZSilentFormOps.h"
#include "view/render/ZMapPainter.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Why a file cannot be read, as the system says it. Paths stay the bytes
// the command line gave: a name that is not valid UTF-8 still names its file.
std::string Unreadable(const std::string& what, const std::string& path)
{
    struct stat info {};
    std::string reason;
    if (::stat(path.c_str(), &info) != 0)
        reason = std::strerror(errno);
    else if (S_ISDIR(info.st_mode))
        reason = std::strerror(EISDIR);
    else if (!S_ISREG(info.st_mode))
        reason = "not a regular file";
    else if (const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); fd < 0)
        reason = std::strerror(errno);
    else {
        ::close(fd);
        reason = "cannot be opened";
    }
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

// Encodes the picture in memory first, so that the file is written by the
// same atomic save as the editor's files.
std::string Write(const QImage& image, const std::string& path)
{
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return "cannot write '" + path + "': the picture could not be encoded";
    std::string error;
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
