// Both SAVE commands under faults: targets that cannot be written, nodes
// that are not files, and a disk that fills part way. Each shows the form's
// message, leaves an existing file byte for byte and the target node as it
// was, and leaves no temporary file. Saves through links and over files of
// another owner keep the link, the owner and the mode.
#include "BadInputSupport.h"
#include "FileSizeLimit.h"
#include "ScriptedPrompter.h"
#include "UserInput.h"
#include "SpareUser.h"

#include "deploy/qt/ZDeployForm.h"
#include "doc/ZovraneDoc.h"
#include "ui/qt/ZDocument.h"
#include "scenario/qt/ZScenarioForm.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

namespace {
const std::string kOldBytes = "old file that must survive\r\n" + std::string(300, 'o') + "\r\n";

struct DocumentHolder {
    explicit DocumentHolder(CZovraneDoc& doc) : m_document(doc) {}
    ZDocument m_document;
};

/// A form over doc that brings its own document object along.
template <class Form>
class FormOver : private DocumentHolder, public Form {
public:
    FormOver(CZovraneDoc& doc, ZPrompter& prompter) : DocumentHolder(doc), Form(m_document, prompter) {}
};

/// One of the two forms with a SAVE button.
struct SaveCommand {
    std::string name;
    std::string failure;
    std::function<std::unique_ptr<QWidget>(CZovraneDoc&, ZPrompter&)> make;
};

std::vector<SaveCommand> SaveCommands()
{
    return {
        {"DeployForm", "Deploy file can not be written!",
         [](CZovraneDoc& doc, ZPrompter& prompter) -> std::unique_ptr<QWidget> {
             auto form = std::make_unique<FormOver<ZDeployForm>>(doc, prompter);
             form->OnInitialUpdate();
             return form;
         }},
        {"ScenarioForm", "Scenario file can not be written!",
         [](CZovraneDoc& doc, ZPrompter& prompter) -> std::unique_ptr<QWidget> {
             auto form = std::make_unique<FormOver<ZScenarioForm>>(doc, prompter);
             form->OnInitialUpdate();
             return form;
         }},
    };
}

/// A fault: where the save goes and what stands in its way.
struct Fault {
    std::string name;
    /// Prepares dir and returns the target, or an empty text when the target
    /// cannot be made on this system; the old file, where one is meant to
    /// survive, is dir/old.txt.
    std::function<std::string(const std::string& dir)> target;
    bool needsPermissions = false;
    /// A write limit for the process, bytes: the disk fills up after them;
    /// -1 for none.
    long fileSizeLimit = -1;
};

std::string OldFile(const std::string& dir)
{
    WriteWholeFile(dir + "/old.txt", kOldBytes);
    return dir + "/old.txt";
}

std::vector<Fault> Faults()
{
    std::vector<Fault> faults{
        {"folder_not_writable", [](const std::string& dir) {
             const std::string folder = dir + "/locked";
             ::mkdir(folder.c_str(), 0755);
             WriteWholeFile(folder + "/old.txt", kOldBytes);
             ::chmod(folder.c_str(), 0555);
             EXPECT_TRUE(::access(folder.c_str(), W_OK) != 0 && errno == EACCES)
                 << "this user may still write in the folder";
             return folder + "/old.txt";
         },
         true},
        {"target_is_a_folder", [](const std::string& dir) {
             OldFile(dir);
             const std::string folder = dir + "/folder";
             ::mkdir(folder.c_str(), 0755);
             return folder;
         }},
        // Refused for root too, as for every other user.
        {"read_only_target", [](const std::string& dir) {
             const std::string path = OldFile(dir);
             ::chmod(path.c_str(), 0444);
             return path;
         }},
        {"path_below_a_file", [](const std::string& dir) {
             OldFile(dir);
             return dir + "/old.txt/file.txt";
         }},
        {"missing_folder", [](const std::string& dir) {
             OldFile(dir);
             return dir + "/missing/file.txt";
         }},
        // The kernel refuses the bytes past the limit, root or not.
        {"disk_full_at_once", OldFile, false, 0},
        {"disk_full_after_one_byte", OldFile, false, 1},
        {"disk_full_half_way", OldFile, false, 100},
        {"file_size_limit", OldFile, false, 64},
    };
    for (const BadInput::Node& node : BadInput::UnwritableNodes())
        faults.push_back({node.name, [make = node.make](const std::string& dir) {
                              OldFile(dir);
                              return make(dir);
                          }});
    return faults;
}

/// The names of everything under dir, folders included, with their sizes.
QStringList Listing(const QString& dir)
{
    QStringList entries;
    QDir folder(dir);
    for (const QFileInfo& info :
         folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        entries << info.fileName() + QLatin1Char(' ') + QString::number(info.isDir() ? -1 : info.size());
        if (info.isDir() && info.isReadable())
            for (const QString& inner : Listing(info.filePath()))
                entries << info.fileName() + QLatin1Char('/') + inner;
    }
    return entries;
}

void PrintTo(const SaveCommand& command, std::ostream* os)
{
    *os << command.name;
}
void PrintTo(const Fault& fault, std::ostream* os)
{
    *os << fault.name;
}

/// A form of command, shown over a document of its own, with its SAVE.
struct SavingForm {
    explicit SavingForm(const SaveCommand& command) : form(command.make(*doc, prompter))
    {
        form->show();
        save = form->findChild<QPushButton*>(QStringLiteral("saveButton"));
    }
    /// Clicks SAVE with path chosen in the dialog.
    void Save(const std::string& path)
    {
        ASSERT_NE(save, nullptr);
        prompter.AnswerSave(path);
        ::Click(save);
    }

