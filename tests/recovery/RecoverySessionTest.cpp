// This copy's recovery file follows the document: there while something is
// unsaved, private, locked, gone at a clean end; a failure to write it is
// told once.
#include "EventWaits.h"
#include "FileText.h"
#include "TempDir.h"

#include "app/ZRecoveryLink.h"
#include "doc/ZovraneDoc.h"
#include "recovery/core/ZRecoveryFile.h"
#include "recovery/qt/ZAbandonedRecovery.h"
#include "recovery/qt/ZRecovery.h"
#include "recovery/qt/ZRecoveryFolder.h"
#include "recovery/qt/ZRecoveryWriter.h"
#include "ui/qt/ZDocument.h"
#include "ui/qt/ZSavedFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>
#include <optional>

namespace {
// Runs a ZRecovery over a live document and a temporary folder and judges it by what it leaves on
// disk. A test edits m_doc, announces the edit through m_document, and then polls with qWaitFor,
// because the write comes later, from a writer of its own. Two tests replace parts of that path:
// one swaps the write function to make writes fail, another writes the file itself and goes
// straight to ZAbandonedRecovery. RecoveryFolderTest, which needs no fixture, checks how the
// default folder follows from the environment.
class RecoverySessionTest : public ::testing::Test {
protected:
    QString Folder() const { return QFile::decodeName(m_dir.Path("state/zovrane").c_str()); }

    // What the file holds now, read as a start-up reads it.
    std::optional<ZRecoveryRecord> OnDisk(const QString& path) const
    {
        // A missing file, a refused read and bytes that do not parse end alike as an empty result,
        // so a polling caller just tries again.
        const auto file = ZRecoveryFile::Read(QFile::encodeName(path).toStdString(), ZRecoveryFormat::kMaxRecordBytes);
        if (file.outcome != ZRecoveryFile::Bytes::Outcome::kRead)
            return std::nullopt;
        return ZRecoveryFormat::Read(file.bytes);
    }

    bool HoldsTheDocument(const QString& path) const
    {
        // Compares with m_doc as it is at the moment of the call, so during a wait an older record
        // does not count. Paths and time of writing are left out of the comparison.
        const auto record = OnDisk(path);
        return record && *record->doc == m_doc;
    }

    void PlaceFlag(int cell, int hasFlag)
    {
        // Writing the cell tells nobody; the Changed call below is what makes the edit known.
        m_doc.m_flagCells[cell].hasFlag = hasFlag;
        m_document.Changed(ZDocument::kFlags);
    }

    TempDir m_dir;
    // Must stay above m_document, which is built from it and has to be destroyed first.
    CZovraneDoc m_doc;
    ZDocument m_document{m_doc};
};

mode_t ModeOf(const QString& path)
{
    // lstat looks at the entry itself, not at what a link points to. The mask keeps the
    // permission, set-id and sticky bits, so a comparison with 0700 also fails on a stray special
    // bit.
    struct stat info {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0);
    return info.st_mode & 07777;
}

TEST_F(RecoverySessionTest, TheFileHoldsTheLatestStateWhileSomethingIsUnsaved)
{
    ZRecovery recovery(m_document, Folder());
    ASSERT_TRUE(recovery.Active());
    EXPECT_EQ(ModeOf(Folder()), 0700);
    const QString path = recovery.FilePath();
    EXPECT_EQ(QFileInfo(path).dir().path(), Folder());
    EXPECT_FALSE(QFile::exists(path)) << "nothing is unsaved yet";

    // The paths are set before the first edit, so the first record that matches the document is
    // expected to carry them too.
    recovery.SetPaths({"/maps/Map01", "/work/Scenario01", ""});
    PlaceFlag(12, 1);
    PlaceFlag(13, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return HoldsTheDocument(path); }, kWaitLimitMs));
    EXPECT_EQ(ModeOf(path), 0600);
    EXPECT_EQ(OnDisk(path)->paths, (ZRecoveryPaths{"/maps/Map01", "/work/Scenario01", ""}));

    // Back where nothing was unsaved: the file goes.
    PlaceFlag(12, 0);
    // After the line above, cell 13 still differs from the start; with this one the document
    // equals it again and there is nothing to keep.
    PlaceFlag(13, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(path); }, kWaitLimitMs));

    // A save leaves nothing unsaved: the state saved is the new clean one.
    PlaceFlag(20, 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return HoldsTheDocument(path); }, kWaitLimitMs));
    // Called while cell 20 holds a flag, so the clean state is now "flag in 20", no longer the
    // empty start.
    recovery.NothingUnsaved();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !QFile::exists(path); }, kWaitLimitMs));
    m_document.Changed(ZDocument::kAll);
    // Taking the flag out restores the very first state, yet that now differs from the clean one
    // (1 against 0 in cell 20), so the file has to come back.
    PlaceFlag(20, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return HoldsTheDocument(path); }, kWaitLimitMs));
}

