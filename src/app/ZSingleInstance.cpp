#include "ZSingleInstance.h"

#include "ZHandedFiles.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

namespace {
// The request a later copy sends, and the running copy's answer. A later
// copy with files to open sends their list right after the request, and the
// running copy answers it too once it has the list whole. A copy that knows
// no list answers the request alone, as before.
constexpr char kComeForward[] = "come-forward\n";
constexpr char kCameForward[] = "came-forward\n";
constexpr char kTookFiles[] = "took-files\n";
constexpr qint64 kMaxRequest = 64;
// One step of waiting for the running copy, between looks at its lock.
constexpr int kStepMs = 100;
constexpr int kRetryMs = 20;

void Warn(const QString& text)
{
    qWarning().noquote() << QStringLiteral("Zovrane: ") + text;
}

// Whether the process at the other end of a connected local socket runs as
// this user: anybody else's listener is never taken for a running copy.
bool PeerIsThisUser(qintptr descriptor)
{
    ucred peer{};
    socklen_t length = sizeof(peer);
    return descriptor >= 0 &&
           ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
           peer.uid == ::geteuid();
}
} // namespace

ZSingleInstance::ZSingleInstance(QString folder, std::chrono::milliseconds answerWait, QObject* parent)
    : QObject(parent), m_strFolder(std::move(folder)), m_answerWait(answerWait)
{
}

ZSingleInstance::~ZSingleInstance()
{
    // The socket goes while the lock is still held, so it is never a
    // successor's socket that is removed.
    delete m_pServer;
    m_pLock.reset();
}

QString ZSingleInstance::DefaultFolder()
{
    // The runtime folder must be an absolute path to count.
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!QDir::isAbsolutePath(base))
        base = QDir::tempPath();
    return base + QStringLiteral("/zovrane-") + QString::number(::geteuid());
}

QString ZSingleInstance::SocketPath() const
{
    return m_strFolder + QStringLiteral("/MarrowfenClass");
}

QString ZSingleInstance::LockPath() const
{
    return m_strFolder + QStringLiteral("/MarrowfenClass.lock");
}

bool ZSingleInstance::IsListening() const
{
    return m_pServer != nullptr;
}

bool ZSingleInstance::Claim(const QStringList& files)
{
    m_filesToHand = files;
    QString problem;
    if (!UsableFolder(&problem)) {
        Warn(QStringLiteral("%1 is not a private folder of this user (%2); running without the single-instance guard")
                 .arg(m_strFolder, problem));
        return true;
    }
    m_pLock = std::make_unique<QLockFile>(LockPath());
    // A lock file is stale once the copy that wrote it has ended (the
    // system drops that copy's lock on the file, and its process is gone);
    // one that cannot be read at all also becomes stale with age. A live
    // holder keeps its lock on the file and is never taken over.
    QLocalSocket socket;
    const QDeadlineTimer deadline(m_answerWait);
    for (;;) {
        if (m_pLock->tryLock(0)) {
            Listen();
            return true;
        }
        if (m_pLock->error() != QLockFile::LockFailedError) {
            Warn(QStringLiteral("cannot take the lock %1; running without the single-instance guard").arg(LockPath()));
            m_pLock.reset();
            return true;
        }
        if (AskRunningCopy(socket)) {
            m_pLock.reset();
            return false;
        }
        if (deadline.hasExpired())
            break;
    }
    qint64 pid = 0;
    m_pLock->getLockInfo(&pid, nullptr, nullptr);
    Warn(QStringLiteral("the copy already running (process %1) does not answer; this copy ends").arg(pid));
    m_pLock.reset();
    return false;
}

// Makes the folder (mode 0700) if it is missing, then checks that it is a
// folder of this user's that nobody else can enter: no other user can then
// put a lock, a socket or a listener of their own where this copy looks.
bool ZSingleInstance::UsableFolder(QString* problem) const
{
    const QByteArray name = QFile::encodeName(m_strFolder);
    if (::mkdir(name.constData(), S_IRWXU) == 0) {
        ::chmod(name.constData(), S_IRWXU); // whatever the umask took away
    } else if (errno != EEXIST) {
        *problem = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0)
        *problem = QString::fromLocal8Bit(std::strerror(errno));
    else if (!S_ISDIR(info.st_mode))
        *problem = QStringLiteral("not a folder");
    else if (info.st_uid != ::geteuid())
        *problem = QStringLiteral("owned by user %1").arg(info.st_uid);
    else if ((info.st_mode & 07777) != S_IRWXU)
        *problem = QStringLiteral("mode %1, not 700").arg(info.st_mode & 07777, 0, 8);
    else
        return true;
    return false;
}

