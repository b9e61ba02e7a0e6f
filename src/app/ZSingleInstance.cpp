#include "ZSingleInstance.h"

#include "ZStartUpLock.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>

namespace {
// The one message a later copy sends.
constexpr char kComeForward[] = "come-forward\n";
constexpr std::size_t kMaxRequest = 64;
constexpr auto kAskTimeout = std::chrono::milliseconds(2000);

using Clock = std::chrono::steady_clock;

std::optional<sockaddr_un> SocketAddress(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (name.isEmpty() || name.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
        return std::nullopt;
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    return address;
}

int Connect(int fd, const sockaddr_un& address)
{
    return ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
}

// Waits until fd is ready for events or the deadline has passed.
bool WaitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left.count()));
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

} // namespace

/// One connection from a later copy, until its request line is read.
struct ZSingleInstance::Caller {
    int fd = -1;
    QSocketNotifier* notifier = nullptr;
    std::string request;
};

ZSingleInstance::ZSingleInstance(QString key, QObject* parent) : QObject(parent), m_strKey(std::move(key)) {}

ZSingleInstance::~ZSingleInstance()
{
    while (!m_callers.empty())
        DropCaller(m_callers.back().get());
    if (m_nListenFd < 0)
        return;
    // The notifier goes before the socket it watches is closed.
    delete m_pNotifier;
    ::close(m_nListenFd);
    const QByteArray name = QFile::encodeName(m_strKey);
    struct stat info {};
    if (::lstat(name.constData(), &info) == 0 && info.st_dev == m_nSocketDevice && info.st_ino == m_nSocketInode)
        ::unlink(name.constData());
}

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
    const ZStartUpLock lock(m_strKey + QStringLiteral(".lock"));

    if (AskRunningCopy())
        return false;
    if (!Listen())
        qWarning() << "Zovrane: cannot listen on" << m_strKey << std::strerror(errno);
    return true;
}

bool ZSingleInstance::IsListening() const
{
    return m_nListenFd >= 0;
}

bool ZSingleInstance::AskRunningCopy()
{
    const std::optional<sockaddr_un> address = SocketAddress(m_strKey);
    if (!address)
        return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const Clock::time_point deadline = Clock::now() + kAskTimeout;
    // A refused or missing socket means nobody listens; EAGAIN means the
    // running copy's queue of callers is full for the moment.
    int connected = Connect(fd, *address);
    while (connected != 0 && (errno == EINTR || errno == EAGAIN) && Clock::now() < deadline) {
        if (errno == EAGAIN)
            ::usleep(10000);
        connected = Connect(fd, *address);
    }
    if (connected != 0) {
        ::close(fd);
        return false;
    }

    std::size_t sent = 0;
    const std::size_t length = sizeof(kComeForward) - 1;
    while (sent < length) {
        const ssize_t n = ::send(fd, kComeForward + sent, length - sent, MSG_NOSIGNAL);
        if (n > 0)
            sent += static_cast<std::size_t>(n);
        else if (n < 0 && errno == EINTR)
            continue;
        else if (n < 0 && errno == EAGAIN && WaitFor(fd, POLLOUT, deadline))
            continue;
        else
            break;
    }
    // The running copy closes its end once it has read the request.
    ::shutdown(fd, SHUT_WR);
    WaitFor(fd, POLLIN, deadline);
    ::close(fd);
    return true;
}

bool ZSingleInstance::Listen()
{
    const std::optional<sockaddr_un> address = SocketAddress(m_strKey);
    if (!address) {
        errno = ENAMETOOLONG;
        return false;
    }
    // Nobody answered: a socket file there was left by a copy that ended
    // without removing it. Anything else at that path is not ours to remove.
    struct stat info {};
    if (::lstat(address->sun_path, &info) == 0 && S_ISSOCK(info.st_mode))
        ::unlink(address->sun_path);

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&*address), sizeof(*address)) != 0 ||
        ::chmod(address->sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 16) != 0 ||
        ::lstat(address->sun_path, &info) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return false;
    }
    m_nListenFd = fd;
    m_nSocketDevice = info.st_dev;
    m_nSocketInode = info.st_ino;
    m_pNotifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &ZSingleInstance::OnNewConnection);
    return true;
}

void ZSingleInstance::OnNewConnection()
{
    for (;;) {
        const int fd = ::accept4(m_nListenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // EAGAIN: no more callers waiting
        }
        auto caller = std::make_unique<Caller>();
        caller->fd = fd;
        caller->notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        Caller* const raw = caller.get();
        connect(caller->notifier, &QSocketNotifier::activated, this, [this, raw] { OnCallerReadable(raw); });
        m_callers.push_back(std::move(caller));
        OnCallerReadable(raw);
    }
}

void ZSingleInstance::OnCallerReadable(Caller* caller)
{
    char buffer[kMaxRequest];
    for (;;) {
        const ssize_t n = ::read(caller->fd, buffer, sizeof(buffer));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno == EAGAIN)
            return; // the rest of the line is still on its way
        if (n <= 0) {
            DropCaller(caller); // closed or failed before a whole line came
            return;
        }
        caller->request.append(buffer, static_cast<std::size_t>(n));
        const std::size_t end = caller->request.find('\n');
        if (end != std::string::npos) {
            const bool comeForward = caller->request.compare(0, end + 1, kComeForward) == 0;
            DropCaller(caller);
            if (comeForward && m_onComeForward)
                m_onComeForward();
            return;
        }
        // Only one short line is ever expected.
        if (caller->request.size() > kMaxRequest) {
            DropCaller(caller);
            return;
        }
    }
}

void ZSingleInstance::DropCaller(Caller* caller)
{
    caller->notifier->setEnabled(false);
    // It may be the notifier whose signal is being delivered now.
    caller->notifier->deleteLater();
    ::close(caller->fd);
    std::erase_if(m_callers, [caller](const std::unique_ptr<Caller>& c) { return c.get() == caller; });
}
