// Every command that would lose unsaved work asks first: nothing unsaved
// asks nothing; Cancel keeps everything; Discard goes on; Save saves each
// unsaved file (its dialog for one not saved yet) and goes on only when every
// save was written.
#include "EditorFixture.h"
#include "QtFileText.h"

#include "app/ZEditHistory.h"
#include "ui/qt/ZDocument.h"
#include "ui/qt/ZPathText.h"

#include <QAction>
#include <QLineEdit>
#include <QSignalSpy>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {
using File = ZSavedFiles::File;
constexpr File kScenario = ZSavedFiles::kScenarioFile;
constexpr File kDeploy = ZSavedFiles::kDeployFile;
const QString kExamples = QStringLiteral(ZOVRANE_EXAMPLES);
} // namespace

class UnsavedWorkTest : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        for (const char* name : {"Scenario01", "Deploy01", "Map01"})
            ASSERT_TRUE(QFile::copy(kExamples + QLatin1Char('/') + QLatin1String(name), Path(name)));
        ASSERT_TRUE(WriteWholeQFile(Path("Document"), "any file\n"));
    }

    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    static std::string Bytes(const QString& path) { return ZPathText::ToBytes(path); }
    const ZSavedFiles& Saved() const { return Frame().Document().SavedFiles(); }
    QLineEdit* NameEdit() const { return Control<QLineEdit>(Scenario(), "nameEdit"); }
    QLineEdit* ValueEdit() const { return Control<QLineEdit>(Deploy(), "valueEdit"); }

    /// A fresh editor, as the next start finds it.
    void Restart()
    {
        m_app.reset();
        m_prompter = ScriptedPrompter();
        StartActive();
    }

    /// Typing into the file's form: the battle name, the section's value.
    void Edit(File file)
    {
        if (file == kScenario) {
            NameEdit()->setFocus();
            QTest::keyClicks(NameEdit(), QStringLiteral(" X"));
        } else {
            ValueEdit()->setFocus();
            QTest::keyClick(ValueEdit(), Qt::Key_End);
            QTest::keyClick(ValueEdit(), Qt::Key_Backspace);
        }
        ASSERT_TRUE(Saved().IsModified(file));
    }

    QTemporaryDir m_dir;
};

