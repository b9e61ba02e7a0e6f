/*
 * Passes requests from the callers to one worker thread through a single slot, m_waiting. Put
 * fills the slot under the mutex and wakes Run, which empties it and does the file work with the
 * mutex released, so callers do not wait for the disk. Report then posts the outcome back to this
 * object's thread.
 */
#include "ZRecoveryWriter.h"

#include "recovery/core/ZRecoveryFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <unistd.h>

ZRecoveryWriter::ZRecoveryWriter(QString path, QObject* parent)
    : QObject(parent), m_strPath(std::move(path)), m_strNativePath(QFile::encodeName(m_strPath).toStdString()),
      m_write(&ZRecoveryFile::Write)
{
    // Started in the body, once the members Run uses are set up.
    m_thread = std::thread([this] { Run(); });
}

ZRecoveryWriter::~ZRecoveryWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_bStopping = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

quint64 ZRecoveryWriter::Write(std::string bytes)
{
    return Put(std::move(bytes));
}

quint64 ZRecoveryWriter::Remove()
{
    return Put(std::nullopt);
}

void ZRecoveryWriter::SetWriteFunction(WriteFunction write)
{
    const std::lock_guard lock(m_mutex);
    m_write = std::move(write);
}

quint64 ZRecoveryWriter::Put(std::optional<std::string> bytes)
{
    quint64 serial = 0;
    {
        const std::lock_guard lock(m_mutex);
        serial = ++m_nSerial;
        // If requests 5, 6 and 7 come while 4 is being written, only 7 is carried out next.
        m_waiting = Request{serial, std::move(bytes)};
    }
    m_wake.notify_one();
    return serial;
}

void ZRecoveryWriter::Run()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_waiting || m_bStopping; });
        // Tests the slot and not m_bStopping, so a request still waiting at the end is carried out
        // before the thread returns.
        if (!m_waiting)
            return;
        Request request = std::move(*m_waiting);
        m_waiting.reset();
        // Copied under the mutex, since SetWriteFunction may replace m_write during the call.
        const WriteFunction write = m_write;
        lock.unlock();
        std::string error;
        bool ok = true;
        // A file that is already gone (ENOENT) counts as removed.
        if (request.bytes) {
            ok = write(m_strNativePath, *request.bytes, &error);
        } else if (::unlink(m_strNativePath.c_str()) != 0 && errno != ENOENT) {
            ok = false;
            error = std::strerror(errno);
        }
        Report(request.serial, ok, error);
        lock.lock();
    }
}

void ZRecoveryWriter::Report(quint64 serial, bool ok, const std::string& error)
{
    const QString reason = QString::fromLocal8Bit(error);
    QMetaObject::invokeMethod(
        this,
        [this, serial, ok, reason] {
            if (!ok)
                emit writeFailed(reason);
            emit done(serial, ok);
        },
        Qt::QueuedConnection);
}