// Saving one file while the other holds unsaved work moves the saved file's
// clean point: the document taken back to where it started then differs
// from that file, and the recovery file keeps the work.
TEST_F(RecoverySessionTest, WorkBackAtTheStartAfterOneFileIsSavedIsKept)
{
    ZRecovery recovery(m_document, Folder());
    // From here the test calls neither SetPaths nor NothingUnsaved itself; what the recovery
    // learns about saved files has to come through this link.
    ZRecoveryLink::Connect(m_document, recovery);
    const ZSavedFiles& saved = m_document.SavedFiles();
    const QString path = recovery.FilePath();
    const ZYesNo yesNo = m_doc.m_deploySections[0].yesNo;
    m_doc.m_strNameText = "Crossing";
    m_document.Changed(ZDocument::kTexts);
    // Picks whichever value is not the present one, so the edit is a real change whatever the
    // section started with.
    m_doc.m_deploySections[0].yesNo = yesNo == kSectionYes ? kSectionNo : kSectionYes;
    m_document.Changed(ZDocument::kRoster);
    // Marks the deploy file as saved with the section flipped. The name text is still unsaved, so
    // the scenario file stays modified.
    m_document.SavedFiles().SetFileSaved(ZSavedFiles::kDeployFile, QStringLiteral("/work/Deploy09"));
    ASSERT_TRUE(saved.IsModified(ZSavedFiles::kScenarioFile));

    m_doc.m_strNameText.clear();
    // Undoing the flip brings the scenario file back to its clean point but moves the document
    // away from the deploy file's new one.
    m_doc.m_deploySections[0].yesNo = yesNo;
    m_document.Changed(ZDocument::kTexts | ZDocument::kRoster);
    ASSERT_FALSE(saved.IsModified(ZSavedFiles::kScenarioFile));
    ASSERT_TRUE(saved.IsModified(ZSavedFiles::kDeployFile));
    EXPECT_TRUE(QTest::qWaitFor([&] { return HoldsTheDocument(path); }, kWaitLimitMs));
}

TEST_F(RecoverySessionTest, TheFileIsLockedWhileItsCopyRunsAndGoesAtACleanEnd)
{
    QString path;
    {
        // The inner scope ends this copy: its destructor is the clean end, and path outlives it
        // for the checks below.
        ZRecovery recovery(m_document, Folder());
        path = recovery.FilePath();
        PlaceFlag(5, 1);
        ASSERT_TRUE(QTest::qWaitFor([&] { return HoldsTheDocument(path); }, kWaitLimitMs));
        QLockFile other(ZRecoveryFolder::LockPath(path));
        // Zero switches off staleness by age, so a slow test run cannot make the lock look
        // abandoned and let tryLock break it.
        other.setStaleLockTime(0);
        EXPECT_FALSE(other.tryLock(0)) << "the lock of a running copy is taken";
    }
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(ZRecoveryFolder::LockPath(path)));
    // Hidden and system entries count too, so a forgotten temporary file would also fail this.
    EXPECT_TRUE(QDir(Folder()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

TEST_F(RecoverySessionTest, AFileLeftBehindIsClaimedByOneStartingCopyAlone)
{
    std::string error;
    ASSERT_TRUE(ZRecoveryFile::PrepareFolder(QFile::encodeName(Folder()).toStdString(), &error));
    const QString left = Folder() + QStringLiteral("/9-left.recovery");
    // Written without a lock beside it, as if its copy were gone. The 5 is the time of writing,
    // checked again after the claim.
    ASSERT_TRUE(ZRecoveryFile::Write(QFile::encodeName(left).toStdString(), ZRecoveryFormat::Write(m_doc, {}, 5), &error));

    // The second argument names the caller's own file, to be passed over; an empty one passes over
    // nothing.
    auto first = ZAbandonedRecovery::Claim(Folder(), QString());
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]->Path(), left);
    EXPECT_EQ(first[0]->Record().writtenAt, 5);
    // While the first holds it, a second start finds nothing to ask about.
    EXPECT_TRUE(ZAbandonedRecovery::Claim(Folder(), QString()).empty());
    // Gives up the claim but leaves the file, which is why the next claim finds it again.
    first[0]->Release();
    EXPECT_EQ(ZAbandonedRecovery::Claim(Folder(), QString()).size(), 1u);
    // A copy's own file is never offered to it.
    EXPECT_TRUE(ZAbandonedRecovery::Claim(Folder(), left).empty());
}

