/*
 * These tests check the bounded file read: how many bytes it returns, whether it says that this
 * was the whole file, and which paths it refuses. The first runs sizes around the bound and around
 * 64 KB, the second tries paths that are not regular files.
 */
#include "doc/ZFileBytes.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>

TEST(ReadFileBytes, TakesAtMostTheBoundAndSaysWhetherThatWasAll)
{
    struct Row {
        const char* name;
        std::size_t size;
        std::size_t bound;
        bool whole;
    };
    // Past 64 KB the buffer grows while reading.
    const Row rows[] = {
        {"empty", 0, 10, true},
        {"shorter", 9, 10, true},
        {"exactly the bound", 10, 10, true},
        {"one byte longer", 11, 10, false},
        {"bound 0", 5, 0, false},
        {"grows past 64 KB", 200'000, 300'000, true},
        {"cut past 64 KB", 200'000, 150'001, false},
    };
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string bytes(row.size, '\0');
        // The pattern drifts, so a block lost or read twice would show. Byte 0 is 0, but byte
        // 65536 is 5, because 65536 * 7 ends in a zero byte and 65536 / 251 is 261.
        for (std::size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = static_cast<char>(i * 7 + i / 251);
        const ZFileBytes file = ReadFileBytes(dir.File("f", bytes), row.bound);
        EXPECT_EQ(file.outcome, ZReadOutcome::kRead);
        EXPECT_EQ(file.whole, row.whole);
        EXPECT_EQ(file.bytes, bytes.substr(0, row.bound));
    }
}

TEST(ReadFileBytes, OpensNothingButARegularFile)
{
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    const std::string fifo = dir.Path() + "/pipe";
    // Opening a pipe for reading normally waits until a writer comes, so a plain open would hang
    // the test here.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string file = dir.File("plain", "x");
    // A pipe nobody writes to must neither block the open nor be read.
    for (const std::string& path : {dir.Path(), fifo, std::string("/dev/zero"), dir.Path() + "/missing",
                                    file + "/below"}) {
        SCOPED_TRACE(path);
        const ZFileBytes bytes = ReadFileBytes(path, 100);
        EXPECT_EQ(bytes.outcome, ZReadOutcome::kCannotOpen);
        EXPECT_TRUE(bytes.bytes.empty());
    }
}
