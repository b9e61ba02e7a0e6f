#pragma once

#include <QString>
#include <QStringList>

/// Where the recovery files live and how they are named. Each running copy
/// of the editor owns one file, "<pid>-<token>.recovery", and holds the
/// lock file "<that name>.lock" beside it while it runs.
namespace ZRecoveryFolder {

/// "$XDG_STATE_HOME/zovrane", or "~/.local/state/zovrane" when the
/// variable is unset, empty or not an absolute path.
QString DefaultPath();

/// A name no other copy uses: this process's id and a random token.
QString NewFileName();

/// The lock file that goes with a recovery file.
QString LockPath(const QString& recoveryPath);

/// The recovery files in folder (every entry with the name's ending,
/// whatever kind of node it is), by absolute path.
QStringList Files(const QString& folder);
/// The lock files in folder, by absolute path.
QStringList Locks(const QString& folder);

} // namespace ZRecoveryFolder
