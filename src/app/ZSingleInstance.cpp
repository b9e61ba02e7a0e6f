#include "ZSingleInstance.h"

#include "ZFolderGuard.h"
#include "ZHandedFiles.h"
#include "ZInstanceCaller.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QThread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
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
        switch (TakeLock()) {
        case Take::kTaken:
            return true;
        case Take::kNoGuard:
            m_pLock.reset();
            return true;
        case Take::kHeld:
            break;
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
    Warn(pid > 0 ? QStringLiteral("the copy already running (process %1) does not answer; this copy ends").arg(pid)
                 : QStringLiteral("the copy already running does not answer; this copy ends"));
    m_pLock.reset();
    return false;
}

// One attempt at the lock, made while no other copy makes one: a copy that
// takes the lock listens before the next copy looks, so a lock seen without
// a listener is never one that a copy has only just taken.
ZSingleInstance::Take ZSingleInstance::TakeLock()
{
    const ZFolderGuard guard(m_strFolder);
    if (guard.IsBusy())
        return Take::kHeld;
    if (m_pLock->tryLock(0)) {
        OnLockTaken();
        return Take::kTaken;
    }
    if (m_pLock->error() != QLockFile::LockFailedError) {
        Warn(QStringLiteral("cannot take the lock %1; running without the single-instance guard").arg(LockPath()));
        return Take::kNoGuard;
    }
    // Something at the lock's path that no lock can be taken on or cleared
    // from would keep every copy out for good. With no copy of this user's
    // listening, nobody holds it: it makes way for a lock file. Without the
    // guard (a file system that does not lock folders) it stays.
    const QString unusable = UnusableLock();
    if (unusable.isEmpty() || !guard.IsHeld() || CopyListens())
        return Take::kHeld;
    QString done;
    if (!SetAside(&done)) {
        Warn(QStringLiteral("%1 is %2 and cannot be moved away (%3); running without the single-instance guard")
                 .arg(LockPath(), unusable, done));
        return Take::kNoGuard;
    }
    Warn(QStringLiteral("%1 was %2, not a lock any copy holds; %3").arg(LockPath(), unusable, done));
    if (!m_pLock->tryLock(0))
        return Take::kHeld;
    OnLockTaken();
    return Take::kTaken;
}

void ZSingleInstance::OnLockTaken()
{
    // Whatever the creation mask, the lock stays one this user can open,
    // so it is never taken for something no lock can be taken on.
    QFile::setPermissions(LockPath(), QFile::ReadOwner | QFile::WriteOwner);
    Listen();
}

// What is at the lock's path when it is something QLockFile can neither
// take nor clear as stale: anything but a regular file, or a file this user
// may not write. Empty when it is a lock file like any other, or gone.
QString ZSingleInstance::UnusableLock() const
{
    const QByteArray name = QFile::encodeName(LockPath());
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0)
        return {};
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("a folder");
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("a link");
    if (!S_ISREG(info.st_mode))
        return QStringLiteral("no regular file");
    const int fd = ::open(name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    if (errno != EACCES && errno != EPERM)
        return {};
    return QStringLiteral("a file of mode %1 that this user may not write").arg(info.st_mode & 07777, 3, 8, QLatin1Char('0'));
}

// Removes what is at the lock's path; a folder with anything in it is
// moved aside instead, under a name of its own beside it. done receives
// what was done, or the reason it could not be.
bool ZSingleInstance::SetAside(QString* done) const
{
    const QByteArray name = QFile::encodeName(LockPath());
    struct stat info {};
    const bool folder = ::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode);
    if ((folder ? ::rmdir(name.constData()) : ::unlink(name.constData())) == 0) {
        *done = QStringLiteral("removed it");
        return true;
    }
    if (folder && (errno == ENOTEMPTY || errno == EEXIST)) {
        // rename(2) puts a folder in place of an empty one.
        QByteArray aside = name + "-set-aside-XXXXXX";
        if (::mkdtemp(aside.data()) && ::rename(name.constData(), aside.constData()) == 0) {
            *done = QStringLiteral("moved it to %1").arg(QFile::decodeName(aside));
            return true;
        }
        const int reason = errno;
        ::rmdir(aside.constData());
        errno = reason;
    }
    *done = QString::fromLocal8Bit(std::strerror(errno));
    return false;
}

// Whether a copy of this user's listens at the socket: it takes the
// connection, or its queue of callers is full. A connection taken and
// closed at once is no request, and the copy asks nothing of it.
bool ZSingleInstance::CopyListens() const
{
    const QByteArray path = QFile::encodeName(SocketPath());
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (!IsOurSocketFile() || path.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true; // cannot tell: as if it listened, so nothing is moved
    const bool connected = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    const bool listens = connected ? PeerIsThisUser(fd) : errno == EAGAIN;
    ::close(fd);
    return listens;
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
                socket.write(ZInstanceCaller::kRequest);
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
    const bool answered = socket.readLine() == ZInstanceCaller::kAnswer;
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
    if (!socket.canReadLine() || socket.readLine() != ZInstanceCaller::kFilesTaken)
        Warn(QStringLiteral("the copy already running came forward but did not take the files to open"));
}

void ZSingleInstance::OnNewConnection()
{
    while (QLocalSocket* socket = m_pServer->nextPendingConnection()) {
        auto* caller = new ZInstanceCaller(socket);
        caller->setParent(this);
        connect(caller, &ZInstanceCaller::comeForwardRequested, this, &ZSingleInstance::comeForwardRequested);
        connect(caller, &ZInstanceCaller::openFilesRequested, this, &ZSingleInstance::openFilesRequested);
    }
}