// The commands that ask, each with the files it replaces and how to see that
// it went on; each outcome of the question in a fresh editor.
TEST_F(UnsavedWorkTest, EachCommandAsksBeforeItLosesWork)
{
    bool result = false;
    struct Command {
        const char* name;
        std::vector<File> files;
        std::function<void()> run;
        std::function<bool()> wentOn;
    };
    const auto hidden = [&] { return !Frame().isVisible(); };
    const auto documentIs = [&] { return m_app->PathName() == Path("Document"); };
    const auto readScenario = [&] { return Saved().FilePath(kScenario) == Path("Scenario01"); };
    const auto readDeploy = [&] { return Saved().FilePath(kDeploy) == Path("Deploy01"); };
    const std::vector<Command> commands = {
        {"close box", {kScenario, kDeploy}, [&] { Frame().close(); }, hidden},
        {"File > Exit", {kScenario, kDeploy},
         [&] { Frame().findChild<QAction*>(QStringLiteral("actionExit"))->trigger(); }, hidden},
        {"session end", {kScenario, kDeploy}, [&] { result = Frame().CommitData(true); }, [&] { return result; }},
        {"New", {kScenario, kDeploy},
         [&] {
             // New starts the forms over: the name field shows the default.
             result = false;
             QObject::connect(&Frame().Document(), &ZDocument::changed, &Frame(),
                              [&](ZDocument::Parts parts) { result = result || parts == ZDocument::kAll; });
             QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
         },
         [&] { return result; }},
        {"Open", {kScenario, kDeploy},
         [&] {
             m_prompter.AnswerOpen(Bytes(Path("Document")));
             QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);
         },
         documentIs},
        {"recent file", {kScenario, kDeploy},
         [&] {
             Frame().AddToRecentFileList(Path("Document"));
             emit Frame().recentFileRequested(0);
         },
         documentIs},
        {"scenario Open", {kScenario},
         [&] {
             m_prompter.AnswerOpen(Bytes(Path("Scenario01")));
             Click(Control<QAbstractButton>(Scenario(), "openButton"));
         },
         readScenario},
        {"deploy Load", {kDeploy},
         [&] {
             m_prompter.AnswerOpen(Bytes(Path("Deploy01")));
             Click(Control<QAbstractButton>(Deploy(), "loadButton"));
         },
         readDeploy},
        {"files given at once", {kScenario, kDeploy},
         [&] { m_app->OpenFiles({Path("Map01"), Path("Scenario01"), Path("Deploy01")}); },
         [&] { return readScenario() && readDeploy(); }},
    };
    const std::map<File, const char*> savedAs = {{kScenario, "SavedScenario"}, {kDeploy, "SavedDeploy"}};
    enum Outcome { kNothingUnsaved, kCancel, kDiscard, kSave, kSaveDialogCancelled, kSaveFails };
    const std::map<Outcome, const char*> outcomes = {
        {kNothingUnsaved, "nothing unsaved"}, {kCancel, "Cancel"}, {kDiscard, "Discard"}, {kSave, "Save"},
        {kSaveDialogCancelled, "Save, its dialog cancelled"}, {kSaveFails, "Save, the file cannot be written"}};

    for (const Command& command : commands) {
        for (const auto& [outcome, outcomeName] : outcomes) {
            SCOPED_TRACE(std::string(command.name) + ", " + outcomeName);
            Restart();
            std::map<File, std::optional<std::string>> expected;
            if (outcome != kNothingUnsaved)
                for (File file : command.files) {
                    Edit(file);
                    expected[file] = Saved().SaveBytes(file);
                }
            if (outcome != kNothingUnsaved)
                m_prompter.AnswerQuestion(outcome == kCancel    ? ZAnswer::kCancel
                                          : outcome == kDiscard ? ZAnswer::kDiscard
                                                                : ZAnswer::kSave);
            if (outcome == kSave)
                for (File file : command.files)
                    m_prompter.AnswerSave(Bytes(Path(savedAs.at(file))));
            if (outcome == kSaveFails)
                m_prompter.AnswerSave(Bytes(Path("missing/Saved")));

            command.run();

            if (outcome == kNothingUnsaved) {
                EXPECT_TRUE(m_prompter.m_questions.empty());
                EXPECT_TRUE(command.wentOn());
                continue;
            }
            ASSERT_EQ(m_prompter.m_questions.size(), 1u);
            const ZQuestionSpec& question = m_prompter.m_questions[0];
            EXPECT_EQ(question.text, command.files.size() == 2 ? "The scenario and the deploy file have unsaved changes."
                                     : command.files[0] == kScenario ? "The scenario has unsaved changes."
                                                                     : "The deploy file has unsaved changes.");
            EXPECT_EQ(question.answers, (std::vector<ZAnswer>{ZAnswer::kSave, ZAnswer::kDiscard, ZAnswer::kCancel}));
            EXPECT_EQ(question.defaultAnswer, ZAnswer::kSave);
            EXPECT_EQ(question.escapeAnswer, ZAnswer::kCancel);

            const bool goesOn = outcome == kDiscard || outcome == kSave;
            EXPECT_EQ(command.wentOn(), goesOn);
            EXPECT_EQ(m_prompter.m_saveSpecs.size(),
                      outcome == kSave ? command.files.size() : outcome == kSaveDialogCancelled || outcome == kSaveFails);
            if (!goesOn) {
                EXPECT_TRUE(Frame().isVisible());
                for (File file : command.files)
                    EXPECT_TRUE(Saved().IsModified(file)) << file;
                if (expected.count(kScenario)) {
                    EXPECT_EQ(NameEdit()->text(), QStringLiteral("Empty Name X"));
                }
            }
            if (outcome == kSave) {
                for (File file : command.files)
                    EXPECT_EQ(ReadWholeQFile(Path(savedAs.at(file))).toStdString(), expected[file]) << file;
            }
            if (outcome == kSaveFails) {
                ASSERT_EQ(m_prompter.m_messages.size(), 1u);
                EXPECT_EQ(m_prompter.m_messages[0].text, command.files[0] == kScenario
                                                             ? "Scenario file can not be written!"
                                                             : "Deploy file can not be written!");
            }
        }
    }
}

