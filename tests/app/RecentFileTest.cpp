// The recent-file list: its order and size, its menu items and its keys in
// the profile file.
#include "AppFixture.h"

#include "app/ZRecentFileList.h"

#include <QAction>
#include <QFileInfo>
#include <QSettings>

#include <sys/stat.h>

#include <functional>

// Checks the recent-file list first as a plain ZRecentFileList, then through the running
// application. In the application tests the state passes through zovrane.ini in the configuration
// folder: Start reads the list from it, opening documents reorders the list, and ExitInstance
// writes it back. A prepared profile must therefore be on disk before Start, and its result is
// examined only after ExitInstance.
TEST(RecentFileListTest, NewestFirstAtMostFourNoRepeats)
{
    struct Case {
        QStringList added;
        QStringList expected;
    };
    // Adding a known path moves it to the front instead of taking another place: after /a to /d
    // the list is /d, /c, /b, /a, and /b again gives /b, /d, /c, /a with nothing dropped. A fifth
    // distinct path pushes out the oldest, and an empty path is ignored.
    const Case cases[] = {
        {{"/a"}, {"/a"}},
        {{"/a", "/b"}, {"/b", "/a"}},
        {{"/a", "/b", "/a"}, {"/a", "/b"}},
        {{"/a", "/b", "/c", "/d", "/e"}, {"/e", "/d", "/c", "/b"}},
        {{"/a", "/b", "/c", "/d", "/b"}, {"/b", "/d", "/c", "/a"}},
        {{"/a", ""}, {"/a"}},
    };
    for (const Case& c : cases) {
        ZRecentFileList list;
        for (const QString& path : c.added)
            list.Add(path);
        EXPECT_EQ(list.Files(), c.expected) << c.added.join(',').toStdString();
    }
}

using RecentFileTest = AppFixture;

TEST_F(RecentFileTest, ListIsKeptInTheProfileFile)
{
    const QString profilePath = m_configDir.filePath(QStringLiteral("zovrane.ini"));
    {
        // The inner scope matters: QSettings writes its changes out at the latest when destroyed,
        // so the value is in the file before Start. This key lies outside the list's group and
        // must survive the list being saved.
        QSettings profile(profilePath, QSettings::IniFormat);
        profile.setValue(QStringLiteral("Settings/PreviewPages"), 2);
    }
    ASSERT_TRUE(Start());
    ASSERT_EQ(CMainFrame::ProfilePath(), profilePath);

    QStringList paths;
    // Five files are one more than the list holds, so Scenario0 must drop out.
    for (int i = 0; i < 5; ++i) {
        paths << m_runtimeDir.filePath(QStringLiteral("Scenario%1").arg(i));
        QFile file(paths.last());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    for (const QString& path : paths)
        ASSERT_TRUE(m_app->OpenDocumentFile(path));
    m_app->ExitInstance();

    QSettings profile(profilePath, QSettings::IniFormat);
    profile.beginGroup(QStringLiteral("Recent File List"));
    EXPECT_EQ(profile.childKeys(), (QStringList{"File1", "File2", "File3", "File4"}));
    // The newest file gets the lowest number: File1 is paths[4] and File4 is paths[1].
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(profile.value(QStringLiteral("File%1").arg(i + 1)).toString(), paths[4 - i]);
    profile.endGroup();
    EXPECT_EQ(profile.value(QStringLiteral("Settings/PreviewPages")).toInt(), 2);

    // The next start reads them back into the File menu.
    m_app.reset();
    ASSERT_TRUE(Start());
    EXPECT_EQ(Frame().RecentFiles().Files(), (QStringList{paths[4], paths[3], paths[2], paths[1]}));
    auto* first = Frame().findChild<QAction*>(QStringLiteral("actionRecentFile1"));
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->text().startsWith(QStringLiteral("&1 ")));
    EXPECT_TRUE(first->text().endsWith(QStringLiteral("Scenario4")));
    EXPECT_FALSE(Frame().findChild<QAction*>(QStringLiteral("actionRecentFile"))->isVisible());
}

