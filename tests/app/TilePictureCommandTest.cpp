// File > Tile Picture... and Built-in Tile Picture: the map drawn from a
// picture of the user's own on screen and in print, the profile key that
// keeps it for the next start, and pictures that cannot be used.
#include "AppFixture.h"
#include "HostilePictures.h"
#include "MadeTilePicture.h"

#include "app/ZPrintCommands.h"
#include "view/qt/CZovraneView.h"
#include "view/render/ZMapImages.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSettings>
#include <QStatusBar>

namespace {
// Map cell (1, 1), under viewport pixel (30, 30) with the view unscrolled.
constexpr int kProbeCell = 1 * 45 + 1;
// The picture's tiles are 20 pixels square and counted down its columns, 30 to a column of 600
// pixels. Tile 31 is 1 * 30 + 1, so column 1, row 1: pixels (20, 20) to (39, 39) of the picture.
constexpr int kProbeTile = 31;

// The printing commands drawing their one page onto a picture.
class PageCapture : public ZPrintCommands {
public:
    // Keeps a reference, so the image must outlive every command object made for it.
    explicit PageCapture(QImage& page) : m_page(page) {}
    void Print(QWidget*, const DrawPage& draw) override
    {
        m_page.fill(Qt::white);
        QPainter painter(&m_page);
        // The page's own rectangle is the target. On a page of 750 x 450 the map comes out at half
        // size, and map pixel (30, 30) lands on (15, 15).
        draw(painter, m_page.rect());
    }
    // Goes through Print, so a preview leaves the same pixels on the page as printing does.
    void PrintPreview(QWidget* parent, const DrawPage& draw) override { Print(parent, draw); }
    void PageSetup(QWidget*) override {}

private:
    QImage& m_page;
};

class TilePictureCommandTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // A failed assertion in SetUp makes the test framework skip the test's body, so no test
        // runs without its folder and picture.
        ASSERT_TRUE(m_files.isValid());
        ASSERT_TRUE(SaveMadeTilePicture(File("tiles.bmp"), "BMP"));
    }
    void TearDown() override
    {
        AppFixture::TearDown();
        // The tiles in ZMapImages are held for the whole process and not by the app object.
        // Without this a picture chosen in one test would still be drawn in the next.
        ZMapImages::UseBuiltInTiles();
    }

    // Builds the path only; nothing is created, so it also serves for files that are meant to be
    // missing.
    QString File(const char* name) const { return m_files.filePath(QString::fromLatin1(name)); }
    QString ProfilePath() const { return m_configDir.filePath(QStringLiteral("zovrane.ini")); }
    // The name must belong to an existing action, as the pointer is dereferenced unchecked.
    QAction& Action(const char* name) const { return *Frame().findChild<QAction*>(QString::fromLatin1(name)); }

    void ChooseTilePicture(const QString& path)
    {
        // The answer has to be queued first, because the command asks for the file while trigger()
        // runs.
        m_prompter.AnswerOpen(QFile::encodeName(path).toStdString());
        Action("actionTilePicture").trigger();
    }

    /// What the map view shows at the probe cell, a map loaded that puts
    /// tile kProbeTile there.
    QRgb ShownAtProbe() const
    {
        // Written straight into the document, which announces no change to the view. That is
        // enough here, since grab() on the next line paints the viewport afresh.
        Doc().m_mapCells[kProbeCell].tile = kProbeTile;
        // Pixel (30, 30) is the middle of cell (1, 1), which covers 20 to 39 both ways, so it is
        // clear of the neighbouring tiles. Setting the alpha bits lets colours from images of
        // different formats be compared.
        return Frame().View().viewport()->grab().toImage().pixel(30, 30) | 0xFF000000;
    }
    static QRgb BuiltInAtProbe()
    {
        // One tile of 20 pixels in and half a tile further, both ways: the middle of tile
        // kProbeTile in the built-in picture.
        return QImage(QStringLiteral(":/images/SMALL.png")).pixel(20 + 10, 20 + 10) | 0xFF000000;
    }

    QTemporaryDir m_files;
};

