// The "SAVE" button: the dialog, the bytes written and failed saves.
#include "DeployFormFixture.h"
#include "FileSizeLimit.h"
#include "QtFileText.h"
#include "SpareUser.h"


#include <QDir>
#include <QTemporaryDir>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <string_view>

#include <unistd.h>

namespace {
// Clicks SAVE on the deployment form with a scripted answer to the file dialog, then judges the
// save by the last message, the bytes on disk and the names in the folder. SaveTo queues the
// answer, clicks and returns the message text, so a test arranges the disk before calling it.
// Where the content matters it is compared with stored fixture files. Failed saves must give one
// and the same error message and leave the old file, or the empty folder, as it was.
std::string ReadBytes(const QString& path)
{
    return ReadWholeQFile(path).toStdString();
}

std::string Fixture(const char* name) { return ReadBytes(QStringLiteral(ZOVRANE_FIXTURES "/") + name); }

class DeploySaveTest : public DeployFormTest {
protected:
    // The answer has to be queued before the click, as the click runs the dialog. Messages pile up
    // in the prompter, so a second call that brings none would return the earlier text; a test
    // that saves twice clears them first.
    std::string SaveTo(const QString& path)
    {
        m_prompter.AnswerSave(QFile::encodeName(path).toStdString());
        Click(m_save);
        return m_prompter.m_messages.empty() ? std::string() : m_prompter.m_messages.back().text;
    }

    // Each test gets its own folder, deleted with its contents when the fixture goes.
    QTemporaryDir m_dir;
};

TEST_F(DeploySaveTest, DefaultRosterGivesElevenLines)
{
    ASSERT_TRUE(m_dir.isValid());
    const QString path = m_dir.filePath(QStringLiteral("deploy.txt"));
    EXPECT_EQ(SaveTo(path), "Deploy file created.");
    EXPECT_EQ(m_prompter.m_messages.back().type, 0);
    EXPECT_EQ(ReadBytes(path), Fixture("deploy_defaults.txt"));
    ASSERT_EQ(m_prompter.m_saveSpecs.size(), 1u);
    EXPECT_EQ(m_prompter.m_saveSpecs[0].filterName, "Deploy files");
    EXPECT_EQ(m_prompter.m_saveSpecs[0].initialName, "");
}

// The worked example: a placed rifle in section 0 and a hypothetical rifle
// in section 4, entered through the form; the map clicks write the positions.
TEST_F(DeploySaveTest, TwoRiflesGiveThirteenLinesOverAnOldFile)
{
    InsertUnit(0, 0);
    PlacePosition(0, 0, 0, 10, 3);
    PlacePosition(0, 0, 1, 10, 4);
    PlacePosition(0, 0, 2, 11, 5);
    // The insert goes to the section picked, so section 4 is chosen first; it stays chosen, which
    // the last check reads back.
    Pick(m_section, 4);
    InsertUnit(0, 0);
    PlacePosition(4, 0, 0, 9, 12);

    const QString path = m_dir.filePath(QStringLiteral("Deploy file.txt"));
    {
        // Had the save kept even one of these 4000 bytes, the comparison with the fixture would
        // fail. The block closes the stream, so they are on disk before the click.
        std::ofstream old(QFile::encodeName(path).toStdString(), std::ios::binary);
        old << std::string(4000, 'x');
    }
    EXPECT_EQ(SaveTo(path), "Deploy file created.");
    EXPECT_EQ(ReadBytes(path), Fixture("deploy_two_rifles.txt"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Deploy file.txt")})
        << "no temporary file is left behind";
    EXPECT_EQ(UnitType(0, 0), "RIFLE           ") << "saving changes nothing";
    EXPECT_EQ(m_section->currentIndex(), 4);
}

TEST_F(DeploySaveTest, WritesToTheFullPathNotTheCurrentFolder)
{
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    // The current folder belongs to the whole process. The save below is checked with EXPECT,
    // which goes on after a failure, so the old folder is put back either way.
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    const QString path = m_dir.filePath(QStringLiteral("out.txt"));
    EXPECT_EQ(SaveTo(path), "Deploy file created.");
    QDir::setCurrent(before);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DeploySaveTest, CancelWritesNothingAndSaysNothing)
{
    m_prompter.AnswerSave(std::nullopt);
    Click(m_save);
    // The dialog did open, so the silence comes from the cancel and not from a dead click.
    EXPECT_EQ(m_prompter.m_saveSpecs.size(), 1u);
    EXPECT_TRUE(m_prompter.m_messages.empty());
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DeploySaveTest, UnwritableTargetsAreReported)
{
    const QString targets[] = {
        m_dir.filePath(QStringLiteral("missing/folder/deploy.txt")), // the folder does not exist
        m_dir.path(),                                                // a folder, not a file
    };
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        m_prompter.m_messages.clear();
        EXPECT_EQ(SaveTo(target), "Deploy file can not be written!");
        EXPECT_EQ(m_prompter.m_messages.back().type, 16);
        EXPECT_EQ(m_prompter.m_messages.size(), 1u);
    }
    EXPECT_FALSE(QFile::exists(m_dir.filePath(QStringLiteral("missing"))));
    EXPECT_TRUE(QDir(m_dir.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(DeploySaveTest, ReadOnlyFolderKeepsTheOldFile)
{
    if (SpareUser::RanTheTest())
        return;
    const QString folder = m_dir.filePath(QStringLiteral("locked"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/deploy.txt");
    { std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary) << "old\r\n"; }
    // The file itself stays writable, so a save that opened it in place would succeed; the refusal
    // expected here comes from needing a new entry in the folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    EXPECT_TRUE(::access(QFile::encodeName(folder).constData(), W_OK) != 0 && errno == EACCES)
        << "this user may still write in the folder";
    EXPECT_EQ(SaveTo(path), "Deploy file can not be written!");
    // Without write permission the temporary folder's cleanup could not remove deploy.txt.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadBytes(path), "old\r\n");
}

TEST_F(DeploySaveTest, FailedWriteKeepsTheOldFileByteForByte)
{
    const QString path = m_dir.filePath(QStringLiteral("deploy.txt"));
    const std::string old = "BEGIN-DEPLOY US 99\r\nEND-DEPLOY\r\n\r\n";
    { std::ofstream(QFile::encodeName(path).toStdString(), std::ios::binary) << old; }
    {
        // The disk fills up half-way through the file.
        const FileSizeLimit limit(long(Fixture("deploy_defaults.txt").size() / 2));
        ASSERT_TRUE(limit.Active());
        EXPECT_EQ(SaveTo(path), "Deploy file can not be written!");
    }
    EXPECT_EQ(m_prompter.m_messages.back().type, 16);
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("deploy.txt")});
}
} // namespace
