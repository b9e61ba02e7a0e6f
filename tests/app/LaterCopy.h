#pragma once

#include "EventWaits.h"

#include "app/ZSingleInstance.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <future>

/// A later copy, claiming on a thread of its own so that the first copy's
/// event loop (this thread's) can answer it meanwhile.
class LaterCopy {
public:
    /// files are handed to the running copy.
    explicit LaterCopy(const QString& folder, std::chrono::milliseconds wait = ZSingleInstance::kAnswerWait,
                       const QStringList& files = {})
        : m_result(std::async(std::launch::async,
                              [folder, wait, files] { return ZSingleInstance(folder, wait).Claim(files); }))
    {
        m_timer.start();
    }
    /// Serves this thread's events until the later copy's Claim has
    /// returned, and gives what it returned.
    bool Claimed()
    {
        const auto ready = [this] { return m_result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; };
        EXPECT_TRUE(QTest::qWaitFor(ready, kWaitLimitMs));
        m_nMs = m_timer.elapsed();
        return m_result.get();
    }
    /// How long Claim took.
    qint64 Ms() const { return m_nMs; }

private:
    std::future<bool> m_result;
    QElapsedTimer m_timer;
    qint64 m_nMs = 0;
};
