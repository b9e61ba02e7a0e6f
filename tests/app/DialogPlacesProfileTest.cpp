// Where the file dialogs open is kept in the profile: the next start's
// dialogs open where the last files were, and a folder that is gone since
// counts as one never used.
#include "EditorFixture.h"

#include "ui/qt/ZPathText.h"

#include <QAction>
#include <QDir>

#include <string>

namespace {
const QString kExamples = QStringLiteral(ZOVRANE_EXAMPLES);

class DialogPlacesProfileTest : public EditorFixture {
protected:
    static std::string Bytes(const QString& path) { return ZPathText::ToBytes(path); }
    void Trigger(const char* action) const
    {
        QAction* act = Frame().findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(act, nullptr) << action;
        act->trigger();
    }
    /// The editor ended as the user ends it, and started again.
    void Restart()
    {
        m_app->ExitInstance();
        m_app.reset();
        m_prompter = ScriptedPrompter();
        StartActive();
    }
    /// The dialogs of the scenario's Save As, Load Map and Load Deploy, each
    /// cancelled: the last three dialogs shown.
    void AskAll()
    {
        Trigger("actionSaveScenarioAs");
        Trigger("actionLoadMap");
        Trigger("actionLoadDeploy");
        ASSERT_EQ(m_prompter.m_saveSpecs.size(), 1u);
        ASSERT_EQ(m_prompter.m_openSpecs.size(), 2u);
    }
    const ZFileDialogSpec& SaveScenario() const { return m_prompter.m_saveSpecs[0]; }
    const ZFileDialogSpec& LoadMap() const { return m_prompter.m_openSpecs[0]; }
    const ZFileDialogSpec& LoadDeploy() const { return m_prompter.m_openSpecs[1]; }

    QTemporaryDir m_dir;
};

TEST_F(DialogPlacesProfileTest, TheNextStartsDialogsOpenWhereTheLastFilesWere)
{
    ASSERT_TRUE(m_dir.isValid());
    const QString saves = m_dir.filePath(QStringLiteral("saves"));
    const QString maps = m_dir.filePath(QStringLiteral("maps"));
    ASSERT_TRUE(QDir().mkpath(saves));
    ASSERT_TRUE(QDir().mkpath(maps));
    ASSERT_TRUE(QFile::copy(kExamples + QStringLiteral("/Map01"), maps + QStringLiteral("/Map02")));

    // A scenario saved in one folder, then a map read from another.
    m_prompter.AnswerSave(Bytes(saves + QStringLiteral("/Battle")));
    Trigger("actionSaveScenarioAs");
    ASSERT_TRUE(QFile::exists(saves + QStringLiteral("/Battle")));
    m_prompter.AnswerOpen(Bytes(maps + QStringLiteral("/Map02")));
    Trigger("actionLoadMap");

    Restart();
    AskAll();
    EXPECT_EQ(SaveScenario().folder, Bytes(saves)) << "the folder of the last scenario saved";
    EXPECT_EQ(SaveScenario().initialName, "Battle");
    EXPECT_EQ(LoadMap().folder, Bytes(maps));
    EXPECT_EQ(LoadMap().initialName, "Map02");
    EXPECT_EQ(LoadDeploy().folder, Bytes(maps)) << "never used: the folder last used";
    EXPECT_EQ(LoadDeploy().initialName, "");

    // The scenario's folder gone: its dialog opens as if never used.
    ASSERT_TRUE(QDir(saves).removeRecursively());
    Restart();
    AskAll();
    EXPECT_EQ(SaveScenario().folder, Bytes(maps));
    EXPECT_EQ(SaveScenario().initialName, "");
    EXPECT_EQ(LoadMap().folder, Bytes(maps));
    EXPECT_EQ(LoadMap().initialName, "Map02");

    // Every folder gone: the dialogs open where a first start's do.
    ASSERT_TRUE(QDir(maps).removeRecursively());
    Restart();
    AskAll();
    for (const ZFileDialogSpec* spec : {&SaveScenario(), &LoadMap(), &LoadDeploy()})
        EXPECT_EQ(spec->folder, "") << spec->title;
    EXPECT_EQ(SaveScenario().initialName, "");
    EXPECT_EQ(LoadMap().initialName, "Map*.*");
    EXPECT_EQ(LoadDeploy().initialName, "");
}

} // namespace