TEST_F(RecentFileTest, RecentFileOpensAsWithOpenAndAMissingOneLeavesTheList)
{
    // In menu text a single ampersand marks the shortcut letter, so one in a file name must be
    // doubled to be shown.
    const QString kept = m_runtimeDir.filePath(QStringLiteral("Deploy&Co"));
    {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // Only the path is made; no file is created there, so opening it has to fail.
    const QString gone = m_runtimeDir.filePath(QStringLiteral("gone"));
    {
        QSettings profile(m_configDir.filePath(QStringLiteral("zovrane.ini")), QSettings::IniFormat);
        profile.setValue(QStringLiteral("Recent File List/File1"), gone);
        profile.setValue(QStringLiteral("Recent File List/File2"), kept);
    }
    ASSERT_TRUE(Start());
    auto* second = Frame().findChild<QAction*>(QStringLiteral("actionRecentFile2"));
    EXPECT_TRUE(second->text().endsWith(QStringLiteral("Deploy&&Co")));

    // Opening the empty file must replace this name, which proves that the document was really
    // loaded again.
    Doc().m_strScenarioName = "Edited";
    second->trigger();
    EXPECT_EQ(m_app->PathName(), kept);
    EXPECT_EQ(Doc().m_strScenarioName, "Empty Name");
    EXPECT_EQ(Frame().RecentFiles().Files(), (QStringList{kept, gone}));

    // The same menu item now stands for the other file: opening the kept one moved it to first
    // place and pushed the missing one to second.
    Frame().findChild<QAction*>(QStringLiteral("actionRecentFile2"))->trigger();
    ASSERT_EQ(m_prompter.m_messages.size(), 1u);
    EXPECT_EQ(m_prompter.m_messages[0].text, "Failed to open document.");
    EXPECT_EQ(Frame().RecentFiles().Files(), QStringList{kept});
    EXPECT_EQ(m_app->PathName(), kept);
    EXPECT_FALSE(Frame().findChild<QAction*>(QStringLiteral("actionRecentFile2"))->isVisible());
}

TEST_F(RecentFileTest, ProfileThatIsNoSmallRegularFileIsNeitherReadNorWritten)
{
    const QString profilePath = m_configDir.filePath(QStringLiteral("zovrane.ini"));
    const QByteArray name = QFile::encodeName(profilePath);
    const QByteArray head = "[Recent File List]\nFile1=/from/the/profile\n";
    // The resize extends the file without writing data, so the test gets a huge size at little
    // cost in disk space.
    constexpr qint64 kHuge = 200 * 1024 * 1024;
    struct Case {
        const char* name;
        std::function<bool()> make;
        qint64 size;
    };
    const Case cases[] = {
        {"a sparse 200 MB file",
         [&] {
             QFile f(profilePath);
             return f.open(QIODevice::WriteOnly) && f.write(head) == head.size() && f.resize(kHuge);
         },
         kHuge},
        {"a named pipe", [&] { return ::mkfifo(name.constData(), 0600) == 0; }, 0},
    };
    const QString document = m_runtimeDir.filePath(QStringLiteral("Scenario"));
    ASSERT_TRUE(QFile(document).open(QIODevice::WriteOnly));
    for (const Case& c : cases) {
        // Clears what the previous case left; mkfifo fails if the path already exists.
        QFile::remove(profilePath);
        ASSERT_TRUE(c.make()) << c.name;
        ASSERT_TRUE(Start()) << c.name;
        EXPECT_TRUE(Frame().RecentFiles().Files().isEmpty()) << c.name;
        // Gives the list an entry to save, so that an untouched profile after ExitInstance shows
        // that writing was held back and not merely unneeded.
        ASSERT_TRUE(m_app->OpenDocumentFile(document));
        m_app->ExitInstance();
        m_app.reset();

        const QFileInfo info(profilePath);
        EXPECT_EQ(info.isFile(), c.size > 0) << c.name;
        EXPECT_EQ(info.size(), c.size) << c.name;
        // The pipe is left out because opening it for reading would wait for a writer. For the
        // large file, comparing the first bytes is enough to show that the original entry is still
        // there.
        if (info.isFile()) {
            QFile file(profilePath);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.read(head.size()).toStdString(), head.toStdString()) << c.name;
        }
    }
}
