// At start-up: the question about work a copy no longer running left, and
// what Restore, Discard and Escape do with it; a running copy's file and a
// hostile one bring no question.
#include "AppFixture.h"
#include "BenchDocument.h"
#include "FileText.h"

#include "app/ZEditHistory.h"
#include "app/ZRecoveryOffer.h"
#include "doc/ZEditMode.h"
#include "recovery/core/ZRecoveryFile.h"
#include "recovery/core/ZRecoveryRecord.h"
#include "recovery/qt/ZRecovery.h"
#include "recovery/qt/ZRecoveryFolder.h"
#include "ui/qt/ZDocument.h"
#include "ui/qt/ZSavedFiles.h"

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QLockFile>
#include <QSignalSpy>
#include <QStatusBar>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Starts the whole application over a folder where recovery files were planted, then checks the
// questions asked, the document and what is left on disk. Order matters: Leave() plants a record
// and m_prompter gets its answer before StartAndSettle(), because the question comes and is
// answered inside that call. Resetting m_app is a copy's clean end; m_prompter outlives it, so its
// list of questions adds up over several starts. Writes by the running copy come later and are
// polled for with qWaitFor.
constexpr std::int64_t kWrittenAt = 1767225600; // 2026-01-01 00:00 UTC

class RecoveryStartTest : public AppFixture {
protected:
    // The application is never handed a folder by these tests, so files are planted where it looks
    // by default.
    QString Folder() const { return ZRecoveryFolder::DefaultPath(); }
    QString PathOf(const QString& name) const { return Folder() + QLatin1Char('/') + name; }

    // A record left by a copy that ended without cleaning up: its file and
    // no lock.
    QString Leave(const CZovraneDoc& doc, std::int64_t writtenAt = kWrittenAt,
                  const QString& name = QStringLiteral("4242-00000000000000aa.recovery"),
                  const ZRecoveryPaths& paths = {"/maps/Map01", "/work/Scenario01", "/work/Deploy01"})
    {
        // The checks here are EXPECT because ASSERT cannot be used in a function that returns a
        // value; after a failure the path still comes back.
        std::string error;
        EXPECT_TRUE(ZRecoveryFile::PrepareFolder(QFile::encodeName(Folder()).toStdString(), &error)) << error;
        const QString path = PathOf(name);
        EXPECT_TRUE(ZRecoveryFile::Write(QFile::encodeName(path).toStdString(),
                                         ZRecoveryFormat::Write(doc, paths, writtenAt), &error))
            << error;
        return path;
    }

    // Starts the editor and lets the event loop ask what it asks.
    void StartAndSettle(const QStringList& files = {})
    {
        // A failed ASSERT leaves this helper but not the test that called it. The posted events
        // must run before a test looks at m_prompter, since the question is asked from the event
        // loop.
        ASSERT_TRUE(Start(files));
        HandlePostedEvents();
    }

    std::unique_ptr<CZovraneDoc> Work() const
    {
        // Starts from a well-filled document and sets further fields, so that a field lost on the
        // way through the record shows up in a whole-document comparison.
        auto doc = LoadedBusyDocument();
        doc->m_nShownSection = 2;
        // Taken from the section shown, 2, so that the two shown values agree with the document's
        // own data.
        doc->m_nShownYesNo = doc->m_deploySections[2].yesNo;
        doc->m_nDeployOption = ZEditMode::kDoNothingOption;
        doc->m_strNameText = "Village and Bridges";
        doc->m_strNumberText = "7";
        doc->m_zoneOn = {true, true, true, true, true, true, true, true};
        return doc;
    }
};

TEST_F(RecoveryStartTest, NoFileBringsNoQuestion)
{
    StartAndSettle();
    EXPECT_TRUE(m_prompter.m_questions.empty());
    EXPECT_FALSE(m_app->RestoredPaths().has_value());
}

