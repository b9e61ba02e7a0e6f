// The title names the scenario and the deploy file and marks the modified
// ones with Qt's placeholder, which the window shows as "*" on that file.
#include "AppFixture.h"

#include "app/ZFrameTitle.h"
#include "doc/ZovraneDoc.h"
#include "scenario/qt/ZScenarioForm.h"
#include "ui/qt/ZDocument.h"

#include <QLineEdit>
#include <QWindow>

#include <functional>

TEST(FrameTitleTest, NamesTheFilesAndMarksTheModifiedOnes)
{
    struct Case {
        const char* name;
        std::function<void(ZSavedFiles&)> state;
        QString title;
        bool unsaved;
    };
    const Case cases[] = {
        {"both untitled, nothing unsaved", [](ZSavedFiles&) {}, QStringLiteral("Untitled \u2014 Untitled \u2014 Zovrane"), false},
        {"both saved",
         [](ZSavedFiles& s) {
             s.SetFileSaved(ZSavedFiles::kScenarioFile, QStringLiteral("/maps/Scenario01"));
             s.SetFileSaved(ZSavedFiles::kDeployFile, QStringLiteral("/maps/Deploy01"));
         },
         QStringLiteral("Scenario01 \u2014 Deploy01 \u2014 Zovrane"), false},
        {"scenario modified",
         [](ZSavedFiles& s) {
             s.SetFileModified(ZSavedFiles::kScenarioFile, QStringLiteral("/maps/Scenario01"));
             s.SetFileSaved(ZSavedFiles::kDeployFile, QStringLiteral("/maps/Deploy01"));
         },
         QStringLiteral("Scenario01[*] \u2014 Deploy01 \u2014 Zovrane"), true},
        {"untitled deploy modified",
         [](ZSavedFiles& s) { s.SetFileModified(ZSavedFiles::kDeployFile, QString()); },
         QStringLiteral("Untitled \u2014 Untitled[*] \u2014 Zovrane"), true},
        {"both modified",
         [](ZSavedFiles& s) {
             s.SetFileModified(ZSavedFiles::kScenarioFile, QStringLiteral("/a/Scenario01"));
             s.SetFileModified(ZSavedFiles::kDeployFile, QStringLiteral("/b/Deploy01"));
         },
         QStringLiteral("Scenario01[*] \u2014 Deploy01[*] \u2014 Zovrane"), true},
        {"a name holding the placeholder",
         [](ZSavedFiles& s) { s.SetFileSaved(ZSavedFiles::kScenarioFile, QStringLiteral("/a/Odd[*]%1")); },
         QStringLiteral("Odd[*][*]%1 \u2014 Untitled \u2014 Zovrane"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CZovraneDoc doc;
        ZSavedFiles saved(doc);
        c.state(saved);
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
