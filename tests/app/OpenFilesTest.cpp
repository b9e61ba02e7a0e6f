// Files given at once (on the command line, dropped on the window) open as
// the forms' own Load Map, Open and Load open them: maps first, then
// scenarios, then deploy files, each by its kind; a file of no kind is
// named in one message.
#include "OpenFilesFixture.h"
#include "QtFileText.h"

#include "doc/ZovraneDoc.h"
#include "view/qt/CZovraneView.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include <sys/stat.h>

#include <functional>

namespace {
class OpenFilesTest : public OpenFilesFixture {
protected:
    void SetUp() override
    {
        OpenFilesFixture::SetUp();
        ASSERT_TRUE(m_dir.isValid());
    }
    QString Make(const QString& name, const QByteArray& bytes) const
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(WriteWholeQFile(path, bytes));
        return path;
    }
    QString CopyOf(const char* example, const QString& name) const
    {
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(QFile::copy(Example(example), path));
        return path;
    }

    QTemporaryDir m_dir;
};

// Sends a drag of urls to target, then drops it there, as a file manager's
// drag does; whether the window took the drag. Shift is held, so the drag
// proposes a move, as a file manager's drag within one disk does.
// A drag of files from a file manager carries their paths as text too.
bool Drop(QWidget* target, const QList<QUrl>& urls, Qt::DropActions actions, Qt::DropAction* taken = nullptr,
    bool withText = true)
{
    QMimeData mime;
    mime.setUrls(urls);
    if (withText)
        mime.setText(QStringLiteral("dragged text"));
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), actions, &mime, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent drop(at, actions, &mime, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(target, &drop);
    if (taken)
        *taken = drop.dropAction();
    return drop.isAccepted();
}

QList<QUrl> Urls(const QStringList& paths)
{
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls << QUrl::fromLocalFile(path);
    return urls;
}
} // namespace

// In whatever order they are given, the three examples open as Load Map,
// Open and Load do in that order: a scenario opened before its map would
// be blanked by the map's reset, and warn of another map.
TEST_F(OpenFilesTest, TheThreeExamplesOpenAsByHandInAnyOrder)
{
    const QString map = Example("Map01");
    const QString scenario = Example("Scenario01");
    const QString deploy = Example("Deploy01");
    const Outcome byHand = ByHand(map, scenario, deploy);
    ASSERT_TRUE(byHand.messages.empty());
    ASSERT_EQ(Doc().m_strScenarioName, "Village and Bridges");
    ASSERT_EQ(Doc().m_strMapName, "Map01");

    const QStringList orders[]
        = { { map, scenario, deploy }, { deploy, scenario, map }, { scenario, deploy, map } };
    for (const QStringList& files : orders) {
        EXPECT_TRUE(Started(files) == byHand) << files.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(m_app->PathName().isEmpty());
        EXPECT_TRUE(Frame().RecentFiles().Files().isEmpty());
    }
}

// Only a file without a clear mark goes by its name; a clear mark wins
// over a misleading name.
TEST_F(OpenFilesTest, ContentDecidesTheKindAndOnlyAFileWithoutAMarkGoesByItsName)
{
    struct Case {
        const char* name;
        QString file;
        Outcome byHand;
    };
    const QString unmarked = Make(QStringLiteral("scenario02"), "no marks of any kind\r\n");
    const QString mapAsNotes = CopyOf("Map01", QStringLiteral("notes.txt"));
    const QString deployAsMap = CopyOf("Deploy01", QStringLiteral("Map07"));
    const Case cases[] = {
        { "an unmarked file named scenario02 opens as a scenario", unmarked, ByHand({}, unmarked, {}) },
        { "a map named notes.txt opens as a map", mapAsNotes, ByHand(mapAsNotes, {}, {}) },
        { "a deploy file named Map07 opens as a deploy file", deployAsMap, ByHand({}, {}, deployAsMap) },
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Started({ c.file }) == c.byHand) << c.name;
}

