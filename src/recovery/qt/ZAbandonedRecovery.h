#pragma once

#include "recovery/core/ZRecoveryRecord.h"

#include <QLockFile>
#include <QString>

#include <memory>
#include <vector>

/// A recovery file that a copy no longer running left behind, claimed by
/// this copy: its lock is held from the claim until Discard, Release or
/// the object's end, so that no other copy starting meanwhile asks about
/// it too.
class ZAbandonedRecovery {
public:
    /// The recovery files in folder whose copy no longer runs and whose
    /// record reads whole, newest first, each claimed. except (this copy's
    /// own file) is left out. A file refused as a record is left alone,
    /// unless it is a plain file of this user's, which goes.
    static std::vector<std::unique_ptr<ZAbandonedRecovery>> Claim(const QString& folder, const QString& except);

    ZAbandonedRecovery(const ZAbandonedRecovery&) = delete;
    ZAbandonedRecovery& operator=(const ZAbandonedRecovery&) = delete;
    ~ZAbandonedRecovery();

    const QString& Path() const { return m_strPath; }
    const ZRecoveryRecord& Record() const { return m_record; }

    /// Removes the file and gives up the claim.
    void Discard();
    /// Gives up the claim and leaves the file for a later start.
    void Release();

private:
    ZAbandonedRecovery(QString path, std::unique_ptr<QLockFile> lock, ZRecoveryRecord record);

    QString m_strPath;
    std::unique_ptr<QLockFile> m_pLock;
    ZRecoveryRecord m_record;
};
