#pragma once

#include <QObject>
#include <QString>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

/// Writes the recovery file on a thread of its own, so that a slow or full
/// disk never holds up editing. Only the latest request counts: one that
/// comes while the thread is busy replaces any that waits, and the file
/// ends up holding the last bytes given (or removed, when Remove came
/// last). The signals come on the thread that made the writer.
class ZRecoveryWriter : public QObject {
    Q_OBJECT

public:
    /// How the bytes reach the file: ZRecoveryFile::Write unless a test
    /// puts in another one.
    using WriteFunction = std::function<bool(const std::string& path, std::string_view bytes, std::string* error)>;

    explicit ZRecoveryWriter(QString path, QObject* parent = nullptr);
    /// Carries out the request that waits, then ends the thread.
    ~ZRecoveryWriter() override;

    /// The file: absolute, byte for byte as the system names it.
    const QString& Path() const { return m_strPath; }

    /// Asks for bytes to become the file's content; returns at once with
    /// the request's number.
    quint64 Write(std::string bytes);
    /// Asks for the file to go; returns at once with the request's number.
    quint64 Remove();

    /// For tests: the function that writes the file, set before any Write.
    void SetWriteFunction(WriteFunction write);

signals:
    /// The request numbered serial was carried out (ok: it succeeded);
    /// those before it that were replaced never will be.
    void done(quint64 serial, bool ok);
    /// A write failed: why, in the system's words.
    void writeFailed(const QString& reason);

private:
    struct Request {
        quint64 serial = 0;
        std::optional<std::string> bytes; // nothing: remove the file
    };

    quint64 Put(std::optional<std::string> bytes);
    void Run();
    void Report(quint64 serial, bool ok, const std::string& error);

    const QString m_strPath;
    const std::string m_strNativePath;
    WriteFunction m_write;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Request> m_waiting;
    quint64 m_nSerial = 0;
    bool m_bStopping = false;
    std::thread m_thread;
};