// The clean point is the file as saved: an undo back to it leaves nothing
// unsaved, and closing then asks nothing; an undo past it leaves the file
// modified again.
TEST_F(UnsavedWorkTest, UndoBackToTheSavedStateIsNoUnsavedWork)
{
    QAction* undo = Frame().History().UndoAction();
    Edit(kDeploy); // "5"
    m_prompter.AnswerSave(Bytes(Path("Saved")));
    Click(Control<QAbstractButton>(Deploy(), "saveButton"));
    ASSERT_FALSE(Saved().IsModified(kDeploy));
    ASSERT_EQ(Saved().FilePath(kDeploy), Path("Saved"));

    auto* yesNo = Control<QComboBox>(Deploy(), "yesNoCombo");
    const int word = yesNo->currentIndex();
    KeyTo(yesNo, 1 - word);
    ASSERT_TRUE(Saved().IsModified(kDeploy));
    undo->trigger();
    EXPECT_EQ(yesNo->currentIndex(), word);
    EXPECT_FALSE(Saved().IsModified(kDeploy));
    undo->trigger();
    EXPECT_EQ(ValueEdit()->text(), QStringLiteral("50"));
    EXPECT_TRUE(Saved().IsModified(kDeploy)) << "the start is not what was saved";
    Frame().History().RedoAction()->trigger();
    EXPECT_FALSE(Saved().IsModified(kDeploy));

    Frame().close();
    EXPECT_TRUE(m_prompter.m_questions.empty());
    EXPECT_FALSE(Frame().isVisible());
}

// Keystrokes in the value field make one step, but not across a save: the
// first undo after saving and typing on goes back to what was saved.
TEST_F(UnsavedWorkTest, TypingOnAfterASaveUndoesBackToTheSavedText)
{
    Edit(kDeploy); // "50" -> "5"
    m_prompter.AnswerSave(Bytes(Path("Saved")));
    Click(Control<QAbstractButton>(Deploy(), "saveButton"));
    ASSERT_FALSE(Saved().IsModified(kDeploy));
    QTest::keyClick(ValueEdit(), Qt::Key_Backspace);
    QTest::keyClicks(ValueEdit(), QStringLiteral("7"));
    ASSERT_EQ(ValueEdit()->text(), QStringLiteral("7"));
    ASSERT_TRUE(Saved().IsModified(kDeploy));

    Frame().History().UndoAction()->trigger();
    EXPECT_EQ(ValueEdit()->text(), QStringLiteral("5"));
    EXPECT_FALSE(Saved().IsModified(kDeploy));
    Frame().History().UndoAction()->trigger();
    EXPECT_EQ(ValueEdit()->text(), QStringLiteral("50"));
}

// Loading a map changes no work of the scenario's: the scenario Open after it
// asks nothing.
TEST_F(UnsavedWorkTest, LoadingAMapLeavesTheScenarioUnchanged)
{
    m_prompter.AnswerOpen(Bytes(Path("Map01")));
    Click(Control<QAbstractButton>(Scenario(), "loadMapButton"));
    ASSERT_EQ(Control<QLineEdit>(Scenario(), "mapNameEdit")->text(), QStringLiteral("Map01"));
    EXPECT_FALSE(Saved().HasUnsavedWork());
    m_prompter.AnswerOpen(Bytes(Path("Scenario01")));
    Click(Control<QAbstractButton>(Scenario(), "openButton"));
    EXPECT_TRUE(m_prompter.m_questions.empty());
    EXPECT_EQ(Saved().FilePath(kScenario), Path("Scenario01"));
}

// Files given at once ask only about the work they replace, naming the file
// it belongs to; a map replaces none.
TEST_F(UnsavedWorkTest, FilesGivenAtOnceAskAboutWhatTheyReplace)
{
    m_app->OpenFiles({Path("Scenario01"), Path("Deploy01")});
    ASSERT_TRUE(m_prompter.m_questions.empty());
    Edit(kScenario);
    Edit(kDeploy);

    m_app->OpenFiles({Path("Map01")});
    EXPECT_TRUE(m_prompter.m_questions.empty());
    EXPECT_EQ(Control<QLineEdit>(Scenario(), "mapNameEdit")->text(), QStringLiteral("Map01"));

    m_prompter.AnswerQuestion(ZAnswer::kCancel);
    m_app->OpenFiles({Path("Deploy01")});
    ASSERT_EQ(m_prompter.m_questions.size(), 1u);
    EXPECT_EQ(m_prompter.m_questions[0].text, "The deploy file \"Deploy01\" has unsaved changes.");
    EXPECT_TRUE(Saved().IsModified(kDeploy));
}