TEST_F(TilePictureCommandTest, ChosenPictureIsDrawnAtOnceAndKeptForTheNextStart)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(ShownAtProbe(), BuiltInAtProbe());
    // The command is enabled only while a picture of the user's own is in use, so its state is
    // checked after each change of tiles.
    EXPECT_FALSE(Action("actionBuiltInTilePicture").isEnabled());

    ChooseTilePicture(File("tiles.bmp"));
    ASSERT_EQ(m_prompter.m_openSpecs.size(), 1u);
    EXPECT_EQ(m_prompter.m_openSpecs[0].title, "Tile Picture");
    EXPECT_TRUE(m_prompter.m_messages.empty());
    EXPECT_EQ(ShownAtProbe(), MadeTileColour(kProbeTile));
    EXPECT_TRUE(Action("actionBuiltInTilePicture").isEnabled());
    m_app->ExitInstance();
    // Read through a new QSettings object after ExitInstance, by which time the choice must have
    // reached the profile.
    EXPECT_EQ(QSettings(ProfilePath(), QSettings::IniFormat).value(QStringLiteral("Settings/TilePicture")).toString(),
              File("tiles.bmp"));

    m_app.reset();
    // Without this the second start could pass on tiles left from the first, without reading the
    // profile at all.
    ZMapImages::UseBuiltInTiles(); // as in a new process
    ASSERT_TRUE(Start());
    EXPECT_EQ(ShownAtProbe(), MadeTileColour(kProbeTile));
    EXPECT_TRUE(Action("actionBuiltInTilePicture").isEnabled());

    Action("actionBuiltInTilePicture").trigger();
    EXPECT_EQ(ShownAtProbe(), BuiltInAtProbe());
    EXPECT_FALSE(Action("actionBuiltInTilePicture").isEnabled());
    m_app->ExitInstance();
    // The key must be gone, not just empty, so that the next start has no picture to look for.
    EXPECT_FALSE(QSettings(ProfilePath(), QSettings::IniFormat).contains(QStringLiteral("Settings/TilePicture")));
}

