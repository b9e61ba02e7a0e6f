// Real copies of the editor: a second copy ends quietly; what another user
// puts in the temporary folder neither keeps the editor from starting nor
// hears from it.
#include "EditorCopies.h"
#include "ForeignListener.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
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
    ASSERT_TRUE(second.waitForFinished(10000));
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
        ASSERT_TRUE(editor.waitForStarted(5000));
        if (!c.theirs) {
            // The folder is made private, and the guard works there.
            EXPECT_TRUE(m_editors.WaitUntilServing(editor));
            struct stat info {};
            ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0);
            EXPECT_EQ(info.st_mode, S_IFDIR | 0700u);
            EXPECT_EQ(info.st_uid, ::geteuid());
        } else {
            QTest::qWait(1500);
            EXPECT_EQ(editor.state(), QProcess::Running) << c.name << ": the editor did not start";
            EXPECT_EQ(listener.Received(), 0) << c.name << ": the other user heard from the editor";
            EXPECT_TRUE(editor.readAllStandardError().contains("not a private folder")) << c.name;
        }
        editor.kill();
        editor.waitForFinished(5000);
    }
}
