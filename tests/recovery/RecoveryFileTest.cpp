// Reading a recovery file never follows a link, never waits on a pipe and
// never takes what another user could have written; writing one makes it
// private; the folder is made the user's own.
#include "FileText.h"
#include "SpareUser.h"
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

// Makes real nodes in temporary folders, runs ZRecoveryFile's Read, Write and PrepareFolder on
// them and checks outcomes, bytes and permission bits. The reading cases form a table: each
// FileCase makes its node and names the path, and one loop reads it and compares. This is the byte
// bound given to Read unless a case brings its own.
constexpr std::size_t kMax = 1000;

// Gives the bits of the node itself: lstat does not follow a link, and the mask drops the file
// type, so a private plain file gives 0600. A failed call fails the test and returns 0 from the
// zeroed struct.
mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

struct FileCase {
    const char* name;
    // Makes the node at path and gives the path to read.
    std::function<std::string(const TempDir& dir, const std::string& path)> make;
    Outcome outcome;
    // The case of another user's file raises this to 1 << 20, so that the owner is the reason for
    // the refusal and not the length.
    std::size_t maxBytes = kMax;
};

// A node made at path by a call that returns 0 on success.
std::string Made(const std::string& path, int result)
{
    EXPECT_EQ(result, 0) << path;
    return path;
}

TEST(RecoveryFileTest, OnlyAPrivatePlainFileOfTheUsersWithinTheBoundIsRead)
{
    // Owners and permission bits stop nobody as root.
    if (SpareUser::RanTheTest())
        return;
    const std::string record = "zovrane-recovery 1\n";
    // The mode of a new file is narrowed by the process's mask, so chmod sets it exactly: under a
    // mask of 022, 0620 would come out as 0600.
    const auto file = [](const std::string& path, const std::string& bytes, mode_t mode = 0600) {
        WriteWholeFile(path, bytes);
        return Made(path, ::chmod(path.c_str(), mode));
    };
    // kMissing is for a path with no node at all; a dangling link is itself a node, so it is
    // kRefused. At the bound, 1000 bytes are read and 1001 refused.
    const std::vector<FileCase> cases = {
        {"own file", [&](const TempDir&, const std::string& path) { return file(path, record); }, Outcome::kRead},
        {"exactly the bound",
         [&](const TempDir&, const std::string& path) { return file(path, std::string(kMax, 'x')); },
         Outcome::kRead},
        {"missing", [](const TempDir&, const std::string& path) { return path; }, Outcome::kMissing},
        {"one byte over the bound",
         [&](const TempDir&, const std::string& path) { return file(path, std::string(kMax + 1, 'x')); },
         Outcome::kRefused},
        // A terabyte that takes no disk: refused by its size, never read.
        {"huge",
         [&](const TempDir&, const std::string& path) {
             // truncate needs an existing file, which it then extends with a hole to 2^40 bytes.
             file(path, "");
             return Made(path, ::truncate(path.c_str(), 1LL << 40));
         },
         Outcome::kRefused},
        {"link to an own file",
         [&](const TempDir& dir, const std::string& path) {
             // The target would be read if it were named directly, so only the link can cause the
             // refusal.
             const std::string target = file(dir.Path("target"), record);
             return Made(path, ::symlink(target.c_str(), path.c_str()));
         },
         Outcome::kRefused},
        {"dangling link",
         [](const TempDir& dir, const std::string& path) {
             return Made(path, ::symlink(dir.Path("nowhere").c_str(), path.c_str()));
         },
         Outcome::kRefused},
        // Opening a pipe to read would wait for a writer.
        {"pipe", [](const TempDir&, const std::string& path) { return Made(path, ::mkfifo(path.c_str(), 0600)); },
         Outcome::kRefused},
        {"folder", [](const TempDir&, const std::string& path) { return Made(path, ::mkdir(path.c_str(), 0700)); },
         Outcome::kRefused},
        {"group-writable", [&](const TempDir&, const std::string& path) { return file(path, record, 0620); },
         Outcome::kRefused},
        {"writable by others", [&](const TempDir&, const std::string& path) { return file(path, record, 0602); },
         Outcome::kRefused},
        {"another user's", [](const TempDir&, const std::string&) { return std::string("/etc/passwd"); },
         Outcome::kRefused, std::size_t(1) << 20},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder for each case keeps one case's nodes out of the next; it must live until
        // the bytes are compared.
        const TempDir dir;
        const std::string path = c.make(dir, dir.Path("1-0.recovery"));
        const ZRecoveryFile::Bytes read = ZRecoveryFile::Read(path, c.maxBytes);
        EXPECT_EQ(read.outcome, c.outcome) << read.reason;
        if (c.outcome == Outcome::kRead)
            EXPECT_EQ(read.bytes, ReadWholeFile(path));
        else
            EXPECT_TRUE(read.bytes.empty());
    }
}

// A device reports a size of 0, so a check of size against the bound would not stop it: the
// refusal has to come from the kind of node.
TEST(RecoveryFileTest, ADeviceIsRefusedWithoutBeingRead)
{
    // /dev/zero would give bytes for ever.
    EXPECT_EQ(ZRecoveryFile::Read("/dev/zero", kMax).outcome, Outcome::kRefused);
}

TEST(RecoveryFileTest, AWrittenFileIsPrivateWhateverTheCreationMask)
{
    const TempDir dir;
    const std::string path = dir.Path("1-0.recovery");
    // With an empty mask a new file gets exactly the mode asked for, so 0600 has to come from
    // Write. The mask belongs to the whole process and is put back before the assertion, which may
    // leave the test.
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
    // A mode passed when opening counts only for a file being created, so it would leave this
    // existing one at 0644.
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
    // Neither state nor zovrane exists yet, so both levels have to be made.
    const std::string nested = dir.Path("state/zovrane");
    ASSERT_TRUE(ZRecoveryFile::PrepareFolder(nested, &error)) << error;
    EXPECT_EQ(ModeOf(nested), 0700);

    const std::string open = dir.Path("open");
    ASSERT_EQ(::mkdir(open.c_str(), 0777), 0);
    // mkdir's mode is cut by the mask, 0777 to 0755 under 022; chmod makes the folder open to
    // everyone, which PrepareFolder must then narrow.
    ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
    ASSERT_TRUE(ZRecoveryFile::PrepareFolder(open, &error)) << error;
    EXPECT_EQ(ModeOf(open), 0700);

    const std::string link = dir.Path("link");
    // The link leads to the folder accepted above, so it is refused for being a link.
    ASSERT_EQ(::symlink(nested.c_str(), link.c_str()), 0);
    EXPECT_FALSE(ZRecoveryFile::PrepareFolder(link, &error));
    EXPECT_FALSE(ZRecoveryFile::PrepareFolder(dir.File("file", ""), &error));
    EXPECT_FALSE(error.empty());
}
} // namespace