TEST_F(TilePictureCommandTest, PictureThatCannotBeUsedIsReportedAndTheCurrentOneStays)
{
    ASSERT_TRUE(SaveMadeTilePicture(File("small.png"), "PNG", QSize(640, 480)));
    QFile text(File("notes.bmp"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture\r\n");
    text.close();
    ASSERT_TRUE(QDir(m_files.path()).mkdir(QStringLiteral("folder")));
    QFile bomb(File("bomb.png"));
    ASSERT_TRUE(bomb.open(QIODevice::WriteOnly));
    bomb.write(HostilePictures::DeflateBombPng());
    bomb.close();
    ASSERT_TRUE(Start());
    // A good picture is chosen first. With the built-in tiles still in use, keeping the current
    // tiles and falling back to the built-in ones would look the same.
    ChooseTilePicture(File("tiles.bmp"));

    struct Case {
        const char* file;
        std::string message;
    };
    const std::string keeps = ".\nThe map keeps the tiles it has.";
    // Each case fails at a different point: wrong size, not a picture, no such file, a folder, and
    // image data that unpack to too much. The texts for the missing file and the folder are the
    // system's own error messages. All of them name the file without its path.
    const Case cases[] = {
        {"small.png", "The tile picture small.png cannot be used: it is 640 x 480 pixels, not 800 x 600" + keeps},
        {"notes.bmp", "The tile picture notes.bmp cannot be used: it is not a picture Zovrane can read" + keeps},
        {"missing.bmp", "The tile picture missing.bmp cannot be used: No such file or directory" + keeps},
        {"folder", "The tile picture folder cannot be used: Is a directory" + keeps},
        {"bomb.png",
         "The tile picture bomb.png cannot be used: its image data unpack to more than an 800 x 600 picture holds"
             + keeps},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The prompter collects messages over the whole test, so they are cleared for the count of
        // one below to mean this case alone.
        m_prompter.m_messages.clear();
        ChooseTilePicture(File(c.file));
        ASSERT_EQ(m_prompter.m_messages.size(), 1u);
        EXPECT_EQ(m_prompter.m_messages[0].text, c.message);
        EXPECT_EQ(m_prompter.m_messages[0].type, 48);
        EXPECT_EQ(ShownAtProbe(), MadeTileColour(kProbeTile));
    }
    // Cancel changes nothing either.
    m_prompter.m_messages.clear();
    // No answer has been queued this time, which the prompter treats as a cancelled dialog.
    Action("actionTilePicture").trigger();
    EXPECT_TRUE(m_prompter.m_messages.empty());
    EXPECT_EQ(ShownAtProbe(), MadeTileColour(kProbeTile));

    m_app->ExitInstance();
    // None of the refused files may have replaced the remembered path.
    EXPECT_EQ(QSettings(ProfilePath(), QSettings::IniFormat).value(QStringLiteral("Settings/TilePicture")).toString(),
              File("tiles.bmp"));
}

TEST_F(TilePictureCommandTest, RememberedPictureGoneMissingFallsBackWithAStatusBarMessage)
{
    const QString gone = File("gone.bmp");
    {
        // The inner block matters: the object writes the profile when it is destroyed, which has
        // to happen before Start() reads it.
        QSettings profile(ProfilePath(), QSettings::IniFormat);
        profile.setValue(QStringLiteral("Settings/TilePicture"), gone);
    }
    // Puts the user's tiles in place beforehand, so the test shows that the start really goes back
    // to the built-in ones and does not merely leave the tiles alone.
    ASSERT_TRUE(ZMapImages::UseTiles(MadeTilePicture())); // what a run before might have left
    ASSERT_TRUE(Start());
    // The streamed text is evaluated only if the check fails, and then there is a first message to
    // index.
    EXPECT_TRUE(m_prompter.m_messages.empty()) << m_prompter.m_messages[0].text;
    // A failure at the start is told in the status bar with the full path, and no message box
    // holds up the window. A failed choice from the menu gives a box instead.
    EXPECT_EQ(Frame().statusBar()->currentMessage(),
              QStringLiteral("The tile picture %1 cannot be used (No such file or directory): the map shows the "
                             "built-in tiles.")
                  .arg(gone));
    // Not drawn over by pane 0's "Ready".
    EXPECT_FALSE(Frame().findChild<QLabel*>(QStringLiteral("messagePane"))->isVisible());
    EXPECT_EQ(ShownAtProbe(), BuiltInAtProbe());
    EXPECT_FALSE(Action("actionBuiltInTilePicture").isEnabled());
    m_app->ExitInstance();
    EXPECT_FALSE(QSettings(ProfilePath(), QSettings::IniFormat).contains(QStringLiteral("Settings/TilePicture")));
}

// Pictures that once held the window back for 17 s to minutes at every
// start: refused at once, and forgotten before the window shows, so that a
// start cut short does not meet them again either.
TEST_F(TilePictureCommandTest, RememberedPictureTooCostlyToDecodeIsForgottenAndTheWindowAppearsAtOnce)
{
    struct Case {
        const char* file;
        QByteArray bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"bomb.png", HostilePictures::DeflateBombPng(), "its image data unpack to more than an 800 x 600 picture holds"},
        {"scans.jpg", HostilePictures::ManyScanJpeg(1'370'000),
         "it is a JPEG of over 4 MB, far more than an 800 x 600 picture needs"},
        {"text.png", HostilePictures::TextChunkPng(1200, 9'000'000),
         "its text and colour profile unpack to over 8 MB besides the picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QFile file(File(c.file));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Comparing the length written makes sure the whole file is there, since a truncated one
        // could be refused for another reason.
        ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        file.close();
        // The temporary object is destroyed at the end of the statement, which writes the key
        // before the start below.
        QSettings(ProfilePath(), QSettings::IniFormat).setValue(QStringLiteral("Settings/TilePicture"), File(c.file));

        m_app.reset();
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(Start());
        // The limit leaves room for a slow machine and still lies well under the 17 s that such a
        // start could take.
        EXPECT_LT(timer.elapsed(), 10000);
        // Looked up while the app is still running and without ExitInstance, so the key must have
        // been removed during the start itself.
        EXPECT_FALSE(QSettings(ProfilePath(), QSettings::IniFormat).contains(QStringLiteral("Settings/TilePicture")));
        // Passing both texts to one arg() call replaces them in a single pass, so a percent sign
        // in the path cannot be taken for a place marker.
        EXPECT_EQ(Frame().statusBar()->currentMessage(),
                  QStringLiteral("The tile picture %1 cannot be used (%2): the map shows the built-in tiles.")
                      .arg(File(c.file), QString::fromLatin1(c.reason)));
        EXPECT_EQ(ShownAtProbe(), BuiltInAtProbe());
        EXPECT_FALSE(Action("actionBuiltInTilePicture").isEnabled());
    }
}

TEST_F(TilePictureCommandTest, PrintAndPreviewDrawFromTheUsersPicture)
{
    ASSERT_TRUE(Start());
    QImage page(750, 450, QImage::Format_RGB32); // half the map's size
    // The factory is called when a command runs and captures the page by reference, so commands
    // may be triggered only while page exists.
    Frame().Printing().m_makePrintCommands = [&page](QString*) { return std::make_unique<PageCapture>(page); };
    Doc().m_mapCells[kProbeCell].tile = kProbeTile;
    // A start leaves the deployment form active, so the map view is made the active pane before
    // printing.
    Frame().SetActivePane(CMainFrame::kViewPane);
    ChooseTilePicture(File("tiles.bmp"));
    for (const char* command : {"actionPrint", "actionPrintPreview"}) {
        SCOPED_TRACE(command);
        // Wipes the first command's drawing, so that the preview cannot pass on pixels left by the
        // print.
        page.fill(Qt::white);
        Action(command).trigger();
        EXPECT_EQ(page.pixel(15, 15) | 0xFF000000, MadeTileColour(kProbeTile));      // map (30, 30)
        // Page pixel 105 is map pixel 210, which lies in cell (10, 10). The test sets no tile
        // there, so the cell is drawn with tile 1170, 39 * 30 + 0: column 39, row 0 of the
        // picture.
        EXPECT_EQ(page.pixel(105, 105) | 0xFF000000, MadeTileColour(1170));          // map (210, 210): no tile set
    }
}
} // namespace
