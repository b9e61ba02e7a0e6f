/*
 * Swaps in a Qt message handler for as long as a log lives and keeps only warning texts. Lines sit
 * in mutex-guarded statics because Qt takes a plain function, so logs must not overlap in time.
 */
#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QString>
#include <QStringList>
#include <QtGlobal>

/// Collects the warnings written while it lives, from any thread.
class WarningLog {
public:
    WarningLog() { s_previous = qInstallMessageHandler(&WarningLog::Handle); }
    ~WarningLog()
    {
        qInstallMessageHandler(s_previous);
        const QMutexLocker lock(&s_mutex);
        s_lines.clear();
    }
    QString Text() const { return Lines().join(QLatin1Char('\n')); }
    QStringList Lines() const
    {
        const QMutexLocker lock(&s_mutex);
        return s_lines;
    }

private:
    static void Handle(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Messages of other types are dropped here and do not reach the previous handler.
        if (type != QtWarningMsg)
            return;
        const QMutexLocker lock(&s_mutex);
        s_lines << message;
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline QMutex s_mutex;
    static inline QStringList s_lines;
};
