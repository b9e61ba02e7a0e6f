#include "ZOpenOrder.h"

#include "doc/ZFileBytes.h"
#include "ui/qt/ZPathText.h"

#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {
using Kind = ZFileKind::Kind;

// The kind a file without a clear mark is taken for by its name; none for
// a name of no kind.
std::optional<Kind> KindByName(const QString& fileName)
{
    const auto startsWith
        = [&](const char* word) { return fileName.startsWith(QLatin1String(word), Qt::CaseInsensitive); };
    if (startsWith("Map"))
        return Kind::kMap;
    if (startsWith("Scenario"))
        return Kind::kScenario;
    if (startsWith("Deploy"))
        return Kind::kDeploy;
    return std::nullopt;
}

int Rank(Kind kind)
{
    return kind == Kind::kMap ? 0 : kind == Kind::kScenario ? 1 : 2;
}
} // namespace

ZOpenOrder ZOpenOrder::Sort(const QStringList& paths)
{
    ZOpenOrder order;
    for (const QString& given : paths) {
        const QFileInfo info(given);
        const std::string path = ZPathText::ToBytes(info.absoluteFilePath());
        // Only a regular file is opened: reading a named pipe would wait for a writer.
        const ZFileBytes first = ReadFileBytes(path, ZFileKind::kBytesLooked);
        if (first.outcome != ZReadOutcome::kRead) {
            order.m_refused << QStringLiteral("%1 can not be opened.").arg(info.fileName());
            continue;
        }
        const ZFileKind kind = ZFileKind::Recognise(first.bytes);
        std::optional<Kind> taken;
        if (kind.m_kind == Kind::kUnknown)
            taken = KindByName(info.fileName());
        else if (kind.m_kind != Kind::kBinary)
            taken = kind.m_kind;
        if (taken)
            order.m_files.push_back({ *taken, path });
        else
            order.m_refused
                << QStringLiteral("%1 is not a map, scenario or deploy file.").arg(info.fileName());
    }
    std::stable_sort(order.m_files.begin(), order.m_files.end(),
        [](const File& a, const File& b) { return Rank(a.kind) < Rank(b.kind); });
    return order;
}
