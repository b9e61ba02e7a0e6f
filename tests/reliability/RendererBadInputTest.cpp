// Every bad input of the tables through the command-line renderer: as its
// map file, and as its scenario file over a good map. It must end on its
// own, with a picture or with its "cannot read" line, never by a signal.
#include "BadInputSupport.h"
#include "SpareUser.h"
#include "ToolRun.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <set>
#include <iostream>
#include <string>
#include <vector>

using BadInput::Row;

namespace {
using Outcome = ToolOutcome;

/// Runs the renderer, its standard error into errorFile; see ToolRunSetup.
Outcome RunRenderer(const std::vector<std::string>& args, const std::string& errorFile, long fileSizeLimit = 0)
{
    return RunTool(ZOVRANE_RENDER, args, {errorFile, "", fileSizeLimit});
}

class RendererTest : public ::testing::TestWithParam<Row> {
protected:
    void Check(bool asScenario)
    {
        const Row& row = GetParam();
        if (row.needsPermissions && SpareUser::RanTheTest())
            return;
        ASSERT_TRUE(m_dir.isValid());
        const std::string dir = m_dir.path().toStdString();
        const std::string input = row.make(dir);
        const std::string picture = dir + "/out.png";
        std::vector<std::string> args{input, picture};
        if (asScenario)
            args = {ZOVRANE_FIXTURES "/map_worked_example.txt", picture, "--scenario", input};

        const Outcome outcome = RunRenderer(args, dir + "/stderr.txt");
        ASSERT_TRUE(outcome.finished) << "the renderer hung";
        ASSERT_FALSE(outcome.signalled) << "the renderer crashed: " << outcome.errorText;
        if (!row.looksLike.empty() || !row.nameChar.empty()) {
            const char* wanted = asScenario ? "scenario" : "map";
            EXPECT_EQ(outcome.exitCode, 2) << outcome.errorText;
            EXPECT_EQ(outcome.errorText, "zovrane-render: " + BadInput::RefusalLine(row, wanted, input));
            EXPECT_FALSE(QFile::exists(QString::fromStdString(picture)));
            return;
        }
        if (row.unopenable) {
            EXPECT_EQ(outcome.exitCode, 1) << outcome.errorText;
            EXPECT_EQ(outcome.errorText.rfind("zovrane-render: cannot read ", 0), 0u) << outcome.errorText;
            EXPECT_FALSE(QFile::exists(QString::fromStdString(picture)));
            return;
        }
        EXPECT_EQ(outcome.exitCode, 0) << outcome.errorText;
        EXPECT_EQ(outcome.errorText, "");
        const QImage image(QString::fromStdString(picture));
        EXPECT_EQ(image.size(), QSize(1500, 900));
    }

    QTemporaryDir m_dir;
};

class RenderMapTest : public RendererTest {};
class RenderScenarioTest : public RendererTest {};
} // namespace

TEST_P(RenderMapTest, EndsCleanly)
{
    Check(false);
}

TEST_P(RenderScenarioTest, EndsCleanly)
{
    Check(true);
}

INSTANTIATE_TEST_SUITE_P(MapFiles, RenderMapTest, ::testing::ValuesIn(BadInput::MapRows()), BadInput::RowName());
INSTANTIATE_TEST_SUITE_P(ScenarioFiles, RenderScenarioTest, ::testing::ValuesIn(BadInput::ScenarioRows()),
                         BadInput::RowName());

// The picture's own target: one that cannot be written, a node that is no
// file, and a disk that refuses the bytes part way. The renderer says so, an
// old picture and the node stay as they were, with no temporary file beside.
TEST(RendererOutputTest, UnwritableOutputKeepsTheOldPicture)
{
    struct Case {
        std::string name;
        std::function<std::string(const std::string& dir)> target; ///< empty: cannot be made here
        long fileSizeLimit = 0;
    };
    const auto below = [](const char* name) { return [name](const std::string& dir) { return dir + "/" + name; }; };
    std::vector<Case> cases = {
        {"output is a folder", below("folder")},
        {"output below a file", below("old.png/out.png")},
        {"output folder missing", below("missing/out.png")},
        {"disk refuses the bytes", below("old.png"), 64},
    };
    for (const BadInput::Node& node : BadInput::UnwritableNodes())
        cases.push_back({node.name, node.make});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QTemporaryDir logs; // the renderer's standard error, apart from the listing
        ASSERT_TRUE(dir.isValid() && logs.isValid());
        const std::string root = dir.path().toStdString();
        const std::string old = std::string(200, 'p');
        ASSERT_TRUE(WriteWholeFile(root + "/old.png", old));
        ::mkdir((root + "/folder").c_str(), 0755);
        const std::string target = c.target(root);
        if (target.empty()) {
            std::cout << "[ skipped  ] " << c.name << ": this system does not let the test make it\n";
            continue;
        }
        const auto filter = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;
        const QStringList before = QDir(dir.path()).entryList(filter);
        const std::string node = BadInput::NodeState(target);

        const Outcome outcome = RunRenderer({ZOVRANE_FIXTURES "/map_worked_example.txt", target},
                                            logs.path().toStdString() + "/stderr.txt", c.fileSizeLimit);
        ASSERT_TRUE(outcome.finished);
        ASSERT_FALSE(outcome.signalled) << outcome.errorText;
        EXPECT_EQ(outcome.exitCode, 1) << outcome.errorText;
        EXPECT_EQ(outcome.errorText.rfind("zovrane-render: cannot write ", 0), 0u) << outcome.errorText;
        EXPECT_EQ(ReadWholeFile(root + "/old.png"), old);
        EXPECT_EQ(QDir(dir.path()).entryList(filter), before);
        EXPECT_EQ(BadInput::NodeState(target), node) << "the node is left as it was";
    }
}