void ZSingleInstance::Listen()
{
    // This copy holds the lock, so whatever is at the socket's path was left
    // by a copy that has ended, or put there by hand: in the user's own
    // folder it is ours to clear. A folder with files in it stays.
    const QString path = SocketPath();
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0)
        S_ISDIR(info.st_mode) ? ::rmdir(name.constData()) : ::unlink(name.constData());

    auto* server = new QLocalServer(this);
    if (!server->listen(path)) {
        // The lock still keeps later copies from starting; they only cannot
        // bring this one forward.
        Warn(QStringLiteral("cannot listen on %1 (%2); a later copy cannot bring this one forward")
                 .arg(path, server->errorString()));
        delete server;
        return;
    }
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    m_pServer = server;
    connect(m_pServer, &QLocalServer::newConnection, this, &ZSingleInstance::OnNewConnection);
}

// Only a socket file of this user's own is connected to; a link is not
// followed to whatever it names.
bool ZSingleInstance::IsOurSocketFile() const
{
    struct stat info {};
    return ::lstat(QFile::encodeName(SocketPath()).constData(), &info) == 0 && S_ISSOCK(info.st_mode) &&
           info.st_uid == ::geteuid();
}

// One step of asking the copy that holds the lock: connects if not yet
// connected and sends the request (to a listener of this user's only), then
// waits a little for the answer. True once the copy has come forward.
bool ZSingleInstance::AskRunningCopy(QLocalSocket& socket)
{
    if (socket.state() != QLocalSocket::ConnectedState) {
        socket.abort();
        // No socket yet (the running copy is about to listen), a full queue
        // of callers, or somebody else's listener: look again shortly.
        if (IsOurSocketFile()) {
            socket.connectToServer(SocketPath());
            if (socket.waitForConnected(kStepMs) && PeerIsThisUser(socket.socketDescriptor())) {
                socket.write(kComeForward);
                if (!m_filesToHand.isEmpty())
                    socket.write(ZHandedFiles::Encode(m_filesToHand));
                socket.flush();
            } else {
                socket.abort();
            }
        }
        if (socket.state() != QLocalSocket::ConnectedState) {
            QThread::msleep(kRetryMs);
            return false;
        }
    }
    if (!socket.canReadLine())
        socket.waitForReadyRead(kStepMs);
    if (!socket.canReadLine())
        return false; // still waiting, or closed without an answer: asked again
    const bool answered = socket.readLine() == kCameForward;
    if (answered && !m_filesToHand.isEmpty())
        WaitUntilFilesTaken(socket);
    socket.abort();
    return answered;
}

// The running copy has come forward and reads the list sent with the
// request; one that does not know lists only came forward.
void ZSingleInstance::WaitUntilFilesTaken(QLocalSocket& socket)
{
    const QDeadlineTimer deadline(m_answerWait);
    while (!socket.canReadLine() && !deadline.hasExpired() && socket.waitForReadyRead(int(deadline.remainingTime()))) {
    }
    if (!socket.canReadLine() || socket.readLine() != kTookFiles)
        Warn(QStringLiteral("the copy already running came forward but did not take the files to open"));
}

void ZSingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // Only a caller of this user's own is heard: the list it may send
        // names files to open.
        if (!PeerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            continue;
        }
        auto files = std::make_shared<std::optional<ZHandedFiles>>();
        auto readRequest = [this, socket, files] {
            if (!files->has_value()) {
                if (!socket->canReadLine()) {
                    // Only one short line is expected first.
                    if (socket->bytesAvailable() > kMaxRequest)
                        socket->abort();
                    return;
                }
                if (socket->readLine() != kComeForward) {
                    socket->disconnectFromServer();
                    return;
                }
                emit comeForwardRequested();
                socket->write(kCameForward);
                files->emplace();
            }
            // A list of files to open may follow; a caller without one
            // reads the answer and closes.
            if (socket->bytesAvailable() == 0)
                return;
            switch ((*files)->ReadFrom(*socket)) {
            case ZHandedFiles::Status::kIncomplete:
                return;
            case ZHandedFiles::Status::kInvalid:
                socket->disconnectFromServer();
                return;
            case ZHandedFiles::Status::kComplete:
                socket->write(kTookFiles);
                socket->disconnectFromServer(); // after the answer is written
                emit openFilesRequested((*files)->Files());
                return;
            }
        };
        connect(socket, &QLocalSocket::readyRead, this, readRequest);
        readRequest();
    }
}
