#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QSocketNotifier;

/// Keeps the editor to one copy per user. The first copy listens on a Unix
/// domain socket; a later copy connects, asks the first to come forward and
/// ends. A lock file around the check and the listen settles two copies
/// started at the same moment, and a socket left behind by a crashed copy is
/// removed before listening. Plain POSIX sockets watched by a
/// QSocketNotifier: the editor needs no network library for this.
class ZSingleInstance : public QObject {
    Q_OBJECT

public:
    /// key: the socket's full path (see DefaultKey); the lock file is the
    /// same path with ".lock" added.
    explicit ZSingleInstance(QString key, QObject* parent = nullptr);
    /// Stops listening and removes the socket file, unless another copy has
    /// put its own socket there since.
    ~ZSingleInstance() override;

    /// "MarrowfenClass-<uid>" in the user's runtime folder.
    static QString DefaultKey();

    /// True when no other copy runs: this copy now listens for later ones.
    /// False when another copy answered: it has been asked to come forward.
    /// If the socket cannot be set up at all the editor runs anyway (true),
    /// without the guard.
    bool Claim();

    /// Whether Claim made this copy the listening one.
    bool IsListening() const;

    /// Called in the first copy each time a later copy asks it to come forward.
    std::function<void()> m_onComeForward;

private:
    struct Caller;

    bool AskRunningCopy();
    bool Listen();
    void OnNewConnection();
    void OnCallerReadable(Caller* caller);
    void DropCaller(Caller* caller);

    QString m_strKey;
    int m_nListenFd = -1;
    QSocketNotifier* m_pNotifier = nullptr;
    // Identity of the socket file this copy made, so that it removes only its own.
    unsigned long long m_nSocketDevice = 0;
    unsigned long long m_nSocketInode = 0;
    std::vector<std::unique_ptr<Caller>> m_callers;
};
