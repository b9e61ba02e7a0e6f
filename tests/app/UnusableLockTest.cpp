// Something at the lock's path that no lock can be taken on or cleared from
// (a folder, a link, a lock file the user may not open): with no copy
// answering on the socket it is set aside with one warning and the editor
// starts; a copy that is alive keeps the say, answering or not.
#include "ForeignListener.h"
#include "LaterCopy.h"
#include "StaleSocket.h"
#include "WarningLog.h"
#include "app/ZSingleInstance.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocalServer>
#include <QLockFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <functional>

using namespace std::chrono_literals;

namespace {
struct Unusable {
    const char* name;
    /// Puts it at the lock's path, in place of a lock file that is there.
    std::function<bool(const QString& lock)> make;
    /// Only the permission bits keep the lock out of reach: root opens it,
    /// and the lock file's own rules decide.
    bool byPermission = false;
};

const std::vector<Unusable>& Unusables()
{
    static const std::vector<Unusable> rows = {
        {"a folder", [](const QString& p) { return (!QFile::exists(p) || QFile::remove(p)) && QDir().mkdir(p); }},
        {"a folder with a file in it",
         [](const QString& p) {
             QFile inside(p + QStringLiteral("/f"));
             return (!QFile::exists(p) || QFile::remove(p)) && QDir().mkdir(p) && inside.open(QIODevice::WriteOnly) &&
                    inside.write("kept") == 4;
         }},
        {"a dangling link",
         [](const QString& p) { return (!QFile::exists(p) || QFile::remove(p)) && QFile::link(p + QStringLiteral(".none"), p); }},
        {"a lock file of mode 000",
         [](const QString& p) {
             const QByteArray name = QFile::encodeName(p);
             if (!QFile::exists(p)) {
                 // Left an hour ago by a copy that has ended.
                 const timeval hourAgo[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
                 if (!QFile(p).open(QIODevice::WriteOnly) || ::utimes(name.constData(), hourAgo) != 0)
                     return false;
             }
             return ::chmod(name.constData(), 0) == 0;
         },
         true},
    };
    return rows;
}

// What is at path: its type and mode, or 0.
mode_t NodeAt(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

bool PermissionsBite()
{
    return ::geteuid() != 0;
}

class UnusableLockTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    // A fresh private folder for each case.
    void MakeFolder()
    {
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    QTemporaryDir m_dir;
    const QString folder = m_dir.filePath(QStringLiteral("instance"));
    const QString lockPath = folder + QStringLiteral("/MarrowfenClass.lock");
    const QString socketPath = folder + QStringLiteral("/MarrowfenClass");
};
} // namespace

// Nobody holds it and no copy of this user's answers, whatever is left at
// the socket: the first copy starts at once, says so in one line, holds the
// lock and answers the next copy. A folder's files are kept aside.
TEST_F(UnusableLockTest, NobodyAnswersSoItIsSetAsideAndTheEditorStarts)
{
    enum class Socket { Nothing, Stale, OtherUsersListener };
    const std::pair<const char*, Socket> sockets[] = {
        {"nothing at the socket", Socket::Nothing},
        {"a socket nobody listens on", Socket::Stale},
        {"another user's listener at the socket", Socket::OtherUsersListener},
    };
    for (const Unusable& row : Unusables())
        for (const auto& [socketName, socket] : sockets) {
            SCOPED_TRACE(std::string(row.name) + ", " + socketName);
            MakeFolder();
            ASSERT_TRUE(row.make(lockPath));
            ForeignListener foreign;
            if (socket == Socket::Stale) {
                ASSERT_TRUE(MakeStaleSocket(QFile::encodeName(socketPath).toStdString()));
            } else if (socket == Socket::OtherUsersListener) {
                // Bound where the other user may write, then moved into place.
                QTemporaryDir open;
                ASSERT_EQ(::chmod(QFile::encodeName(open.path()).constData(), 0777), 0);
                const QString bound = open.filePath(QStringLiteral("s"));
                if (!foreign.Start(bound))
                    continue; // only root can run a process as another user
                ASSERT_EQ(::rename(QFile::encodeName(bound).constData(), QFile::encodeName(socketPath).constData()), 0);
            }

            const WarningLog warnings;
            ZSingleInstance first(folder);
            int calls = 0;
            QObject::connect(&first, &ZSingleInstance::comeForwardRequested, [&] { ++calls; });
            if (!first.Claim()) {
                ADD_FAILURE() << "kept out: " << warnings.Text().toStdString();
                continue;
            }
            EXPECT_TRUE(first.IsListening());
            const bool setAside = !row.byPermission || PermissionsBite();
            EXPECT_EQ(warnings.Lines().filter(lockPath).size(), setAside ? 1 : 0) << warnings.Text().toStdString();
            EXPECT_EQ(warnings.Lines().size(), setAside ? 1 : 0) << warnings.Text().toStdString();
            EXPECT_TRUE(S_ISREG(NodeAt(lockPath))) << "the lock is a lock file again";

            LaterCopy later(folder);
            EXPECT_FALSE(later.Claimed()) << "a second copy would run";
            EXPECT_EQ(calls, 1);
            if (socket == Socket::OtherUsersListener) {
                EXPECT_EQ(foreign.Received(), 0) << "the other user heard from the editor";
            }
            if (row.name == std::string("a folder with a file in it")) {
                QDirIterator it(folder, {QStringLiteral("f")}, QDir::Files, QDirIterator::Subdirectories);
                ASSERT_TRUE(it.hasNext()) << "the folder's file is gone";
                QFile kept(it.next());
                ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
                EXPECT_EQ(kept.readAll(), "kept");
            }
        }
}

// A copy that runs, and whose lock has been replaced or made unreadable
// since: one that answers is still asked to come forward; one that does
// not answer (busy, stopped) is waited for and never replaced. Either way
// its lock's path is left as it is.
TEST_F(UnusableLockTest, CopyThatRunsIsNeverReplaced)
{
    for (const Unusable& row : Unusables())
        for (const bool answers : {true, false}) {
            SCOPED_TRACE(std::string(row.name) + (answers ? ", the copy answers" : ", the copy does not answer"));
            MakeFolder();
            int calls = 0;
            // The answering copy is a real first copy; the other one holds
            // the lock and takes callers without ever answering.
            std::unique_ptr<ZSingleInstance> first;
            QLockFile holder(lockPath);
            QLocalServer silent;
            if (answers) {
                first = std::make_unique<ZSingleInstance>(folder);
                QObject::connect(first.get(), &ZSingleInstance::comeForwardRequested, [&] { ++calls; });
                ASSERT_TRUE(first->Claim());
                ASSERT_TRUE(first->IsListening());
            } else {
                ASSERT_TRUE(holder.tryLock(0));
                ASSERT_TRUE(silent.listen(socketPath));
            }
            ASSERT_TRUE(row.make(lockPath));
            const mode_t node = NodeAt(lockPath);

            const WarningLog warnings;
            LaterCopy later(folder, answers ? ZSingleInstance::kAnswerWait : 500ms);
            EXPECT_FALSE(later.Claimed()) << "a second copy would run: " << warnings.Text().toStdString();
            if (answers) {
                EXPECT_EQ(calls, 1);
                EXPECT_EQ(warnings.Text(), QString());
            } else {
                EXPECT_GE(later.Ms(), 500) << "ended before waiting for an answer";
                EXPECT_TRUE(warnings.Text().contains(QStringLiteral("does not answer"))) << warnings.Text().toStdString();
            }
            EXPECT_EQ(NodeAt(lockPath), node) << "the lock's path was changed";
            // Back to a plain lock file, which the holder removes as it ends.
            QDir(lockPath).removeRecursively();
            QFile::remove(lockPath);
            QFile(lockPath).open(QIODevice::WriteOnly);
        }
}