    std::unique_ptr<CZovraneDoc> doc = std::make_unique<CZovraneDoc>();
    ScriptedPrompter prompter;
    std::unique_ptr<QWidget> form;
    QPushButton* save = nullptr;
};

/// Clicks the form's SAVE with path chosen and expects no error message.
void SavesWithoutError(const SaveCommand& command, const std::string& path)
{
    SavingForm saving(command);
    saving.Save(path);
    for (const auto& message : saving.prompter.m_messages)
        EXPECT_NE(message.type, 16) << message.text;
}

class SaveFaultTest : public ::testing::TestWithParam<std::tuple<SaveCommand, Fault>> {};

std::string ParamName(const ::testing::TestParamInfo<std::tuple<SaveCommand, Fault>>& info)
{
    return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
}
} // namespace

TEST_P(SaveFaultTest, ShowsTheMessageAndKeepsTheOldFile)
{
    const auto& [command, fault] = GetParam();
    if (fault.needsPermissions && SpareUser::RanTheTest())
        return;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    const std::string target = fault.target(root);
    if (target.empty())
        GTEST_SKIP() << "this system does not let the test make the target";
    const QStringList before = Listing(dir.path());
    const std::string node = BadInput::NodeState(target);

    SavingForm saving(command);
    const ScriptedPrompter& prompter = saving.prompter;
    {
        const FileSizeLimit limit(fault.fileSizeLimit);
        if (fault.fileSizeLimit >= 0 && !limit.Active())
            GTEST_SKIP() << "the file size limit cannot be set here";
        saving.Save(target);
    }

    ASSERT_EQ(prompter.m_messages.size(), 1u);
    EXPECT_EQ(prompter.m_messages[0].text, command.failure);
    EXPECT_EQ(prompter.m_messages[0].type, 16);
    const std::string old = target.rfind("/locked/", std::string::npos) != std::string::npos
                                ? target
                                : root + "/old.txt";
    EXPECT_EQ(ReadWholeFile(old), kOldBytes) << "the old file keeps its bytes";
    EXPECT_EQ(Listing(dir.path()), before) << "nothing is left behind and nothing else changed";
    EXPECT_EQ(BadInput::NodeState(target), node) << "the target node is left as it was";
    ::chmod((root + "/locked").c_str(), 0755); // so the folder can be removed
}

TEST(SaveFaultControl, SameSavesSucceedWithoutTheFault)
{
    // The faults above are what makes them fail: each form saves over the
    // old file when nothing stands in the way.
    for (const SaveCommand& command : SaveCommands()) {
        SCOPED_TRACE(command.name);
        QTemporaryDir dir;
        const std::string path = OldFile(dir.path().toStdString());
        SavesWithoutError(command, path);
        const std::string bytes = ReadWholeFile(path);
        EXPECT_NE(bytes, kOldBytes);
        EXPECT_GT(bytes.size(), 100u) << "longer than the limit and the half-way cut above";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")});
    }
}

