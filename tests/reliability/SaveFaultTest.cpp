// Both SAVE commands under faults: targets that cannot be written and a
// disk that fills part way. Each shows the form's message, leaves an
// existing file byte for byte as it was and leaves no temporary file.
#include "BadInputSupport.h"
#include "ScriptedPrompter.h"

#include "deploy/qt/ZDeployForm.h"
#include "doc/ZovraneDoc.h"
#include "scenario/qt/ZScenarioForm.h"

#include <QDir>
#include <QIODevice>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>
#include <string>
#include <tuple>

namespace {
const std::string kOldBytes = "old file that must survive\r\n" + std::string(300, 'o') + "\r\n";

/// A form whose write into the save file stops after m_nBytes bytes and
/// fails, as a disk filling up part way would make it; -1 writes normally.
template <class Form>
class FillingDiskForm : public Form {
public:
    FillingDiskForm(CZovraneDoc& doc, ZPrompter& prompter, long bytes) : Form(doc, prompter), m_nBytes(bytes) {}

protected:
    bool WriteBytes(QIODevice& device, const std::string& bytes) override
    {
        if (m_nBytes < 0)
            return Form::WriteBytes(device, bytes);
        device.write(bytes.data(), std::min<qint64>(m_nBytes, qint64(bytes.size())));
        return false;
    }

private:
    long m_nBytes;
};

/// One of the two forms with a SAVE button.
struct SaveCommand {
    std::string name;
    std::string failure;
    std::function<std::unique_ptr<QWidget>(CZovraneDoc&, ZPrompter&, long failAfter)> make;
};

std::vector<SaveCommand> SaveCommands()
{
    return {
        {"DeployForm", "Deploy file can not be written!",
         [](CZovraneDoc& doc, ZPrompter& prompter, long failAfter) -> std::unique_ptr<QWidget> {
             auto form = std::make_unique<FillingDiskForm<ZDeployForm>>(doc, prompter, failAfter);
             form->OnInitialUpdate();
             return form;
         }},
        {"ScenarioForm", "Scenario file can not be written!",
         [](CZovraneDoc& doc, ZPrompter& prompter, long failAfter) -> std::unique_ptr<QWidget> {
             auto form = std::make_unique<FillingDiskForm<ZScenarioForm>>(doc, prompter, failAfter);
             form->OnInitialUpdate();
             return form;
         }},
    };
}

/// A fault: where the save goes and what stands in its way.
struct Fault {
    std::string name;
    /// Prepares dir and returns the target; the old file, where one is
    /// meant to survive, is dir/old.txt.
    std::function<std::string(const std::string& dir)> target;
    bool needsPermissions = false;
    long failAfter = -1;       ///< the injected writer's byte count
    long fileSizeLimit = 0;    ///< a real write limit for the process, bytes
};

std::string OldFile(const std::string& dir)
{
    BadInput::WriteFile(dir + "/old.txt", kOldBytes);
    return dir + "/old.txt";
}

std::vector<Fault> Faults()
{
    return {
        {"folder_not_writable", [](const std::string& dir) {
             const std::string folder = dir + "/locked";
             ::mkdir(folder.c_str(), 0755);
             BadInput::WriteFile(folder + "/old.txt", kOldBytes);
             ::chmod(folder.c_str(), 0555);
             return folder + "/old.txt";
         },
         true},
        {"target_is_a_folder", [](const std::string& dir) {
             OldFile(dir);
             const std::string folder = dir + "/folder";
             ::mkdir(folder.c_str(), 0755);
             return folder;
         }},
        {"read_only_target", [](const std::string& dir) {
             const std::string path = OldFile(dir);
             ::chmod(path.c_str(), 0444);
             return path;
         },
         true},
        {"path_below_a_file", [](const std::string& dir) {
             OldFile(dir);
             return dir + "/old.txt/file.txt";
         }},
        {"missing_folder", [](const std::string& dir) {
             OldFile(dir);
             return dir + "/missing/file.txt";
         }},
        {"disk_full_at_once", OldFile, false, 0},
        {"disk_full_after_one_byte", OldFile, false, 1},
        {"disk_full_half_way", OldFile, false, 100},
        // The kernel refuses the bytes past the limit, root or not.
        {"file_size_limit", OldFile, false, -1, 64},
    };
}

/// The names of everything under dir, folders included, with their sizes.
QStringList Listing(const QString& dir)
{
    QStringList entries;
    QDir folder(dir);
    for (const QFileInfo& info : folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        entries << info.fileName() + QLatin1Char(' ') + QString::number(info.isDir() ? -1 : info.size());
        if (info.isDir() && info.isReadable())
            for (const QString& inner : Listing(info.filePath()))
                entries << info.fileName() + QLatin1Char('/') + inner;
    }
    return entries;
}

/// Lowers the process's file size limit while it lives; writes past it
/// fail with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(long bytes)
    {
        if (bytes <= 0)
            return;
        m_bActive = ::getrlimit(RLIMIT_FSIZE, &m_old) == 0;
        m_oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = rlim_t(bytes);
        m_bActive = m_bActive && ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        if (m_bActive)
            ::setrlimit(RLIMIT_FSIZE, &m_old);
        if (m_oldHandler != SIG_ERR)
            ::signal(SIGXFSZ, m_oldHandler);
    }
    bool Active() const { return m_bActive; }

private:
    rlimit m_old{};
    bool m_bActive = false;
    using Handler = void (*)(int);
    Handler m_oldHandler = SIG_ERR;
};