TEST_F(RecoveryStartTest, RestoreBringsTheWorkBackAsItWas)
{
    const auto work = Work();
    const QString left = Leave(*work);
    m_prompter.AnswerQuestion(ZAnswer::kRestore);
    StartAndSettle();

    ASSERT_EQ(m_prompter.m_questions.size(), 1u);
    const ZQuestionSpec& question = m_prompter.m_questions[0];
    // The text is built from the time in the record, so the question must tell when the work was
    // written, not when the start happened.
    EXPECT_EQ(question.text, ZRecoveryOffer::QuestionText(kWrittenAt).toStdString());
    // Escape is not among the answers; it is what happens when none is given.
    EXPECT_EQ(question.answers, (std::vector<ZAnswer>{ZAnswer::kRestore, ZAnswer::kDiscard}));

    EXPECT_TRUE(Doc() == *work);
    EXPECT_EQ(Frame().findChild<QLineEdit*>(QStringLiteral("nameEdit"))->text(), QStringLiteral("Village and Bridges"));
    EXPECT_FALSE(Frame().History().UndoAction()->isEnabled()) << "the history starts over";
    ASSERT_TRUE(m_app->RestoredPaths().has_value());
    EXPECT_EQ(*m_app->RestoredPaths(), (ZRecoveryPaths{"/maps/Map01", "/work/Scenario01", "/work/Deploy01"}));

    // The work is this copy's now: the old file goes, its own holds the work.
    EXPECT_FALSE(QFile::exists(left));
    // This copy has a file of its own and does not go on writing to the one it took over.
    const QString own = m_app->Recovery()->FilePath();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The outcome is not looked at: a read that yields no valid record makes the condition
            // false, and the wait goes on.
            const auto file = ZRecoveryFile::Read(QFile::encodeName(own).toStdString(), ZRecoveryFormat::kMaxRecordBytes);
            const auto record = ZRecoveryFormat::Read(file.bytes);
            // The paths are compared as well, since the restored ones have to pass into the new
            // record or a second crash would lose them.
            return record && *record->doc == *work && record->paths == *m_app->RestoredPaths();
        },
        kWaitLimitMs));
}

TEST_F(RecoveryStartTest, DiscardRemovesTheFileAndEscapeKeepsIt)
{
    const QString left = Leave(*Work());
    StartAndSettle(); // no answer scripted: Escape
    ASSERT_EQ(m_prompter.m_questions.size(), 1u);
    EXPECT_TRUE(QFile::exists(left));
    EXPECT_FALSE(m_app->RestoredPaths().has_value());
    // The first copy has to end before the next start, or two would run over the same folder.
    m_app.reset();

    m_prompter.AnswerQuestion(ZAnswer::kDiscard);
    StartAndSettle();
    // Counts both starts: one question from the Escape round, one from this.
    ASSERT_EQ(m_prompter.m_questions.size(), 2u);
    EXPECT_FALSE(QFile::exists(left));
    EXPECT_FALSE(QFile::exists(ZRecoveryFolder::LockPath(left)));
    EXPECT_FALSE(m_app->RestoredPaths().has_value());
    EXPECT_EQ(Doc().m_strNameText, "Empty Name") << "the defaults, not the work";
    m_app.reset();

    StartAndSettle();
    // Still 2, so the third start added no question.
    EXPECT_EQ(m_prompter.m_questions.size(), 2u) << "nothing left to ask about";
}

TEST_F(RecoveryStartTest, ARunningCopysFileIsLeftAloneAndADeadOnesIsOffered)
{
    const QString live = Leave(*Work(), kWrittenAt, QStringLiteral("1-live.recovery"));
    // The test process plays the running copy and holds this lock to the end of the test, so the
    // file must count as in use throughout the start.
    QLockFile liveLock(ZRecoveryFolder::LockPath(live));
    ASSERT_TRUE(liveLock.tryLock(0));

    // A copy that took its lock and died holding it, and one that died
    // before it wrote anything; a running copy that has written nothing yet.
    const QString dead = Leave(*Work(), kWrittenAt + 60, QStringLiteral("2-dead.recovery"));
    const QString deadLock = ZRecoveryFolder::LockPath(PathOf(QStringLiteral("3-dead.recovery")));
    QLockFile liveLoneLock(ZRecoveryFolder::LockPath(PathOf(QStringLiteral("4-live.recovery"))));
    ASSERT_TRUE(liveLoneLock.tryLock(0));
    const pid_t child = ::fork();
    // The child takes both locks and leaves through _exit, which runs no destructors. The lock
    // files therefore stay on disk, naming a process that is gone.
    if (child == 0) {
        QLockFile lock(ZRecoveryFolder::LockPath(dead));
        QLockFile lone(deadLock);
        ::_exit(lock.tryLock(0) && lone.tryLock(0) ? 0 : 1);
    }
    int status = 0;
    // Waiting also reaps the child. Until then its process id still exists, and the locks could
    // pass for those of a running copy.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Checks the premise: without a leftover lock the rest would test a plain abandoned file.
    ASSERT_TRUE(QFile::exists(ZRecoveryFolder::LockPath(dead)));

    m_prompter.AnswerQuestion(ZAnswer::kDiscard);
    StartAndSettle();
    ASSERT_EQ(m_prompter.m_questions.size(), 1u);
    EXPECT_EQ(m_prompter.m_questions[0].text, ZRecoveryOffer::QuestionText(kWrittenAt + 60).toStdString());
    EXPECT_FALSE(QFile::exists(dead));
    EXPECT_TRUE(QFile::exists(live));
    // The dead copy's lone lock is swept away without a question, while the one held by a living
    // process stays.
    EXPECT_FALSE(QFile::exists(deadLock));
    EXPECT_TRUE(QFile::exists(liveLoneLock.fileName()));
}

