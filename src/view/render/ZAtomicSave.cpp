#include "ZAtomicSave.h"

#include <QSaveFile>

bool SaveAtomically(const QString& path, const std::function<bool(QIODevice&)>& write, QString* error)
{
    QSaveFile file(path);
    bool saved = file.open(QIODevice::WriteOnly);
    // A write the disk refuses only when the buffer goes out shows in
    // flush(); commit() alone would put the cut file in place of the old.
    if (saved && (!write(file) || !file.flush())) {
        file.cancelWriting();
        saved = false;
    }
    saved = saved && file.commit();
    if (!saved && error)
        *error = file.errorString();
    return saved;
}