void PrintTo(const SaveCommand& command, std::ostream* os)
{
    *os << command.name;
}
void PrintTo(const Fault& fault, std::ostream* os)
{
    *os << fault.name;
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
    if (fault.needsPermissions && BadInput::PermissionsDoNotBite())
        GTEST_SKIP() << "runs as root: permission bits do not stop a write";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    const std::string target = fault.target(root);
    const QStringList before = Listing(dir.path());

    auto doc = std::make_unique<CZovraneDoc>();
    ScriptedPrompter prompter;
    std::unique_ptr<QWidget> form = command.make(*doc, prompter, fault.failAfter);
    form->show();
    auto* save = form->findChild<QPushButton*>(QStringLiteral("saveButton"));
    ASSERT_NE(save, nullptr);
    prompter.AnswerSave(target);
    {
        const FileSizeLimit limit(fault.fileSizeLimit);
        if (fault.fileSizeLimit > 0 && !limit.Active())
            GTEST_SKIP() << "the file size limit cannot be set here";
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
    }

    ASSERT_EQ(prompter.m_messages.size(), 1u);
    EXPECT_EQ(prompter.m_messages[0].text, command.failure);
    EXPECT_EQ(prompter.m_messages[0].type, 16);
    const std::string old = target.rfind("/locked/", std::string::npos) != std::string::npos
                                ? target
                                : root + "/old.txt";
    EXPECT_EQ(BadInput::ReadFile(old), kOldBytes) << "the old file keeps its bytes";
    EXPECT_EQ(Listing(dir.path()), before) << "nothing is left behind and nothing else changed";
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
        auto doc = std::make_unique<CZovraneDoc>();
        ScriptedPrompter prompter;
        std::unique_ptr<QWidget> form = command.make(*doc, prompter, -1);
        form->show();
        auto* save = form->findChild<QPushButton*>(QStringLiteral("saveButton"));
        ASSERT_NE(save, nullptr);
        prompter.AnswerSave(path);
        QTest::mouseClick(save, Qt::LeftButton, {}, save->rect().center());
        for (const auto& message : prompter.m_messages)
            EXPECT_NE(message.type, 16) << message.text;
        const std::string bytes = BadInput::ReadFile(path);
        EXPECT_NE(bytes, kOldBytes);
        EXPECT_GT(bytes.size(), 100u) << "longer than the limit and the half-way cut above";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("old.txt")});
    }
}

INSTANTIATE_TEST_SUITE_P(BothForms, SaveFaultTest,
                         ::testing::Combine(::testing::ValuesIn(SaveCommands()), ::testing::ValuesIn(Faults())),
                         ParamName);
