#include "ZSingleInstance.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace {
// The one message a later copy sends.
constexpr char kComeForward[] = "come-forward\n";
constexpr int kConnectTimeoutMs = 2000;
constexpr int kLockTimeoutMs = 10000;
} // namespace

ZSingleInstance::ZSingleInstance(QString key, QObject* parent) : QObject(parent), m_strKey(std::move(key)) {}

ZSingleInstance::~ZSingleInstance() = default;

QString ZSingleInstance::DefaultKey()
{
    // The runtime folder is private to the user (0700), so no other user
    // can take or spoof the socket; the uid in the name keeps the /tmp
    // fallback apart between users too.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir + QStringLiteral("/MarrowfenClass-") + QString::number(::getuid());
}

bool ZSingleInstance::Claim()
{
    QDir().mkpath(QFileInfo(m_strKey).absolutePath());
    QLockFile lock(m_strKey + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockTimeoutMs))
        qWarning() << "Zovrane: could not take the start-up lock" << lock.fileName();

    if (AskRunningCopy())
        return false;

    // Nobody answered: whatever socket file is there was left by a copy
    // that ended without removing it.
    QLocalServer::removeServer(m_strKey);
    auto* server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_strKey)) {
        qWarning() << "Zovrane: cannot listen on" << m_strKey << server->errorString();
        delete server;
        return true;
    }
    m_pServer = server;
    connect(m_pServer, &QLocalServer::newConnection, this, &ZSingleInstance::OnNewConnection);
    return true;
}

bool ZSingleInstance::IsListening() const
{
    return m_pServer && m_pServer->isListening();
}

bool ZSingleInstance::AskRunningCopy()
{
    QLocalSocket socket;
    socket.connectToServer(m_strKey);
    if (!socket.waitForConnected(kConnectTimeoutMs))
        return false;
    socket.write(kComeForward);
    socket.waitForBytesWritten(kConnectTimeoutMs);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(kConnectTimeoutMs);
    return true;
}

void ZSingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        auto readRequest = [this, socket] {
            if (!socket->canReadLine()) {
                // Only one short line is ever expected.
                if (socket->bytesAvailable() > 64)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine();
            socket->disconnectFromServer();
            if (line == kComeForward && m_onComeForward)
                m_onComeForward();
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        readRequest();
    }
}
