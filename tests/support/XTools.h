#pragma once

#include "EventWaits.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

/// Runs one of the X tools of the test desktop (tests/support/run-on-desktop)
/// and gives its output; a failed run fails the test.
inline QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(kWaitLimitMs) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(QLatin1Char(' ')).toStdString()
                      << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

/// xdotool with its commands in one line, e.g. "mousemove 5 5 click 1".
inline void Xdotool(const QString& commands)
{
    RunTool(QStringLiteral("xdotool"), commands.split(QLatin1Char(' ')));
}