// Save goes straight to the file last read or saved, with the bytes the
// SAVE button writes; the As commands and the buttons always ask, in that
// file's folder with its name proposed.
TEST_F(UnsavedWorkTest, SaveWritesToTheKnownFileWhatSaveWrites)
{
    struct Case {
        const char* name;
        File file;
        const char* path;
        const char* button;
        QWidget& form;
        QKeyCombination key;
        const char* saveAs;
    };
    const Case cases[] = {
        {"scenario", kScenario, "Scenario01", "saveButton", Scenario(), Qt::CTRL | Qt::Key_S, "actionSaveScenarioAs"},
        {"deploy", kDeploy, "Deploy01", "saveButton", Deploy(), Qt::CTRL | Qt::SHIFT | Qt::Key_S,
         "actionSaveDeployAs"},
    };
    m_app->OpenFiles({Path("Scenario01"), Path("Deploy01")});
    ASSERT_EQ(Frame().windowTitle(), QStringLiteral("Scenario01 \u2014 Deploy01 \u2014 Zovrane"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_prompter.m_saveSpecs.clear();
        m_prompter.m_messages.clear();
        Edit(c.file);
        const QByteArray before = ReadWholeQFile(Path(c.path));

        QTest::keyClick(&Frame(), c.key.key(), c.key.keyboardModifiers());
        EXPECT_TRUE(m_prompter.m_saveSpecs.empty()) << "no dialog";
        const QByteArray written = ReadWholeQFile(Path(c.path));
        EXPECT_NE(written, before);
        EXPECT_FALSE(Saved().IsModified(c.file));

        // The button asks, in the file's folder with its name, and writes
        // the same bytes.
        m_prompter.AnswerSave(Bytes(Path("Copy")));
        Click(Control<QAbstractButton>(c.form, c.button));
        ASSERT_EQ(m_prompter.m_saveSpecs.size(), 1u);
        EXPECT_EQ(m_prompter.m_saveSpecs[0].folder, Bytes(m_dir.path()));
        EXPECT_EQ(m_prompter.m_saveSpecs[0].initialName, c.path);
        EXPECT_EQ(ReadWholeQFile(Path("Copy")), written);
        EXPECT_EQ(Saved().FilePath(c.file), Path("Copy"));

        // Save As asks too, now proposing the copy's name.
        Frame().findChild<QAction*>(QString::fromLatin1(c.saveAs))->trigger();
        ASSERT_EQ(m_prompter.m_saveSpecs.size(), 2u);
        EXPECT_EQ(m_prompter.m_saveSpecs[1].initialName, "Copy");
    }
}

// A dialog of a kind not used yet opens in the folder last used and keeps
// its own name or pattern; one of a kind used before, in that file's folder
// with its name.
TEST_F(UnsavedWorkTest, DialogsOpenWhereTheFileIsAndProposeItsName)
{
    QTemporaryDir other;
    ASSERT_TRUE(other.isValid());
    const QString map = other.filePath(QStringLiteral("Map02"));
    ASSERT_TRUE(QFile::copy(Path("Map01"), map));
    QAction* loadMap = Frame().findChild<QAction*>(QStringLiteral("actionLoadMap"));
    QAction* openScenario = Frame().findChild<QAction*>(QStringLiteral("actionOpenScenario"));
    QAction* loadDeploy = Frame().findChild<QAction*>(QStringLiteral("actionLoadDeploy"));

    m_prompter.AnswerOpen(Bytes(Path("Scenario01")));
    openScenario->trigger();
    m_prompter.AnswerOpen(Bytes(map));
    loadMap->trigger();
    loadDeploy->trigger();
    openScenario->trigger();
    loadMap->trigger();

    const std::vector<ZFileDialogSpec>& specs = m_prompter.m_openSpecs;
    ASSERT_EQ(specs.size(), 5u);
    EXPECT_EQ(specs[0].folder, "") << "nothing used yet";
    EXPECT_EQ(specs[0].initialName, "Scenario*.*");
    EXPECT_EQ(specs[1].folder, Bytes(m_dir.path())) << "the folder last used";
    EXPECT_EQ(specs[1].initialName, "Map*.*");
    EXPECT_EQ(specs[2].folder, Bytes(other.path())) << "the folder last used";
    EXPECT_EQ(specs[2].initialName, "");
    EXPECT_EQ(specs[2].title, "Open");
    EXPECT_EQ(specs[3].folder, Bytes(m_dir.path())) << "the scenario's folder";
    EXPECT_EQ(specs[3].initialName, "Scenario01");
    EXPECT_EQ(specs[4].folder, Bytes(other.path())) << "the map's folder";
    EXPECT_EQ(specs[4].initialName, "Map02");
}