// The longest name a file can have (255 bytes) takes the picture in place of
// the old one, with nothing left beside it.
TEST(RendererOutputTest, LongestNameTakesThePicture)
{
    QTemporaryDir dir;
    QTemporaryDir logs;
    ASSERT_TRUE(dir.isValid() && logs.isValid());
    const std::string name = std::string(251, 'o') + ".png";
    const std::string target = dir.path().toStdString() + "/" + name;
    ASSERT_TRUE(WriteWholeFile(target, "old picture"));

    const Outcome outcome =
        RunRenderer({ZOVRANE_FIXTURES "/map_worked_example.txt", target}, logs.path().toStdString() + "/stderr.txt");
    ASSERT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errorText;
    EXPECT_EQ(outcome.errorText, "");
    EXPECT_EQ(QImage(QString::fromStdString(target)).size(), QSize(1500, 900));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
              QStringList{QString::fromStdString(name)});
}

// Why a file cannot be used is told as the system told it, and every path
// from the command line reaches the file system byte for byte, also one
// that is not valid UTF-8 (a Latin-1 "é" here).
TEST(RendererPathTest, ReasonsAreTheSystemsAndPathsKeepTheirBytes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    const std::string map = ZOVRANE_FIXTURES "/map_worked_example.txt";
    ASSERT_EQ(::symlink("loop_b", (root + "/loop_a").c_str()), 0);
    ASSERT_EQ(::symlink("loop_a", (root + "/loop_b").c_str()), 0);
    const std::string latinMap = root + "/Map\xe9";
    ASSERT_TRUE(WriteWholeFile(latinMap, ReadWholeFile(map)));
    const std::string latinFolder = root + "/folder\xe9";
    ASSERT_EQ(::mkdir(latinFolder.c_str(), 0755), 0);
    const std::string loop = root + "/loop_a";
    const std::string out = root + "/out.png";
    const std::string loopText = std::strerror(ELOOP);
    const std::string folderText = std::strerror(EISDIR);

    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string error; ///< the whole line, empty on success
        int status = 1;    ///< the exit status with the error
    };
    const Case cases[] = {
        {"map is a link loop", {loop, out}, "cannot read map file '" + loop + "': " + loopText},
        {"scenario is a link loop", {map, out, "--scenario", loop}, "cannot read scenario file '" + loop + "': " + loopText},
        {"output is a link loop", {map, loop}, "cannot write '" + loop + "': " + loopText},
        {"map folder named in Latin-1", {latinFolder, out}, "cannot read map file '" + latinFolder + "': " + folderText},
        // As the editor's Load Map: the name is no UTF-8, so no scenario can name it.
        {"map named in Latin-1", {latinMap, out},
         "cannot read map file '" + latinMap + "': its name holds the character \"\xef\xbf\xbd\" (U+FFFD), which the "
         "game's files cannot hold: rename the map file", 2},
        {"scenario named in Latin-1", {map, out, "--scenario", latinMap}, ""},
        {"output named in Latin-1", {map, root + "/out\xe9.png"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::unlink(out.c_str());
        QTemporaryDir logs;
        const Outcome outcome = RunRenderer(c.args, logs.path().toStdString() + "/stderr.txt");
        ASSERT_TRUE(outcome.finished);
        ASSERT_FALSE(outcome.signalled) << outcome.errorText;
        if (!c.error.empty()) {
            EXPECT_EQ(outcome.exitCode, c.status);
            EXPECT_EQ(outcome.errorText, "zovrane-render: " + c.error + "\n");
            continue;
        }
        EXPECT_EQ(outcome.exitCode, 0) << outcome.errorText;
        EXPECT_EQ(outcome.errorText, "");
        const std::string written = c.args[1];
        struct stat info {};
        EXPECT_EQ(::stat(written.c_str(), &info), 0) << "the picture is at the name given";
        EXPECT_EQ(ReadWholeFile(written).substr(0, 8), "\x89PNG\r\n\x1a\n");
    }
    // Qt cannot list names that are not UTF-8: read the folder directly.
    std::set<std::string> names;
    if (DIR* folder = ::opendir(root.c_str())) {
        while (const dirent* entry = ::readdir(folder))
            names.insert(entry->d_name);
        ::closedir(folder);
    }
    const std::set<std::string> expected{".", "..", "Map\xe9", "folder\xe9", "loop_a", "loop_b", "out\xe9.png"};
    EXPECT_EQ(names, expected) << "no picture under another name";
}
