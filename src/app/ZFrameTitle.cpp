#include "ZFrameTitle.h"

#include "ui/qt/ZSavedFiles.h"

#include <QFileInfo>

namespace {
QString Part(const ZSavedFiles& saved, ZSavedFiles::File file)
{
    const QString path = saved.FilePath(file);
    // A name holding Qt's placeholder shows it as it is: "[*][*]" is a
    // literal "[*]".
    QString name = path.isEmpty() ? QStringLiteral("Untitled") : QFileInfo(path).fileName();
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return saved.IsModified(file) ? name + QStringLiteral("[*]") : name;
}
} // namespace

namespace ZFrameTitle {
QString Text(const ZSavedFiles& saved)
{
    return QStringLiteral("%1 \u2014 %2 \u2014 Zovrane")
        .arg(Part(saved, ZSavedFiles::kScenarioFile), Part(saved, ZSavedFiles::kDeployFile));
}
} // namespace ZFrameTitle