TEST_F(RecoverySessionTest, TwoCopiesHaveAFileEach)
{
    ZRecovery first(m_document, Folder());
    // Both live in one process, so a file name made from the process id alone would clash here.
    ZRecovery second(m_document, Folder());
    EXPECT_NE(first.FilePath(), second.FilePath());
    EXPECT_TRUE(first.Active());
    EXPECT_TRUE(second.Active());
}

TEST_F(RecoverySessionTest, AFileThatCannotBeWrittenIsToldOnceUntilAWriteGoesThrough)
{
    ZRecovery recovery(m_document, Folder());
    QSignalSpy messages(&recovery, &ZRecovery::message);
    QSignalSpy done(&recovery.Writer(), &ZRecoveryWriter::done);
    bool full = true;
    // Stands in for the disk: while full is true it fails with a fixed reason, otherwise it does
    // the real write. Change full only between calls of change(), when the last write is done.
    recovery.Writer().SetWriteFunction([&](const std::string& path, std::string_view bytes, std::string* error) {
        if (full) {
            *error = "No space left on device";
            return false;
        }
        return ZRecoveryFile::Write(path, bytes, error);
    });
    // Each change waits for its write, so that none replaces another.
    const auto change = [&](int cell, int countAfter) {
        PlaceFlag(cell, 1);
        // done also arrives for a write that failed, so the count goes up by one per change either
        // way.
        ASSERT_TRUE(QTest::qWaitFor([&] { return done.count() == countAfter; }, kWaitLimitMs));
    };
    change(1, 1);
    change(2, 2);
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(),
              QStringLiteral("The unsaved work cannot be kept for recovery: No space left on device"));
    // Writes 1 and 2 fail and give one message. Write 3 goes through and ends that spell, so the
    // failure of write 4 is told again: two messages for three failures.
    full = false;
    change(3, 3);
    full = true;
    change(4, 4);
    EXPECT_EQ(messages.count(), 2);
}

TEST_F(RecoverySessionTest, AFolderThatCannotBeMadePrivateKeepsNothingAndSaysSoOnce)
{
    // A link in the folder's place.
    ASSERT_EQ(::mkdir(m_dir.Path("state").c_str(), 0700), 0);
    // The link leads to a real folder, so code that followed it would find nothing amiss; it is
    // the link itself that must be refused.
    ASSERT_EQ(::symlink(m_dir.Path().c_str(), m_dir.Path("state/zovrane").c_str()), 0);
    ZRecovery recovery(m_document, Folder());
    EXPECT_FALSE(recovery.Active());
    // The spy starts after the constructor, so the message counted below is the one that comes
    // with the edits: two of them, one message.
    QSignalSpy messages(&recovery, &ZRecovery::message);
    PlaceFlag(3, 1);
    PlaceFlag(4, 1);
    HandlePostedEvents();
    EXPECT_FALSE(QFile::exists(recovery.FilePath()));
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(),
              QStringLiteral("The unsaved work cannot be kept for recovery: not a folder"));
}

struct FolderCase {
    const char* name;
    // Empty means the variable is unset; an empty byte array means it is set to nothing.
    std::optional<QByteArray> state;
    QString expected;
};

TEST(RecoveryFolderTest, TheStateFolderComesFromTheEnvironment)
{
    const QByteArray saved = qgetenv("XDG_STATE_HOME");
    // qgetenv gives an empty array both for an unset and for an empty variable, so this has to be
    // kept apart to put the environment back as it was.
    const bool wasSet = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    const QString fallback = QDir::homePath() + QStringLiteral("/.local/state/zovrane");
    const FolderCase cases[] = {
        {"set", QByteArray("/var/tmp/state/"), QStringLiteral("/var/tmp/state/zovrane")},
        {"unset", std::nullopt, fallback},
        {"empty", QByteArray(""), fallback},
        {"relative", QByteArray("state"), fallback},
    };
    for (const FolderCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.state)
            qputenv("XDG_STATE_HOME", *c.state);
        else
            qunsetenv("XDG_STATE_HOME");
        // The variable changes between rounds, so DefaultPath has to read it anew at every call. A
        // failed EXPECT does not leave the loop, so the restore below is still reached.
        EXPECT_EQ(ZRecoveryFolder::DefaultPath(), c.expected);
    }
    if (wasSet)
        qputenv("XDG_STATE_HOME", saved);
    else
        qunsetenv("XDG_STATE_HOME");
}
} // namespace
