#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEventLoop>

/// How long a test waits for something it expects (a repaint, the check, a
/// window, another process's answer) before it fails. Long, for slow and
/// busy machines: a wait that succeeds ends as soon as the thing happens.
inline constexpr int kWaitLimitMs = 30000;

/// Handles every event already posted (a repaint asked for with update(), a
/// queued call, a window system event) and those they post in turn, without
/// waiting on a clock. After it, all that was asked of the event loop so far
/// is done; what a timer does later is not.
inline void HandlePostedEvents()
{
    // A bound, should a repeating timer keep the dispatcher busy.
    for (int round = 0; round < 100; ++round) {
        QCoreApplication::sendPostedEvents();
        if (!QCoreApplication::eventDispatcher()->processEvents(QEventLoop::AllEvents))
            break;
    }
}
