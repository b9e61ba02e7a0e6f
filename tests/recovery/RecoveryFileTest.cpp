// Reading a recovery file never follows a link, never waits on a pipe and
// never takes what another user could have written; writing one makes it
// private; the folder is made the user's own.
#include "FileText.h"
#include "TempDir.h"

#include "recovery/core/ZRecoveryFile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

namespace {
using Outcome = ZRecoveryFile::Bytes::Outcome;

constexpr std::size_t kMax = 1000;

mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

struct FileCase {
    const char* name;
    // Makes the node at path; false when it cannot be made here.
    std::function<bool(const TempDir& dir, const std::string& path)> make;
    Outcome outcome;
};

TEST(RecoveryFileTest, OnlyAPrivatePlainFileOfTheUsersWithinTheBoundIsRead)
{
    const std::string record = "zovrane-recovery 1\n";
    const std::vector<FileCase> cases = {
        {"own file", [&](const TempDir&, const std::string& path) { return WriteWholeFile(path, record), true; },
         Outcome::kRead},
        {"exactly the bound",
         [](const TempDir&, const std::string& path) { return WriteWholeFile(path, std::string(kMax, 'x')), true; },
         Outcome::kRead},
        {"missing", [](const TempDir&, const std::string&) { return true; }, Outcome::kMissing},
        {"one byte over the bound",
         [](const TempDir&, const std::string& path) { return WriteWholeFile(path, std::string(kMax + 1, 'x')), true; },
         Outcome::kRefused},
        // A terabyte that takes no disk: refused by its size, never read.
        {"huge",
         [](const TempDir&, const std::string& path) {
             WriteWholeFile(path, "");
             return ::truncate(path.c_str(), 1LL << 40) == 0;
         },
         Outcome::kRefused},
        {"link to an own file",
         [&](const TempDir& dir, const std::string& path) {
             return ::symlink(dir.File("target", record).c_str(), path.c_str()) == 0;
         },
         Outcome::kRefused},
        {"dangling link",
         [](const TempDir& dir, const std::string& path) {
             return ::symlink(dir.Path("nowhere").c_str(), path.c_str()) == 0;
         },
         Outcome::kRefused},
        // Opening a pipe to read would wait for a writer.
        {"pipe", [](const TempDir&, const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; },
         Outcome::kRefused},
        {"folder", [](const TempDir&, const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0; },
         Outcome::kRefused},
        {"group-writable",
         [&](const TempDir&, const std::string& path) {
             WriteWholeFile(path, record);
             return ::chmod(path.c_str(), 0620) == 0;
         },
         Outcome::kRefused},
        {"writable by others",
         [&](const TempDir&, const std::string& path) {
             WriteWholeFile(path, record);
             return ::chmod(path.c_str(), 0602) == 0;
         },
         Outcome::kRefused},
        // Only root can give a file away.
        {"another user's",
         [&](const TempDir&, const std::string& path) {
             WriteWholeFile(path, record);
             return ::geteuid() == 0 && ::chown(path.c_str(), 65534, 65534) == 0;
         },
         Outcome::kRefused},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDir dir;
        const std::string path = dir.Path("1-0.recovery");
        if (!c.make(dir, path)) {
            ASSERT_STREQ(c.name, "another user's") << "cannot make the node";
            continue;
        }
        const ZRecoveryFile::Bytes read = ZRecoveryFile::Read(path, kMax);
        EXPECT_EQ(read.outcome, c.outcome) << read.reason;
        if (c.outcome == Outcome::kRead)
            EXPECT_EQ(read.bytes, ReadWholeFile(path));
        else
            EXPECT_TRUE(read.bytes.empty());
    }
}

TEST(RecoveryFileTest, ADeviceIsRefusedWithoutBeingRead)
{
    // /dev/zero would give bytes for ever.
    EXPECT_EQ(ZRecoveryFile::Read("/dev/zero", kMax).outcome, Outcome::kRefused);
}

TEST(RecoveryFileTest, AWrittenFileIsPrivateWhateverTheCreationMask)
{
    const TempDir dir;
    const std::string path = dir.Path("1-0.recovery");
    const mode_t mask = ::umask(0);
    std::string error;
    const bool written = ZRecoveryFile::Write(path, "first", &error);
    ::umask(mask);
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(ModeOf(path), 0600);
    ASSERT_TRUE(ZRecoveryFile::Write(path, "second", &error)) << error;
    EXPECT_EQ(ReadWholeFile(path), "second");
    EXPECT_EQ(ModeOf(path), 0600);

    // A file of the user's that others could read is made private again.
    ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    ASSERT_TRUE(ZRecoveryFile::Write(path, "third", &error)) << error;
    EXPECT_EQ(ModeOf(path), 0600);
}

TEST(RecoveryFileTest, AWriteNeverGoesThroughALink)
{
    const TempDir dir;
    const std::string target = dir.File("elsewhere", "keep");
    const std::string path = dir.Path("1-0.recovery");
    ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
    std::string error;
    EXPECT_FALSE(ZRecoveryFile::Write(path, "record", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(ReadWholeFile(target), "keep");
}

TEST(RecoveryFileTest, TheFolderIsMadeTheUsersAlone)
{
    const TempDir dir;
    std::string error;
    const std::string nested = dir.Path("state/zovrane");
    ASSERT_TRUE(ZRecoveryFile::PrepareFolder(nested, &error)) << error;
    EXPECT_EQ(ModeOf(nested), 0700);

    const std::string open = dir.Path("open");
    ASSERT_EQ(::mkdir(open.c_str(), 0777), 0);
    ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
    ASSERT_TRUE(ZRecoveryFile::PrepareFolder(open, &error)) << error;
    EXPECT_EQ(ModeOf(open), 0700);

    const std::string link = dir.Path("link");
    ASSERT_EQ(::symlink(nested.c_str(), link.c_str()), 0);
    EXPECT_FALSE(ZRecoveryFile::PrepareFolder(link, &error));
    EXPECT_FALSE(ZRecoveryFile::PrepareFolder(dir.File("file", ""), &error));
    EXPECT_FALSE(error.empty());
}
} // namespace