TEST_F(RecoveryStartTest, TheNewestIsAskedFirstAndARestoreEndsTheQuestions)
{
    auto older = Work();
    older->m_strNameText = "older";
    auto newer = Work();
    newer->m_strNameText = "newer";
    const QString olderPath = Leave(*older, kWrittenAt, QStringLiteral("10-a.recovery"));
    // An hour later than the other. By name 10-a would come first, so it is the time in the record
    // that has to put this one ahead.
    Leave(*newer, kWrittenAt + 3600, QStringLiteral("11-b.recovery"));
    m_prompter.AnswerQuestion(ZAnswer::kRestore);
    StartAndSettle();
    // Two files lie there but one question is asked: after a restore, going on to the older file
    // could replace the work just brought back.
    ASSERT_EQ(m_prompter.m_questions.size(), 1u);
    EXPECT_EQ(Doc().m_strNameText, "newer");
    EXPECT_TRUE(QFile::exists(olderPath)) << "left for a later start";
}

TEST_F(RecoveryStartTest, HostileFilesBringNoQuestionAndNoHarm)
{
    std::string error;
    ASSERT_TRUE(ZRecoveryFile::PrepareFolder(QFile::encodeName(Folder()).toStdString(), &error));
    const std::string folder = QFile::encodeName(Folder()).toStdString();
    // Lies outside the recovery folder and holds a valid record. Following the link to it would
    // therefore bring a question, and cleaning up through the link would damage it.
    const std::string target = QFile::encodeName(m_runtimeDir.filePath(QStringLiteral("precious"))).toStdString();
    const std::string record = ZRecoveryFormat::Write(*Work(), {}, kWrittenAt);
    ASSERT_TRUE(WriteWholeFile(target, record));
    ASSERT_TRUE(WriteWholeFile(folder + "/1-garbage.recovery", "zovrane-recovery 1\ngarbage\n"));
    // Half of a valid record, as a write broken off midway would leave it.
    ASSERT_TRUE(WriteWholeFile(folder + "/2-cut.recovery", record.substr(0, record.size() / 2)));
    // Opening a pipe for reading normally blocks until someone writes to it, so a plain open here
    // would hang the start.
    ASSERT_EQ(::mkfifo((folder + "/3-pipe.recovery").c_str(), 0600), 0);
    ASSERT_EQ(::symlink(target.c_str(), (folder + "/4-link.recovery").c_str()), 0);

    StartAndSettle();
    EXPECT_TRUE(m_prompter.m_questions.empty());
    // The link's target must keep its content byte for byte.
    EXPECT_EQ(ReadWholeFile(target), record);
    // What could only be this user's broken file goes; the rest stays.
    EXPECT_FALSE(QFile::exists(QFile::decodeName((folder + "/1-garbage.recovery").c_str())));
    EXPECT_FALSE(QFile::exists(QFile::decodeName((folder + "/2-cut.recovery").c_str())));
    struct stat info {};
    EXPECT_EQ(::lstat((folder + "/3-pipe.recovery").c_str(), &info), 0);
    // lstat finds the link itself, where QFile::exists would answer for its target.
    EXPECT_EQ(::lstat((folder + "/4-link.recovery").c_str(), &info), 0);
}

TEST_F(RecoveryStartTest, FilesNamedAtStartOpenAfterTheQuestion)
{
    Leave(*Work());
    m_prompter.AnswerQuestion(ZAnswer::kRestore);
    // Named as on the command line. It must wait for the answer, because a restore replaces the
    // whole document and would wipe out a map opened earlier.
    StartAndSettle({QStringLiteral(ZOVRANE_EXAMPLES "/Map01")});
    ASSERT_EQ(m_prompter.m_questions.size(), 1u);
    // The map opened over the restored work.
    EXPECT_EQ(Doc().m_strMapName, "Map01");
    // This text comes from the record, so opening the map left the rest of the restored work in
    // place.
    EXPECT_EQ(Doc().m_strNameText, "Village and Bridges");
}

