#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

/// Keeps the editor to one copy per user. The first copy listens on a local
/// socket; a later copy connects, asks the first to come forward and ends.
/// A lock file around the check and the listen settles two copies started
/// at the same moment, and a socket left behind by a crashed copy is
/// removed before listening.
class ZSingleInstance : public QObject {
    Q_OBJECT

public:
    /// key: the socket's full path (see DefaultKey); the lock file is the
    /// same path with ".lock" added.
    explicit ZSingleInstance(QString key, QObject* parent = nullptr);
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
    bool AskRunningCopy();
    void OnNewConnection();

    QString m_strKey;
    QLocalServer* m_pServer = nullptr;
};
