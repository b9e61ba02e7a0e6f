// Real copies of the editor: a second copy ends quietly; what another user
// puts in the temporary folder neither keeps the editor from starting nor
// hears from it; a profile that is no small regular file does not hang
// start-up; a lock that nobody can hold does not keep the editor out.
#include "EditorCopies.h"
#include "EventWaits.h"
#include "ForeignListener.h"
#include "SpareUser.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <functional>

namespace {
class InstanceProcessTest : public ::testing::Test {
protected:
    EditorCopies m_editors;
};
} // namespace

TEST_F(InstanceProcessTest, SecondCopyEndsQuietlyAndTheFirstKeepsRunning)
{
    QProcess& first = *m_editors.Launch();
    ASSERT_TRUE(m_editors.WaitUntilServing(first));

    QProcess& second = *m_editors.Launch();
    ASSERT_TRUE(second.waitForFinished(kWaitLimitMs));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(second.readAllStandardError().isEmpty());
    EXPECT_TRUE(second.readAllStandardOutput().isEmpty());

    QTest::qWait(300);
    EXPECT_EQ(first.state(), QProcess::Running);
}

// Without XDG_RUNTIME_DIR the guard's folder is in the temporary folder,
// where every user may create things. Another user's folder (or link) at
// its name is not used: the editor starts, says so, and sends nothing.
TEST_F(InstanceProcessTest, AnotherUsersFolderNeitherKeepsTheEditorFromStartingNorHearsIt)
{
    m_editors.m_env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    const QString tmp = m_editors.m_tempDir.path();
    ASSERT_EQ(::chmod(QFile::encodeName(tmp).constData(), 01777), 0); // as /tmp is
    const QString folder = QFileInfo(m_editors.SocketPath()).path();
    const QString theirs = tmp + QStringLiteral("/theirs");

    struct Case {
        const char* name;
        // Makes what the other user leaves; false where it cannot be made.
        std::function<bool(ForeignListener&)> make;
        bool theirs;
    };
    const Case cases[] = {
        {"nothing", [](ForeignListener&) { return true; }, false},
        {"their folder with a listener in it",
         [&](ForeignListener& l) { return l.Start(folder + QStringLiteral("/MarrowfenClass"), folder); }, true},
        {"their link to their folder with a listener in it",
         [&](ForeignListener& l) {
             return l.Start(theirs + QStringLiteral("/MarrowfenClass"), theirs) && QFile::link(theirs, folder) &&
                    ::lchown(QFile::encodeName(folder).constData(), ForeignListener::kUid, ForeignListener::kUid) == 0;
         },
         true},
    };
    for (const Case& c : cases) {
        QFile::remove(folder);
        QDir(folder).removeRecursively();
        QDir(theirs).removeRecursively();
        ForeignListener listener;
        if (!c.make(listener)) {
            GTEST_SKIP() << "cannot run a process as another user";
        }

        QProcess& editor = *m_editors.Launch();
        ASSERT_TRUE(editor.waitForStarted(kWaitLimitMs));
        if (!c.theirs) {
            // The folder is made private, and the guard works there.
            EXPECT_TRUE(m_editors.WaitUntilServing(editor));
            struct stat info {};
            ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0);
            EXPECT_EQ(info.st_mode, S_IFDIR | 0700u);
            EXPECT_EQ(info.st_uid, ::geteuid());
        } else {
            QByteArray said;
            EXPECT_TRUE(QTest::qWaitFor(
                [&] { return (said += editor.readAllStandardError()).contains("not a private folder"); },
                kWaitLimitMs))
                << c.name << ": " << said.toStdString();
            EXPECT_EQ(editor.state(), QProcess::Running) << c.name << ": the editor did not start";
            EXPECT_EQ(listener.Received(), 0) << c.name << ": the other user heard from the editor";
        }
        editor.kill();
        editor.waitForFinished(5000);
    }
}

