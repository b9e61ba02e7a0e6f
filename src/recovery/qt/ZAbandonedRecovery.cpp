#include "ZAbandonedRecovery.h"

#include "ZRecoveryFolder.h"
#include "recovery/core/ZRecoveryFile.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <unistd.h>

namespace {
// A lock whose owner is gone counts as free however young it is: the
// owner's process id tells (QLockFile's own check).
std::unique_ptr<QLockFile> TakeLock(const QString& recoveryPath)
{
    auto lock = std::make_unique<QLockFile>(ZRecoveryFolder::LockPath(recoveryPath));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

// Only a file that could have been ours goes: never what a link points
// to, a pipe or another user's file.
void RemoveIfOwnPlainFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymLink() && info.isFile() && info.ownerId() == ::geteuid())
        QFile::remove(path);
}

// A copy that ended before it wrote anything left its lock alone: taking
// and giving it back removes it, unless its copy still runs.
void RemoveLoneLocks(const QString& folder)
{
    const QStringList files = ZRecoveryFolder::Files(folder);
    for (const QString& lockPath : ZRecoveryFolder::Locks(folder)) {
        const QString recoveryPath = lockPath.chopped(ZRecoveryFolder::LockPath(QString()).size());
        if (files.contains(recoveryPath))
            continue;
        if (const std::unique_ptr<QLockFile> lock = TakeLock(recoveryPath))
            lock->unlock();
    }
}
} // namespace

std::vector<std::unique_ptr<ZAbandonedRecovery>> ZAbandonedRecovery::Claim(const QString& folder,
                                                                            const QString& except)
{
    RemoveLoneLocks(folder);
    std::vector<std::unique_ptr<ZAbandonedRecovery>> claimed;
    for (const QString& path : ZRecoveryFolder::Files(folder)) {
        if (path == except)
            continue;
        std::unique_ptr<QLockFile> lock = TakeLock(path);
        if (!lock)
            continue; // its copy still runs
        const ZRecoveryFile::Bytes file =
            ZRecoveryFile::Read(QFile::encodeName(path).toStdString(), ZRecoveryFormat::kMaxRecordBytes);
        std::optional<ZRecoveryRecord> record;
        if (file.outcome == ZRecoveryFile::Bytes::Outcome::kRead)
            record = ZRecoveryFormat::Read(file.bytes);
        if (!record) {
            if (file.outcome != ZRecoveryFile::Bytes::Outcome::kMissing) {
                qWarning().noquote() << "recovery file refused:" << path
                                     << QString::fromStdString(file.reason.empty() ? "not a record" : file.reason);
                RemoveIfOwnPlainFile(path);
            }
            continue;
        }
        claimed.push_back(std::unique_ptr<ZAbandonedRecovery>(
            new ZAbandonedRecovery(path, std::move(lock), std::move(*record))));
    }
    std::stable_sort(claimed.begin(), claimed.end(), [](const auto& a, const auto& b) {
        return a->m_record.writtenAt > b->m_record.writtenAt;
    });
    return claimed;
}

ZAbandonedRecovery::ZAbandonedRecovery(QString path, std::unique_ptr<QLockFile> lock, ZRecoveryRecord record)
    : m_strPath(std::move(path)), m_pLock(std::move(lock)), m_record(std::move(record))
{
}

ZAbandonedRecovery::~ZAbandonedRecovery()
{
    Release();
}

void ZAbandonedRecovery::Discard()
{
    RemoveIfOwnPlainFile(m_strPath);
    Release();
}

void ZAbandonedRecovery::Release()
{
    if (m_pLock)
        m_pLock->unlock();
    m_pLock.reset();
}
