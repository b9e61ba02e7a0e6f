// The writer's thread: the latest request wins, a slow disk holds up no
// caller, and a failure is told.
#include "EventWaits.h"
#include "FileText.h"
#include "TempDir.h"

#include "recovery/qt/ZRecoveryWriter.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {
// A disk that takes each write only when the test lets it.
class HeldDisk {
public:
    bool Write(const std::string& path, std::string_view bytes, std::string*)
    {
        std::unique_lock lock(m_mutex);
        m_started.push_back(std::string(bytes));
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return m_bOpen; });
        return WriteWholeFile(path, bytes);
    }
    void WaitForWrites(std::size_t count)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_started.size() >= count; });
    }
    void Open()
    {
        const std::lock_guard lock(m_mutex);
        m_bOpen = true;
        m_changed.notify_all();
    }
    std::vector<std::string> Started()
    {
        const std::lock_guard lock(m_mutex);
        return m_started;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_started;
    bool m_bOpen = false;
};

bool WaitForDone(QSignalSpy& spy, quint64 serial)
{
    return QTest::qWaitFor(
        [&] {
            for (const QList<QVariant>& call : spy)
                if (call.at(0).toULongLong() == serial)
                    return true;
            return false;
        },
        kWaitLimitMs);
}

TEST(RecoveryWriterTest, TheLatestStateWinsAndASlowDiskHoldsUpNoCaller)
{
    const TempDir dir;
    const std::string path = dir.Path("1-0.recovery");
    HeldDisk disk;
    ZRecoveryWriter writer(QFile::decodeName(path.c_str()));
    writer.SetWriteFunction([&](const std::string& p, std::string_view b, std::string* e) { return disk.Write(p, b, e); });
    QSignalSpy done(&writer, &ZRecoveryWriter::done);

    writer.Write("first");
    disk.WaitForWrites(1);
    // The disk holds the first write: the next ones return at once, and
    // each replaces the one waiting.
    writer.Write("second");
    writer.Write("third");
    const quint64 last = writer.Write("fourth");
    disk.Open();
    ASSERT_TRUE(WaitForDone(done, last));
    EXPECT_EQ(ReadWholeFile(path), "fourth");
    EXPECT_EQ(disk.Started(), (std::vector<std::string>{"first", "fourth"}));

    const quint64 removed = writer.Remove();
    ASSERT_TRUE(WaitForDone(done, removed));
    EXPECT_FALSE(QFile::exists(QFile::decodeName(path.c_str())));
}

TEST(RecoveryWriterTest, ARemovalAfterAWriteLeavesNoFile)
{
    // Ends with the writer, which carries out what waits before it goes.
    const TempDir dir;
    const std::string path = dir.Path("1-0.recovery");
    {
        ZRecoveryWriter writer(QFile::decodeName(path.c_str()));
        writer.Write("state");
        writer.Remove();
    }
    EXPECT_FALSE(QFile::exists(QFile::decodeName(path.c_str())));
    {
        ZRecoveryWriter writer(QFile::decodeName(path.c_str()));
        writer.Remove();
        writer.Write("state");
    }
    EXPECT_EQ(ReadWholeFile(path), "state");
}

TEST(RecoveryWriterTest, AFailedWriteIsToldWithItsReason)
{
    const TempDir dir;
    // No folder there: the write cannot make the file.
    ZRecoveryWriter writer(QFile::decodeName(dir.Path("missing/1-0.recovery").c_str()));
    QSignalSpy failed(&writer, &ZRecoveryWriter::writeFailed);
    QSignalSpy done(&writer, &ZRecoveryWriter::done);
    const quint64 serial = writer.Write("state");
    ASSERT_TRUE(WaitForDone(done, serial));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_FALSE(failed.at(0).at(0).toString().isEmpty());
    EXPECT_FALSE(done.at(0).at(1).toBool());
}
} // namespace