// QSettings would wait for ever on a named pipe and read a huge file whole:
// the editor starts within a few seconds, says once why it ignores the
// profile, leaves it as it was, and a copy after it starts too.
TEST_F(InstanceProcessTest, ProfileThatIsNoSmallRegularFileIsIgnored)
{
    const QString profile = m_editors.m_configDir.filePath(QStringLiteral("zovrane.ini"));
    const QByteArray name = QFile::encodeName(profile);
    struct Case {
        const char* name;
        std::function<bool()> make;
        mode_t type;
        off_t size;
    };
    constexpr off_t kHuge = 200 * 1024 * 1024;
    const Case cases[] = {
        {"a named pipe", [&] { return ::mkfifo(name.constData(), 0600) == 0; }, S_IFIFO, 0},
        {"a sparse 200 MB file", [&] { QFile f(profile); return f.open(QIODevice::WriteOnly) && f.resize(kHuge); },
         S_IFREG, kHuge},
    };
    for (const Case& c : cases) {
        QFile::remove(profile);
        ASSERT_TRUE(c.make()) << c.name;

        QProcess& first = *m_editors.Launch();
        EXPECT_TRUE(m_editors.WaitUntilServing(first, 5000)) << c.name << ": start-up hangs";
        first.terminate();
        ASSERT_TRUE(first.waitForFinished(kWaitLimitMs)) << c.name;
        EXPECT_EQ(first.readAllStandardError().count("profile"), 1) << c.name;

        struct stat info {};
        ASSERT_EQ(::lstat(name.constData(), &info), 0) << c.name;
        EXPECT_EQ(info.st_mode & S_IFMT, c.type) << c.name;
        EXPECT_EQ(info.st_size, c.size) << c.name;

        QProcess& next = *m_editors.Launch();
        EXPECT_TRUE(m_editors.WaitUntilServing(next, 5000)) << c.name << ": the copy after it cannot start";
        next.kill();
        next.waitForFinished(5000);
    }
}

// Left at the lock's path, a folder or an old lock file the user may not
// open neither keeps the editor out nor makes it wait: with no copy
// running, it goes with one line on standard error, and the next copy is
// kept out as ever. Tried as this user and, when the tests run as root, as
// a normal user, whom the permission bits stop.
TEST(InstanceLockTest, LockNobodyCanHoldDoesNotKeepTheEditorOut)
{
    struct Lock {
        const char* name;
        std::function<bool(const QByteArray& path)> make;
        bool byPermission; ///< root opens it anyway, and its age makes it stale
    };
    const Lock locks[] = {
        {"a folder", [](const QByteArray& p) { return ::mkdir(p.constData(), 0755) == 0; }, false},
        {"an old lock file of mode 000",
         [](const QByteArray& p) {
             const timeval dayAgo[2] = {{::time(nullptr) - 86400, 0}, {::time(nullptr) - 86400, 0}};
             QFile file(QFile::decodeName(p));
             return file.open(QIODevice::WriteOnly) && file.write("4242\nzovrane\n") > 0 && file.flush() &&
                    ::utimes(p.constData(), dayAgo) == 0 && ::chmod(p.constData(), 0) == 0;
         },
         true},
    };
    std::vector<bool> spareUser{false};
    if (::geteuid() == 0)
        spareUser.push_back(true);
    for (const bool spare : spareUser)
        for (const Lock& lock : locks) {
            SCOPED_TRACE(std::string(lock.name) + (spare ? ", as a normal user" : ", as this user"));
            EditorCopies editors;
            if (spare) {
                editors.m_uid = SpareUser::kUid;
                editors.m_childSetup = SpareUser::Become;
                editors.m_env.insert(QStringLiteral("HOME"), editors.m_tempDir.path());
                for (const QTemporaryDir* dir : {&editors.m_runtimeDir, &editors.m_tempDir, &editors.m_configDir}) {
                    ASSERT_TRUE(SpareUser::Give(QFile::encodeName(dir->path()).toStdString()));
                }
            }
            const QString folder = QFileInfo(editors.SocketPath()).path();
            const QByteArray lockPath = QFile::encodeName(folder + QStringLiteral("/MarrowfenClass.lock"));
            ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);
            ASSERT_TRUE(lock.make(lockPath));
            if (spare) {
                ASSERT_TRUE(SpareUser::Give(QFile::encodeName(folder).toStdString()) && SpareUser::Give(lockPath.toStdString()));
            }

            QProcess& first = *editors.Launch();
            const bool serving = editors.WaitUntilServing(first);
            EXPECT_TRUE(serving) << "kept out: " << first.readAllStandardError().toStdString();
            if (!serving)
                continue;
            struct stat socket {};
            ASSERT_EQ(::lstat(QFile::encodeName(editors.SocketPath()).constData(), &socket), 0);
            EXPECT_EQ(socket.st_uid, editors.m_uid) << "the editor runs as the user meant";
            QProcess& second = *editors.Launch();
            ASSERT_TRUE(second.waitForFinished(kWaitLimitMs));
            EXPECT_EQ(second.exitCode(), 0);
            EXPECT_EQ(second.readAllStandardError(), QByteArray());
            first.terminate();
            ASSERT_TRUE(first.waitForFinished(kWaitLimitMs));

            const QByteArray errors = first.readAllStandardError();
            const bool setAside = !lock.byPermission || spare || ::geteuid() != 0;
            EXPECT_EQ(errors.count("MarrowfenClass.lock"), setAside ? 1 : 0) << errors.toStdString();
            EXPECT_FALSE(errors.contains("does not answer")) << errors.toStdString();
        }
}
