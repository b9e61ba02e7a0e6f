// The lock copies started together take in turn: held until its holder
// lets go or ends, never left behind by a copy that died holding it.
#include "app/ZStartUpLock.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;

TEST(StartUpLock, SecondHolderWaitsUntilTheFirstLetsGo)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    {
        const ZStartUpLock first(path);
        ASSERT_TRUE(first.IsHeld());
        const ZStartUpLock second(path, 50ms);
        EXPECT_FALSE(second.IsHeld()) << "taken while the first still held it";
    }
    const ZStartUpLock third(path, 50ms);
    EXPECT_TRUE(third.IsHeld());

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(StartUpLock, CopyThatDiedHoldingItLeavesNoLock)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("copy.lock"));
    // The child takes the lock as a copy would and ends without letting go,
    // as a crash would; only async-signal-safe calls after the fork.
    const QByteArray name = QFile::encodeName(path);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ::_exit(fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child did not get the lock";
    const ZStartUpLock next(path, 50ms);
    EXPECT_TRUE(next.IsHeld());
}
