#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

/// Keeps the editor to one copy per user. The first copy holds a lock file
/// for as long as it runs and listens on a local socket beside it, both in a
/// folder of the user's own (mode 0700). A later copy that finds the lock
/// held asks the running copy over the socket to come forward, handing it
/// the files it was given to open (see ZInstanceCaller), and ends once it
/// has answered. The lock of a copy that has ended is stale and is taken
/// over; a copy that is alive but does not answer (stopped, busy) is never
/// replaced: the later copy waits for its answer a while, then ends.
/// Something at the lock's path that no lock can be taken on (a folder, a
/// link, a file the user may not write) is set aside when no copy of this
/// user's listens on the socket. Copies take, clear and set aside the lock
/// one at a time (see ZFolderGuard).
class ZSingleInstance : public QObject {
    Q_OBJECT

public:
    /// How long a later copy waits for a running copy that does not answer.
    static constexpr std::chrono::milliseconds kAnswerWait{5000};

    /// folder holds the lock and the socket (see DefaultFolder); it is made
    /// if missing.
    explicit ZSingleInstance(QString folder, std::chrono::milliseconds answerWait = kAnswerWait,
                             QObject* parent = nullptr);
    /// Stops listening and removes the socket, then lets go of the lock.
    ~ZSingleInstance() override;

    /// "zovrane-<uid>" in the user's runtime folder, or in the temporary
    /// folder when XDG_RUNTIME_DIR is not set to an absolute path.
    static QString DefaultFolder();

    /// True when this copy is to run: no other copy runs (this copy now
    /// holds the lock and listens), or the folder or the lock cannot be used
    /// at all (the editor then runs without the guard, and says so on
    /// stderr). False when another copy runs: it has come forward, or it did
    /// not answer in time (said on stderr). files (absolute paths) are
    /// handed to the running copy with the request to come forward.
    bool Claim(const QStringList& files = {});

    /// Whether Claim made this copy the one that listens for later copies.
    bool IsListening() const;

    QString SocketPath() const;
    QString LockPath() const;

signals:
    /// In the first copy, each time a later copy asks it to come forward.
    void comeForwardRequested();
    /// In the first copy, after comeForwardRequested, when the later copy
    /// handed it files to open (absolute paths, in the order given).
    void openFilesRequested(const QStringList& paths);

private:
    /// What one attempt at the lock came to.
    enum class Take { kTaken, kHeld, kNoGuard };

    bool UsableFolder(QString* problem) const;
    Take TakeLock();
    void OnLockTaken();
    QString UnusableLock() const;
    bool SetAside(QString* done) const;
    bool CopyListens() const;
    void Listen();
    bool AskRunningCopy(QLocalSocket& socket);
    void WaitUntilFilesTaken(QLocalSocket& socket);
    bool IsOurSocketFile() const;
    void OnNewConnection();

    QString m_strFolder;
    std::chrono::milliseconds m_answerWait;
    QStringList m_filesToHand;
    std::unique_ptr<QLockFile> m_pLock;
    QLocalServer* m_pServer = nullptr;
};
