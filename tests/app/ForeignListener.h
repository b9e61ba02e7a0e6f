#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

/// A listener of another local user's (uid and gid 65534): a child process
/// that drops root, listens at a path, answers every caller as a running
/// editor would and counts the bytes the callers send. Only root can make
/// one; Start says whether it could.
class ForeignListener {
public:
    static constexpr uid_t kUid = 65534;

    ForeignListener() = default;
    ForeignListener(const ForeignListener&) = delete;
    ForeignListener& operator=(const ForeignListener&) = delete;
    ~ForeignListener()
    {
        if (m_child <= 0)
            return;
        ::kill(m_child, SIGKILL);
        ::waitpid(m_child, nullptr, 0);
        ::close(m_control);
        ::close(m_report);
    }

    /// Listens at socketPath as the other user; with folder given, makes
    /// that folder first as that user (mode 0777), so the folder is theirs.
    bool Start(const QString& socketPath, const QString& folder = {})
    {
        const QByteArray path = QFile::encodeName(socketPath);
        const QByteArray dir = QFile::encodeName(folder);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (::getuid() != 0 || path.size() >= static_cast<qsizetype>(sizeof(address.sun_path)))
            return false;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        int control[2];
        int report[2];
        if (::pipe2(control, O_CLOEXEC) != 0 || ::pipe2(report, O_CLOEXEC) != 0)
            return false;
        m_child = ::fork();
        if (m_child == 0) {
            // Only async-signal-safe calls from here on.
            ::close(control[1]);
            ::close(report[0]);
            Serve(address, dir.isEmpty() ? nullptr : dir.constData(), control[0], report[1]);
        }
        ::close(control[0]);
        ::close(report[1]);
        m_control = control[1];
        m_report = report[0];
        char ready = 0;
        return m_child > 0 && ::read(m_report, &ready, 1) == 1 && ready == 'R';
    }

    /// The bytes all callers have sent so far; ends the listener.
    long Received()
    {
        char stop = 'S';
        long total = -1;
        if (m_child > 0 && ::write(m_control, &stop, 1) == 1 && ::read(m_report, &total, sizeof(total)) != sizeof(total))
            total = -1;
        return total;
    }

private:
    [[noreturn]] static void Serve(const sockaddr_un& address, const char* folder, int control, int report)
    {
        if (::setgid(kUid) != 0 || ::setuid(kUid) != 0)
            ::_exit(1);
        if (folder && (::mkdir(folder, 0777) != 0 || ::chmod(folder, 0777) != 0))
            ::_exit(1);
        const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (listener < 0 || ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 ||
            ::chmod(address.sun_path, 0777) != 0 || ::listen(listener, 64) != 0)
            ::_exit(1);
        const char ready = 'R';
        if (::write(report, &ready, 1) != 1)
            ::_exit(1);
        long total = 0;
        for (;;) {
            pollfd watched[2] = {{listener, POLLIN, 0}, {control, POLLIN, 0}};
            if (::poll(watched, 2, -1) < 0)
                continue;
            if (watched[1].revents != 0) {
                const bool reported = ::write(report, &total, sizeof(total)) == static_cast<ssize_t>(sizeof(total));
                ::_exit(reported ? 0 : 1);
            }
            const int caller = ::accept(listener, nullptr, nullptr);
            if (caller < 0)
                continue;
            static const char kAnswer[] = "came-forward\n";
            (void)::send(caller, kAnswer, sizeof(kAnswer) - 1, MSG_NOSIGNAL);
            // Whatever the caller sends within a moment is counted.
            char buffer[256];
            pollfd input{caller, POLLIN, 0};
            while (::poll(&input, 1, 300) > 0) {
                const ssize_t n = ::read(caller, buffer, sizeof(buffer));
                if (n <= 0)
                    break;
                total += n;
            }
            ::close(caller);
        }
    }

    pid_t m_child = -1;
    int m_control = -1;
    int m_report = -1;
};