TEST_F(RecoveryStartTest, AnEditIsKeptAndNewWithNothingChangedRemovesIt)
{
    StartAndSettle();
    const QString own = m_app->Recovery()->FilePath();
    // Goes through the edit field as typing would, so the path from the window to the document and
    // on to the recovery file is covered too.
    Frame().findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Crossing"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto file = ZRecoveryFile::Read(QFile::encodeName(own).toStdString(), ZRecoveryFormat::kMaxRecordBytes);
            const auto record = ZRecoveryFormat::Read(file.bytes);
            return record && record->doc->m_strNameText == "Crossing";
        },
        kWaitLimitMs));
    // The name is unsaved, so New asks first; the answer has to be ready before the call.
    m_prompter.AnswerQuestion(ZAnswer::kDiscard);
    m_app->OnFileNew();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(own); }, kWaitLimitMs));

    // A clean end leaves nothing behind.
    Frame().findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Crossing"));
    // Waits until there is a file, since otherwise the clean end below would have nothing to
    // remove and the check would prove little.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(own); }, kWaitLimitMs));
    m_app.reset();
    EXPECT_TRUE(QDir(Folder()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}
TEST_F(RecoveryStartTest, TheStatusBarTellsWhenTheWorkCannotBeKept)
{
    // A plain file where the folder should be.
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Folder()).path()));
    // The parent was made above, so the one thing wrong is that a file stands where the folder
    // belongs.
    ASSERT_TRUE(WriteWholeFile(QFile::encodeName(Folder()).toStdString(), ""));
    StartAndSettle();
    // Keeping the work has failed but the editor has started all the same, and the Recovery object
    // is still there to ask.
    EXPECT_FALSE(m_app->Recovery()->Active());
    Frame().findChild<QLineEdit*>(QStringLiteral("nameEdit"))->setText(QStringLiteral("Crossing"));
    // Nothing is waited for, so the message must stand in the status bar as soon as setText
    // returns. Just the start is compared, because the reason follows the colon.
    EXPECT_TRUE(Frame().statusBar()->currentMessage().startsWith(
        QStringLiteral("The unsaved work cannot be kept for recovery: ")))
        << Frame().statusBar()->currentMessage().toStdString();
}
} // namespace

namespace {
// Restored work is unsaved for each file whose SAVE would not write what
// the file holds (a file gone counts as different), and the file dialogs
// propose the restored files. Once both files are saved the recovery file
// goes, and with it what was restored.
TEST_F(RecoveryStartTest, RestoredWorkIsUnsavedWhereItDiffersFromItsFilesAndGoesOnceSaved)
{
    const auto work = Work();
    const QString scenario = m_runtimeDir.filePath(QStringLiteral("Scenario01"));
    const QString deploy = m_runtimeDir.filePath(QStringLiteral("Deploy01"));
    // Differs from what SAVE would write for this work, so the scenario file must come out as
    // modified.
    WriteWholeFile(QFile::encodeName(scenario).toStdString(), "an older scenario\r\n");
    // What the restored work's deploy SAVE writes: the file holds it already.
    {
        // A throwaway document gives the exact bytes a deploy SAVE would produce. With those in
        // the file, the comparison at the restore finds no difference.
        ZDocument probe(*work);
        WriteWholeFile(QFile::encodeName(deploy).toStdString(),
                       *probe.SavedFiles().SaveBytes(ZSavedFiles::kDeployFile));
    }
    // Unlike the invented paths in Leave()'s default, the scenario and deploy paths name real
    // files, which the restore can compare with.
    Leave(*work, kWrittenAt, QStringLiteral("4242-00000000000000aa.recovery"),
          {"/maps/Map01", QFile::encodeName(scenario).toStdString(), QFile::encodeName(deploy).toStdString()});
    m_prompter.AnswerQuestion(ZAnswer::kRestore);
    StartAndSettle();
    ASSERT_TRUE(m_app->RestoredPaths().has_value());

    const ZSavedFiles& saved = Frame().Document().SavedFiles();
    EXPECT_TRUE(saved.IsModified(ZSavedFiles::kScenarioFile));
    EXPECT_EQ(saved.FilePath(ZSavedFiles::kScenarioFile), scenario);
    EXPECT_FALSE(saved.IsModified(ZSavedFiles::kDeployFile)) << "the deploy file holds the work";
    EXPECT_EQ(saved.FilePath(ZSavedFiles::kDeployFile), deploy);
    // Qt's [*] marks where the modified sign appears and stays in the text windowTitle() returns.
    // It stands after Scenario01, the file that differs; whether the sign is shown depends on
    // isWindowModified, checked next.
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Scenario01[*] \u2014 Deploy01 \u2014 Zovrane"));
    EXPECT_TRUE(Frame().isWindowModified());

    const QString own = m_app->Recovery()->FilePath();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            const auto file = ZRecoveryFile::Read(QFile::encodeName(own).toStdString(), ZRecoveryFormat::kMaxRecordBytes);
            const auto record = ZRecoveryFormat::Read(file.bytes);
            return record && record->paths.scenario == QFile::encodeName(scenario).toStdString()
                   && record->paths.deploy == QFile::encodeName(deploy).toStdString();
        },
        kWaitLimitMs))
        << "this copy's record names the restored files";

    // Save Scenario writes to the restored file without a dialog: nothing
    // is unsaved, and the recovery file goes.
    QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(m_prompter.m_saveSpecs.empty());
    // The deploy file matched from the start, so saving the scenario alone leaves neither file
    // unsaved.
    EXPECT_FALSE(saved.HasUnsavedWork());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(own); }, kWaitLimitMs));
}
} // namespace