TEST(SaveNameTest, LongestNameSavesOverTheOldFile)
{
    // 255 bytes is the longest name a file can have.
    const std::string name = std::string(251, 'n') + ".txt";
    for (const SaveCommand& command : SaveCommands()) {
        SCOPED_TRACE(command.name);
        QTemporaryDir dir;
        const std::string path = dir.path().toStdString() + "/" + name;
        ASSERT_TRUE(WriteWholeFile(path, kOldBytes));
        SavesWithoutError(command, path);
        const std::string bytes = ReadWholeFile(path);
        EXPECT_NE(bytes, kOldBytes);
        EXPECT_GT(bytes.size(), 100u);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                  QStringList{QString::fromStdString(name)});
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, SaveFaultTest,
                         ::testing::Combine(::testing::ValuesIn(SaveCommands()), ::testing::ValuesIn(Faults())),
                         ParamName);

namespace {
/// Sets the process's file creation mask while it lives.
class Umask {
public:
    explicit Umask(mode_t mask) : m_old(::umask(mask)) {}
    ~Umask() { ::umask(m_old); }

private:
    mode_t m_old;
};
} // namespace

// A save goes to the file a link names, and the file it replaces keeps its
// owner and mode: the link stays a link, a chain of links stays a chain, and
// a new file gets the mode the creation mask leaves.
TEST(SaveReplacementTest, KeepsLinksOwnerAndMode)
{
    struct Case {
        const char* name;
        const char* target; ///< below the test's folder
        bool exists;        ///< real/file.txt is there before the save
    };
    const Case cases[] = {
        {"plain file", "real/file.txt", true},
        {"link", "link", true},
        {"chain of links", "chain", true},
        {"new file", "real/file.txt", false},
    };
    const bool root = BadInput::PermissionsDoNotBite();
    constexpr uid_t kOtherUser = 4321; // only root may give a file away
    constexpr gid_t kOtherGroup = 4322;
    const Umask mask(027);
    for (const SaveCommand& command : SaveCommands())
        for (const Case& c : cases) {
            SCOPED_TRACE(command.name + ", " + c.name);
            QTemporaryDir dir;
            ASSERT_TRUE(dir.isValid());
            const std::string base = dir.path().toStdString();
            const std::string real = base + "/real/file.txt";
            ::mkdir((base + "/real").c_str(), 0755);
            ASSERT_EQ(::symlink("real/file.txt", (base + "/link").c_str()), 0);
            ASSERT_EQ(::symlink("link", (base + "/chain").c_str()), 0);
            struct stat before {};
            if (c.exists) {
                ASSERT_TRUE(WriteWholeFile(real, kOldBytes));
                ASSERT_EQ(::chmod(real.c_str(), 0604), 0);
                if (root) {
                    ASSERT_EQ(::chown(real.c_str(), kOtherUser, kOtherGroup), 0);
                }
                ASSERT_EQ(::stat(real.c_str(), &before), 0);
            }
            const std::string links[] = {BadInput::NodeState(base + "/link"), BadInput::NodeState(base + "/chain")};

            SavesWithoutError(command, base + "/" + c.target);
            const std::string bytes = ReadWholeFile(real);
            EXPECT_GT(bytes.size(), 100u);
            EXPECT_NE(bytes, kOldBytes);
            EXPECT_EQ(BadInput::NodeState(base + "/link"), links[0]) << "the link is left as it was";
            EXPECT_EQ(BadInput::NodeState(base + "/chain"), links[1]);
            struct stat after {};
            ASSERT_EQ(::stat(real.c_str(), &after), 0);
            EXPECT_TRUE(S_ISREG(after.st_mode));
            if (c.exists) {
                EXPECT_EQ(after.st_mode & 07777, 0604u) << std::oct << after.st_mode;
                EXPECT_EQ(after.st_uid, before.st_uid);
                EXPECT_EQ(after.st_gid, before.st_gid);
            } else {
                EXPECT_EQ(after.st_mode & 07777, 0640u) << std::oct << after.st_mode;
                EXPECT_EQ(after.st_uid, ::geteuid());
            }
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                      (QStringList{QStringLiteral("chain"), QStringLiteral("link"), QStringLiteral("real")}));
            EXPECT_EQ(QDir(dir.path() + QStringLiteral("/real")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                      QStringList{QStringLiteral("file.txt")})
                << "no temporary file is left beside the file";
        }
}
