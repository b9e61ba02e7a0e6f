#pragma once

#include <QAbstractFileIconProvider>

/// Icons and type names for the file dialogs, chosen from a file's name and
/// kind (folder, file, drive) alone: no file is ever opened to show it. Qt's
/// own provider reads a file's first bytes to guess its type, which opens
/// every file listed and never returns on a file like /proc/kmsg.
class ZFileIconProvider : public QAbstractFileIconProvider {
public:
    QIcon icon(IconType type) const override;
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;
};
