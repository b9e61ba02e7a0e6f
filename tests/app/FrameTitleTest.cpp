// The title names the scenario and the deploy file and marks the modified
// ones with Qt's placeholder, which the window shows as "*" on that file.
#include "AppFixture.h"

#include "app/ZFrameTitle.h"
#include "doc/ZovraneDoc.h"
#include "scenario/qt/ZScenarioForm.h"
#include "ui/qt/ZDocument.h"

#include <QLineEdit>
#include <QWindow>

TEST(FrameTitleTest, NamesTheFilesAndMarksTheModifiedOnes)
{
    // A file as the case leaves it: saved to or modified under path.
    struct File {
        QString path;
        bool modified = false;
    };
    struct Case {
        const char* name;
        File scenario;
        File deploy;
        QString title;
        bool unsaved;
    };
    const Case cases[] = {
        {"both untitled, nothing unsaved", {}, {}, QStringLiteral("Untitled \u2014 Untitled \u2014 Zovrane"), false},
        {"both saved", {QStringLiteral("/maps/Scenario01")}, {QStringLiteral("/maps/Deploy01")},
         QStringLiteral("Scenario01 \u2014 Deploy01 \u2014 Zovrane"), false},
        {"scenario modified", {QStringLiteral("/maps/Scenario01"), true}, {QStringLiteral("/maps/Deploy01")},
         QStringLiteral("Scenario01[*] \u2014 Deploy01 \u2014 Zovrane"), true},
        {"untitled deploy modified", {}, {QString(), true},
         QStringLiteral("Untitled \u2014 Untitled[*] \u2014 Zovrane"), true},
        {"both modified", {QStringLiteral("/a/Scenario01"), true}, {QStringLiteral("/b/Deploy01"), true},
         QStringLiteral("Scenario01[*] \u2014 Deploy01[*] \u2014 Zovrane"), true},
        {"a name holding the placeholder", {QStringLiteral("/a/Odd[*]%1")}, {},
         QStringLiteral("Odd[*][*]%1 \u2014 Untitled \u2014 Zovrane"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CZovraneDoc doc;
        ZSavedFiles saved(doc);
        const auto put = [&saved](ZSavedFiles::File file, const File& state) {
            if (state.modified)
                saved.SetFileModified(file, state.path);
            else
                saved.SetFileSaved(file, state.path);
        };
        put(ZSavedFiles::kScenarioFile, c.scenario);
        put(ZSavedFiles::kDeployFile, c.deploy);
        EXPECT_EQ(ZFrameTitle::Text(saved), c.title);
        EXPECT_EQ(saved.HasUnsavedWork(), c.unsaved);
    }
}

class FrameTitleShownTest : public AppFixture {};

// What the window shows: the mark on the file edited, gone again once it is
// saved; a literal "[*]" of a file name shown as it is.
TEST_F(FrameTitleShownTest, TheWindowShowsTheMarkOnTheModifiedFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    StartActive();
    const QString deploy = dir.filePath(QStringLiteral("Deploy[*]1"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZOVRANE_EXAMPLES "/Deploy01"), deploy));
    m_app->OpenFiles({deploy});
    const QWindow* window = Frame().windowHandle();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->title(), QStringLiteral("Untitled \u2014 Deploy[*]1 \u2014 Zovrane"));
    EXPECT_FALSE(Frame().isWindowModified());

    auto* name = Frame().ScenarioForm().findChild<QLineEdit*>(QStringLiteral("nameEdit"));
    QTest::keyClicks(name, QStringLiteral("!"));
    EXPECT_TRUE(Frame().isWindowModified());
    EXPECT_EQ(window->title(), QStringLiteral("Untitled* \u2014 Deploy[*]1 \u2014 Zovrane"));

    m_prompter.AnswerSave(QFile::encodeName(dir.filePath(QStringLiteral("Scenario09"))).toStdString());
    QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(Frame().isWindowModified());
    EXPECT_EQ(window->title(), QStringLiteral("Scenario09 \u2014 Deploy[*]1 \u2014 Zovrane"));
}