// A file that does not open, or is of no kind, is named in one message,
// and the editor runs with the others opened; nothing else changes, and
// none becomes the document.
TEST_F(OpenFilesTest, FilesOfNoKindAreNamedInOneMessageAndTheOthersOpen)
{
    const QString notes = Make(QStringLiteral("notes.txt"), "a line\nand another\n");
    const QString picture
        = Make(QStringLiteral("Deploy.png"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    const QString missing = m_dir.filePath(QStringLiteral("Map99"));
    const QString folder = m_dir.filePath(QStringLiteral("Scenario03"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pipe = m_dir.filePath(QStringLiteral("Deploy04"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const Outcome fresh = ByHand({}, {}, {});
    const Outcome mapOnly = ByHand(Example("Map01"), {}, {});

    Outcome opened = Started({ notes, picture, Example("Map01"), missing, folder, pipe });
    ASSERT_EQ(opened.messages.size(), 1u);
    EXPECT_EQ(opened.messages[0],
        "notes.txt is not a map, scenario or deploy file.\n"
        "Deploy.png is not a map, scenario or deploy file.\n"
        "Map99 can not be opened.\n"
        "Scenario03 can not be opened.\n"
        "Deploy04 can not be opened.");
    opened.messages.clear();
    EXPECT_TRUE(opened == mapOnly);

    Outcome none = Started({ notes });
    EXPECT_EQ(none.messages.size(), 1u);
    none.messages.clear();
    EXPECT_TRUE(none == fresh);
    EXPECT_TRUE(m_app->PathName().isEmpty());
    EXPECT_TRUE(Frame().RecentFiles().Files().isEmpty());
}

// Local files dropped anywhere on the window open as given on the command
// line, also over a text field, which keeps its text. A drag of anything
// but local files is refused, and a drop is never taken as a move (the
// file manager would remove the files).
TEST_F(OpenFilesTest, DroppedFilesOpenAsGivenOnTheCommandLine)
{
    const QStringList files { Example("Deploy01"), Example("Scenario01"), Example("Map01") };
    const Outcome byHand = ByHand(Example("Map01"), Example("Scenario01"), Example("Deploy01"));

    struct Target {
        const char* name;
        std::function<QWidget*()> widget;
    };
    const Target targets[] = {
        { "the window", [this] { return static_cast<QWidget*>(&Frame()); } },
        { "the map", [this] { return static_cast<QWidget*>(&Frame().View()); } },
        { "the name field",
            [this] {
                return static_cast<QWidget*>(
                    Frame().ScenarioForm().findChild<QLineEdit*>(QStringLiteral("nameEdit")));
            } },
    };
    for (const Target& t : targets) {
        Restart();
        Qt::DropAction taken = Qt::IgnoreAction;
        EXPECT_TRUE(Drop(t.widget(), Urls(files), Qt::CopyAction | Qt::MoveAction, &taken)) << t.name;
        EXPECT_EQ(taken, Qt::CopyAction) << t.name;
        EXPECT_TRUE(Now() == byHand) << t.name;
    }

    const Outcome fresh = ByHand({}, {}, {});
    struct Refused {
        const char* name;
        QList<QUrl> urls;
        Qt::DropActions actions;
    };
    const Refused refused[] = {
        { "a web address", { QUrl(QStringLiteral("https://example.org/Map01")) }, Qt::CopyAction },
        { "a local file with a web address",
            Urls({ Example("Map01") }) << QUrl(QStringLiteral("https://example.org/x")), Qt::CopyAction },
        { "local files that may only be moved", Urls(files), Qt::MoveAction },
    };
    for (const Refused& r : refused) {
        for (const Target& t : targets) {
            Restart();
            EXPECT_FALSE(Drop(t.widget(), r.urls, r.actions, nullptr, false)) << r.name << " on " << t.name;
            EXPECT_TRUE(Now() == fresh) << r.name << " on " << t.name;
        }
    }
}
