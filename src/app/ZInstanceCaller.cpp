#include "ZInstanceCaller.h"

#include <QLocalSocket>

#include <sys/socket.h>
#include <unistd.h>

namespace {
// The request line is short; more without a line end is no request.
constexpr qint64 kMaxRequest = 64;

// Whether the process at the other end of socket may ask: it runs as this
// user, or as root, who may do all this user may anyway.
bool MayAsk(const QLocalSocket& socket)
{
    ucred peer {};
    socklen_t length = sizeof(peer);
    const qintptr descriptor = socket.socketDescriptor();
    return descriptor >= 0
        && ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0
        && (peer.uid == ::geteuid() || peer.uid == 0);
}
} // namespace

ZInstanceCaller::ZInstanceCaller(QLocalSocket* socket)
    : m_pSocket(socket)
{
    socket->setParent(this);
    connect(socket, &QLocalSocket::disconnected, this, &QObject::deleteLater);
    // The list may name files to open: nobody else's is heard.
    if (!MayAsk(*socket)) {
        socket->abort();
        deleteLater();
        return;
    }
    connect(socket, &QLocalSocket::readyRead, this, &ZInstanceCaller::Read);
    // What arrived with the connection is read from the event loop, once
    // whoever made this caller has connected to its signals.
    QMetaObject::invokeMethod(this, &ZInstanceCaller::Read, Qt::QueuedConnection);
}

void ZInstanceCaller::Read()
{
    if (!m_files) {
        if (!m_pSocket->canReadLine()) {
            if (m_pSocket->bytesAvailable() > kMaxRequest)
                m_pSocket->abort();
            return;
        }
        if (m_pSocket->readLine() != kRequest) {
            m_pSocket->disconnectFromServer();
            return;
        }
        emit comeForwardRequested();
        m_pSocket->write(kAnswer);
        m_files.emplace();
    }
    // A caller without a list reads the answer and closes.
    if (m_pSocket->bytesAvailable() == 0)
        return;
    switch (m_files->ReadFrom(*m_pSocket)) {
    case ZHandedFiles::Status::kIncomplete:
        return;
    case ZHandedFiles::Status::kInvalid:
        m_pSocket->disconnectFromServer();
        return;
    case ZHandedFiles::Status::kComplete:
        m_pSocket->write(kFilesTaken);
        m_pSocket->disconnectFromServer(); // after the answer is written
        emit openFilesRequested(m_files->Files());
        return;
    }
}
