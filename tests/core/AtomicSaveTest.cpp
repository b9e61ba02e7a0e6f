// The atomic save and the length of the name it saves to: every name the
// file system takes can be saved, as a new file or over an old one, with
// nothing left beside it; a name past the limit fails in the system's words.
#include "doc/ZAtomicSave.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {
std::set<std::string> Names(const std::string& folder)
{
    std::set<std::string> names;
    if (DIR* dir = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(dir))
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names.insert(entry->d_name);
        ::closedir(dir);
    }
    return names;
}

bool Save(const std::string& path, const std::string& bytes, std::string* error)
{
    return SaveAtomically(path, bytes, error);
}
} // namespace

TEST(AtomicSaveNameTest, EveryNameTheFileSystemTakesSaves)
{
    // 255 bytes is the limit of a name on Linux file systems; the long
    // names are where a temporary name made from the target's would not fit.
    const std::size_t lengths[] = {1, 200, 247, 248, 254, 255};
    for (const std::size_t length : lengths)
        for (const bool exists : {false, true}) {
            SCOPED_TRACE(std::to_string(length) + (exists ? " bytes, over an old file" : " bytes, new"));
            TempDir dir;
            ASSERT_FALSE(dir.Path().empty());
            const std::string name(length, 'n');
            if (exists)
                dir.File(name, "old bytes");
            std::string error;
            EXPECT_TRUE(Save(dir.Path(name), "new bytes", &error)) << error;
            EXPECT_EQ(ReadWholeFile(dir.Path(name)), "new bytes");
            EXPECT_EQ(Names(dir.Path()), std::set<std::string>{name}) << "nothing is left beside the file";
        }
}

TEST(AtomicSaveNameTest, NamePastTheLimitFailsAndKeepsTheFolderAsItWas)
{
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    dir.File("old", "old bytes");
    std::string error;
    EXPECT_FALSE(Save(dir.Path(std::string(256, 'n')), "new bytes", &error));
    EXPECT_EQ(error, std::strerror(ENAMETOOLONG));
    EXPECT_EQ(Names(dir.Path()), std::set<std::string>{"old"});
    EXPECT_EQ(ReadWholeFile(dir.Path("old")), "old bytes");
}
