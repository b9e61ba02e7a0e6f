// zovrane-render, run as a separate process: the pictures it writes and
// its answers to bad arguments and unusable files.
#include "ExpectedMap.h"
#include "HostilePictures.h"
#include "MadeTilePicture.h"
#include "QtFileText.h"

#include "deploy/core/DeployReader.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/core/ScenarioReader.h"
#include "view/render/ZMapImages.h"
#include "view/render/ZMapPainter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <iostream>

#include <unistd.h>

namespace {
// The defaults describe a run that gave no usable answer. RunRender hands them back unchanged when
// the process did not start or finish in time, so a check of normalExit fails, and so does a check
// for status 0, 1 or 2.
struct Result {
    bool normalExit = false;
    int status = -1;
    QByteArray out;
    QByteArray err;
};

/// Runs the renderer; out and err, when given, are files its standard
/// output and error go to instead of the result (/dev/full, say).
Result RunRender(const QStringList& args, const QString& out = QString(), const QString& err = QString())
{
    QProcess process;
    // Output sent to a file does not pass through the process object, so the matching member of
    // the result then stays empty.
    if (!out.isEmpty())
        process.setStandardOutputFile(out);
    if (!err.isEmpty())
        process.setStandardErrorFile(err);
    process.start(QStringLiteral(ZOVRANE_RENDER_EXE), args);
    Result r;
    // This returns false after 30 seconds, and also when the program could not be started. A
    // process still running is killed when the QProcess goes out of scope, so a hung renderer
    // cannot outlive its test.
    if (!process.waitForFinished(30000))
        return r;
    // The exit code means something after a normal exit alone. After a crash it does not, so tests
    // look at normalExit before they trust status.
    r.normalExit = process.exitStatus() == QProcess::NormalExit;
    r.status = process.exitCode();
    r.out = process.readAllStandardOutput();
    r.err = process.readAllStandardError();
    return r;
}

// The map file of the reader's worked example: 12 lines, CR LF.
const QByteArray kWorkedMap = "Map101 worked example\r\n75\r\n3\r\n\r\n\r\n\r\n\r\n\r\n"
                              "12 13 14\r\n0 1170 7\t8\r\n5\r\nabc\r\n";

// A scenario file for the zone and flag test: a few head lines, two zones, fifteen locations and
// three closing numbers. A location is a name, three tabs, then column, row and points. The pixel
// positions in ScenarioAddsItsZonesAndFlags are worked out from these numbers, so change both
// together.
QByteArray ScenarioBytes()
{
    QByteArray s = "29\tRidge\r\n101\r\nMap101\r\n";
    s += "2\t1\t4\t3\t1\r\n-1\r\n-1\r\n-1\r\n";    // US 1: columns 2..4, rows 1..3
    s += "10\t6\t12\t8\t1\r\n-1\r\n-1\r\n-1\r\n";  // GE 1: columns 10..12, rows 6..8
    s += "Church\t\t\t10\t5\t20\r\n";               // a flag at row 5, column 10
    s += "Mill\t\t\t3\t12\t0\r\n";                  // worth nothing: no flag
    // Locations 2 to 14 fill up the list: with Church and Mill that makes 15.
    for (int v = 2; v < 15; ++v)
        s += "None\t\t\t0\t0\t0\r\n";
    s += "15\r\n10\r\n1800\r\n";
    return s;
}

// GoogleTest builds a new fixture for each test, so the tests share no files and may reuse names
// such as out.png. The folder and what it holds go when the fixture is destroyed.
class RenderToolTest : public testing::Test {
protected:
    QTemporaryDir m_dir;
    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    void SetUp() override
    {
        // A failed assertion here keeps the test body from running, so no test starts without its
        // map and scenario.
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(WriteWholeQFile(Path("Map101"), kWorkedMap));
        ASSERT_TRUE(WriteWholeQFile(Path("Scenario1"), ScenarioBytes()));
    }
};

TEST_F(RenderToolTest, WorkedExampleMapShowsItsTilesAtTheirCells)
{
    const Result r = RunRender({Path("Map101"), Path("out.png")});
    ASSERT_TRUE(r.normalExit);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QImage image(Path("out.png"));
    ASSERT_EQ(image.size(), QSize(1500, 900));

    // The renderer's picture is held against ExpectedTerrain, which does not use the painter, so a
    // mistake in the painter shows here as well as one in the reader. Cells that the file leaves
    // out stay at 1170.
    std::array<int, 3375> tiles;
    tiles.fill(1170);
    // Cells are numbered down the columns, 45 rows to a column, while the file lists them row by
    // row: cell = column * 45 + row. So 14, third in the first row, lands in cell 2 * 45 + 0 = 90,
    // and 8, fourth in the second row, in 3 * 45 + 1 = 136. The 1170 of the second row equals the
    // fill and needs no entry, and "abc" gives no tile.
    const std::pair<int, int> cells[] = {{0, 12}, {45, 13}, {90, 14}, {1, 0}, {91, 7}, {136, 8}, {2, 5}};
    for (const auto& [cell, tile] : cells)
        tiles[static_cast<std::size_t>(cell)] = tile;
    QString where;
    EXPECT_TRUE(SamePixels(image, ExpectedTerrain(tiles), &where)) << where.toStdString();
}

TEST_F(RenderToolTest, ScenarioAddsItsZonesAndFlags)
{
    const Result r = RunRender({Path("Map101"), Path("out.png"), QStringLiteral("--scenario"), Path("Scenario1")});
    ASSERT_TRUE(r.normalExit);
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QImage image(Path("out.png"));
    ASSERT_EQ(image.size(), QSize(1500, 900));
    // The alpha byte is forced to opaque so that colours alone are compared, whatever alpha the
    // picture reports.
    const auto at = [&](int x, int y) { return image.pixel(x, y) | 0xFF000000; };

    // A grid cell is 60 pixels wide and high. Columns 2..4 cover x from 2 * 60 = 120 to 5 * 60 - 1
    // = 299, rows 1..3 cover y from 60 to 239. Tested are the four corner pixels and one point on
    // the top edge, so a zone that is off by one pixel fails.
    for (const auto& [x, y] : {std::pair{120, 60}, std::pair{299, 60}, std::pair{120, 239}, std::pair{299, 239}, std::pair{200, 60}})
        EXPECT_EQ(at(x, y), qRgb(0, 0, 255)) << x << ", " << y;
    // The same sum for columns 10..12 and rows 6..8: x from 600 to 779, y from 360 to 539, with
    // the extra point on the bottom edge.
    for (const auto& [x, y] : {std::pair{600, 360}, std::pair{779, 360}, std::pair{600, 539}, std::pair{779, 539}, std::pair{700, 539}})
        EXPECT_EQ(at(x, y), qRgb(255, 0, 0)) << x << ", " << y;
    // The flag's top left lies 20 pixels right of and below that of its grid cell: column 10, row
    // 5 gives 600 + 20 and 300 + 20. All 22 x 16 pixels must match, so the flag is drawn opaque.
    const QImage& flag = ZMapImages::Flag();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 22; ++x)
            ASSERT_EQ(at(620 + x, 320 + y), flag.pixel(x, y) | 0xFF000000) << x << ", " << y;
    // Mill is in column 3, row 12, so its flag would start at 180 + 20, 720 + 20, and this is the
    // middle of it. The map has no tiles there, so the bare ground is black.
    EXPECT_EQ(at(200 + 10, 740 + 8), qRgb(0, 0, 0)); // the location worth 0 points has no flag

    // The same picture as without the scenario wherever it adds nothing.
    ASSERT_EQ(RunRender({Path("Map101"), Path("plain.png")}).status, 0);
    // The first grid cell lies outside both zones and has no flag, yet it holds tiles of the
    // example, so the comparison is not one of black with black.
    const QImage plain(Path("plain.png"));
    EXPECT_EQ(image.copy(0, 0, 60, 60), plain.copy(0, 0, 60, 60));
}

TEST_F(RenderToolTest, GarbageFilesStillGiveAPicture)
{
    // Long lines and huge or negative numbers: the readers take what they
    // can and the picture is drawn all the same. Random bytes are no text:
    // refused as a binary file, in either place, with status 2.
    QByteArray junk;
    // A linear congruential generator with a fixed seed gives the same bytes on each run, so a
    // failure can be repeated. The unsigned state wraps at 32 bits by design, and its top byte is
    // taken because the low bits of such a generator repeat quickly.
    quint32 state = 12345;
    for (int i = 0; i < 200000; ++i) {
        state = state * 1103515245u + 12345u;
        junk += static_cast<char>(state >> 24);
    }
    const QByteArray numbers = "x\r\n\r\n99999 45\r\n\r\n\r\n\r\n\r\n\r\n-5 2147483647 -2147483648 99999999999 1199 abc\r\n";
    ASSERT_TRUE(WriteWholeQFile(Path("junk"), junk));
    ASSERT_TRUE(WriteWholeQFile(Path("numbers"), numbers));
    for (const char* map : {"junk", "numbers"})
        for (const char* scenario : {"junk", "numbers"}) {
            // Without this a picture from an earlier pair could satisfy or spoil the check for
            // out.png below.
            QFile::remove(Path("out.png"));
            const Result r = RunRender({Path(map), Path("out.png"), QStringLiteral("--scenario"), Path(scenario)});
            ASSERT_TRUE(r.normalExit) << map << " " << scenario;
            // One binary file of the two is enough for a refusal, so of the four pairs just
            // numbers with numbers is drawn.
            const bool binary = QByteArray(map) == "junk" || QByteArray(scenario) == "junk";
            EXPECT_EQ(r.status, binary ? 2 : 0) << map << " " << scenario << ": " << r.err.toStdString();
            EXPECT_EQ(r.err.contains("looks like a binary file"), binary) << r.err.toStdString();
            EXPECT_EQ(QFile::exists(Path("out.png")), !binary) << map << " " << scenario;
            if (!binary) {
                EXPECT_EQ(QImage(Path("out.png")).size(), QSize(1500, 900)) << map << " " << scenario;
            }
        }
}

// Messages must get where they go: help that cannot be written to standard
// output is told on standard error, and notes that cannot be written to
// standard error fail the run, both with status 1 (a file that cannot be
// written); an error keeps its own status.
TEST_F(RenderToolTest, MessagesThatCannotBeWrittenAreAnError)
{
    ASSERT_TRUE(WriteWholeQFile(Path("Map101"), kWorkedMap));
    // This file has to draw at least one note from the renderer. With nothing to report, the
    // second case would end with status 0 like the last one.
    ASSERT_TRUE(WriteWholeQFile(Path("Deploy1"), "RIFLE           -2 -2   -2 -2   -2 -2\r\n\r\n"));
    // On Linux this device can be opened, but writing to it fails with "No space left on device",
    // so the failure comes at the write and not at the start of the process.
    const QString full = QStringLiteral("/dev/full");
    // The last case is the counterpart of the others: both streams are unwritable, but nothing has
    // to be said, so the run succeeds.
    const struct {
        const char* what;
        QStringList args;
        QString out;
        QString err;
        int status;
        QByteArray errText; ///< standard error, when it is read
    } cases[] = {
        {"help to a full disk", {QStringLiteral("--help")}, full, {}, 1,
         "zovrane-render: cannot write to standard output: No space left on device\n"},
        {"notes to a full disk", {Path("Map101"), Path("out.png"), QStringLiteral("--deploy"), Path("Deploy1")}, {}, full, 1, {}},
        {"an error to a full disk", {Path("missing"), Path("out.png")}, {}, full, 1, {}},
        {"a picture with nothing to say", {Path("Map101"), Path("out.png")}, full, full, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result r = RunRender(c.args, c.out, c.err);
        ASSERT_TRUE(r.normalExit);
        EXPECT_EQ(r.status, c.status) << r.err.toStdString();
        // When standard error goes to /dev/full there is no text to compare, and errText is left
        // empty in those cases.
        if (c.err.isEmpty()) {
            EXPECT_EQ(r.err, c.errText);
        }
    }
}

// A path holding a line feed is printed escaped: one message is one line.
TEST_F(RenderToolTest, PathsInMessagesPrintTheirControlCharactersEscaped)
{
    // Unescaped, the part after the line feed would look like a second message from the renderer.
    // The map is missing, so the run ends on its name and the tab in the output name is not
    // printed.
    const Result r = RunRender({Path("missing\nzovrane-render: forged"), Path("out\t.png")});
    ASSERT_TRUE(r.normalExit);
    EXPECT_EQ(r.status, 1);
    // The doubled backslash stands for two characters in the message, a backslash and an n, in
    // place of the line feed.
    EXPECT_EQ(r.err, "zovrane-render: cannot read map file '" + Path("missing").toUtf8()
                         + "\\nzovrane-render: forged': No such file or directory\n");
}

TEST_F(RenderToolTest, HelpExplainsTheUsage)
{
    for (const char* flag : {"--help", "-h"}) {
        const Result r = RunRender({QString::fromLatin1(flag)});
        ASSERT_TRUE(r.normalExit);
        EXPECT_EQ(r.status, 0);
        // Just the first line is pinned, so the text on the options below it can change without
        // touching this test.
        EXPECT_TRUE(r.out.startsWith("Usage: zovrane-render MAPFILE OUTPUT.png [--scenario SCENARIOFILE]\n")) << r.out.toStdString();
        EXPECT_TRUE(r.err.isEmpty());
    }
}

TEST_F(RenderToolTest, UnusableFilesGiveOneLineAndStatusOne)
{
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
    ASSERT_TRUE(WriteWholeQFile(Path("locked"), kWorkedMap));
    // No permission bits at all: even the owner cannot read the file. The folder further down
    // keeps read and enter rights but loses write, so no file can be created in it.
    QFile::setPermissions(Path("locked"), QFileDevice::Permissions());
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("readonly")));
    QFile::setPermissions(Path("readonly"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    struct Case {
        const char* what;
        QStringList args;
        QString output;       // must not appear, or keep its old bytes
        QString unlessUsable; // skip the case when this path can be used after all (as root)
        // Cases without unlessUsable leave this at 0, and it is not passed on for them.
        int mode = 0;         // how: R_OK or W_OK
    };
    const QString scenario = QStringLiteral("--scenario");
    const Case cases[] = {
        {"missing map", {Path("nothing"), Path("out.png")}, Path("out.png"), {}},
        {"map is a folder", {Path("sub"), Path("out.png")}, Path("out.png"), {}},
        {"map without read permission", {Path("locked"), Path("out.png")}, Path("out.png"), Path("locked"), R_OK},
        {"missing scenario", {Path("Map101"), Path("out.png"), scenario, Path("nothing")}, Path("out.png"), {}},
        {"scenario is a folder", {Path("Map101"), Path("out.png"), scenario, Path("sub")}, Path("out.png"), {}},
        {"output folder missing", {Path("Map101"), Path("none/out.png")}, Path("none/out.png"), {}},
        {"output is a folder", {Path("Map101"), Path("sub")}, Path("sub/out.png"), {}},
        {"output folder read-only", {Path("Map101"), Path("readonly/out.png")}, Path("readonly/out.png"), Path("readonly"), W_OK},
    };
    for (const Case& c : cases) {
        // Root passes permission checks, so for root the locked file and folder would work and the
        // case would fail wrongly. The system is asked instead of comparing user numbers. The loop
        // goes on with the next case, where GTEST_SKIP would leave the whole test.
        if (!c.unlessUsable.isEmpty() && ::access(QFile::encodeName(c.unlessUsable).constData(), c.mode) == 0) {
            std::cout << "[ skipped  ] " << c.what << ": permissions do not apply to this user\n";
            continue;
        }
        const Result r = RunRender(c.args);
        ASSERT_TRUE(r.normalExit) << c.what;
        EXPECT_EQ(r.status, 1) << c.what;
        EXPECT_TRUE(r.err.startsWith("zovrane-render: ")) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith('\n')) << c.what;
        // Together with the two checks above, this pins the message to a single complete line that
        // carries the program's name.
        EXPECT_EQ(r.err.count('\n'), 1) << c.what << ": " << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(c.output)) << c.what;
    }
}

TEST_F(RenderToolTest, FailedRunLeavesAnExistingOutputAsItWas)
{
    // The old content need not be a picture, since its bytes are compared. The map here is good
    // and the scenario is missing, so the renderer must not empty the output file before all its
    // inputs have been read.
    ASSERT_TRUE(WriteWholeQFile(Path("out.png"), "old picture"));
    const Result r = RunRender({Path("Map101"), Path("out.png"), QStringLiteral("--scenario"), Path("nothing")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(ReadWholeQFile(Path("out.png")), QByteArray("old picture"));
}

TEST_F(RenderToolTest, WrongArgumentsGiveOneLineAndStatusTwo)
{
    // Map101 exists and is good, so the fault lies in the arguments alone: too few or too many
    // names, an unknown option, an option without its value, an empty value, or a value given to a
    // switch that takes none. Status 2 tells these from the status 1 of unusable files.
    const QStringList cases[] = {
        {},
        {Path("Map101")},
        {Path("Map101"), Path("out.png"), QStringLiteral("third")},
        {Path("Map101"), Path("out.png"), QStringLiteral("--scenario")},
        {Path("Map101"), Path("out.png"), QStringLiteral("--bogus")},
        {Path("Map101"), Path("out.png"), QStringLiteral("--deploy")},
        {Path("Map101"), Path("out.png"), QStringLiteral("--tiles")},
        {Path("Map101"), Path("out.png"), QStringLiteral("--tiles=")},
        {Path("Map101"), Path("out.png"), QStringLiteral("--labels=yes")},
    };
    for (const QStringList& args : cases) {
        const Result r = RunRender(args);
        ASSERT_TRUE(r.normalExit) << args.join(' ').toStdString();
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(Path("out.png")));
    }
}

// A map file whose cell (column, row) shows tile(column, row).
template <class Tile>
QByteArray FullMapBytes(Tile tile)
{
    // Eight head lines, with the columns and rows in the second and third, come before the tiles,
    // as in the worked example. The rows that follow must match those two numbers.
    QByteArray bytes = "Map102 full\r\n75\r\n45\r\n\r\n\r\n\r\n\r\n\r\n";
    for (int row = 0; row < 45; ++row) {
        // The file runs along the rows, so the column is the inner loop, the other way round from
        // the cell numbers in the document. A space follows columns 0 to 73 and the line ends
        // after column 74.
        for (int col = 0; col < 75; ++col)
            bytes += QByteArray::number(tile(col, row)) + (col < 74 ? " " : "\r\n");
    }
    return bytes + "END\r\n";
}

// The document the renderer draws for the example map, drawn here by the
// painter itself.
QImage DrawnHere(const std::string& mapPath, const std::string& deployPath = {},
                 const std::string& scenarioPath = {}, const ZDrawOptions& options = {})
{
    // The defaults are applied before any file, so they cannot overwrite what was loaded, and a
    // map drawn alone keeps the default zones. The picture comes from the painter the renderer
    // uses, so a comparison with it tests the options, the loading and the written PNG, not the
    // painter.
    auto doc = std::make_unique<CZovraneDoc>();
    doc->OnNewDocument();
    doc->ApplyDeployDefaults();
    doc->ApplyScenarioDefaults();
    const ZMapReadResult map = LoadMapFile(mapPath);
    // A null picture reports an input that could not be used. Callers check for it first, so that
    // a bad example file is not taken for a drawing fault.
    if (map.outcome != ZReadOutcome::kRead)
        return {};
    ApplyMapFile(*doc, map);
    // An empty path stands for an option that was not given.
    if (!scenarioPath.empty()) {
        const ZScenarioReadResult scenario = LoadScenarioFile(scenarioPath);
        if (!scenario.Read())
            return {};
        ApplyScenarioFile(*doc, scenario);
    }
    if (!deployPath.empty()) {
        if (!ApplyDeployFile(*doc, LoadDeployFile(deployPath)))
            return {};
        ShowDeployMarkers(*doc);
    }
    return ZMapPainter::Render(*doc, options);
}

TEST_F(RenderToolTest, FullMapIsAPalettePngOfExactlyTheDrawnPixels)
{
    const Result r = RunRender({QStringLiteral(ZOVRANE_EXAMPLE_MAP), Path("out.png")});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QByteArray png = ReadWholeQFile(Path("out.png"));
    // Colour type 3 is a palette PNG, which requires the drawn map to have at most 256 colours.
    EXPECT_EQ(ReadPngHeader(png).colourType, 3);
    const QImage drawn = DrawnHere(ZOVRANE_EXAMPLE_MAP);
    ASSERT_FALSE(drawn.isNull());
    QString where;
    EXPECT_TRUE(SamePixels(QImage::fromData(png, "PNG"), drawn, &where)) << where.toStdString();
}

// --labels: the map view's picture with View > Label Markers on, for the
// example files and for the map alone, whose document holds the new
// document's default zones.
TEST_F(RenderToolTest, LabelsOptionDrawsTheLabelledScreen)
{
    const std::string examples = ZOVRANE_EXAMPLES;
    struct Case {
        std::string deploy;
        std::string scenario;
    };
    // The second case has empty paths, so neither --scenario nor --deploy is passed, and DrawnHere
    // leaves them out as well.
    for (const Case& c : {Case{examples + "/Deploy01", examples + "/Scenario01"}, Case{}}) {
        QStringList args = {QStringLiteral(ZOVRANE_EXAMPLE_MAP), Path("labelled.png"), QStringLiteral("--labels")};
        if (!c.scenario.empty())
            args << QStringLiteral("--scenario") << QString::fromStdString(c.scenario) << QStringLiteral("--deploy")
                 << QString::fromStdString(c.deploy);
        const Result r = RunRender(args);
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        const QImage labelled(Path("labelled.png"));
        const QImage drawn = DrawnHere(ZOVRANE_EXAMPLE_MAP, c.deploy, c.scenario, ZDrawOptions::Screen(true));
        ASSERT_FALSE(drawn.isNull());
        QString where;
        EXPECT_TRUE(SamePixels(labelled, drawn, &where)) << where.toStdString();
        // If labels were missing on both sides, the comparison above would still pass. This one
        // makes sure that the option changes the picture.
        EXPECT_FALSE(SamePixels(labelled, DrawnHere(ZOVRANE_EXAMPLE_MAP, c.deploy, c.scenario)))
            << "the labels show";
    }
}

TEST_F(RenderToolTest, TilesOptionDrawsTheTerrainFromThatPicture)
{
    ASSERT_TRUE(SaveMadeTilePicture(Path("tiles.bmp"), "BMP"));
    ASSERT_TRUE(SaveMadeTilePicture(Path("tiles.png"), "PNG"));
    // Every tile once or more: some 1200 colours, written as true colour.
    ASSERT_TRUE(WriteWholeQFile(Path("Map102"), FullMapBytes([](int col, int row) { return (col * 45 + row) % 1200; })));
    // The map file gives column 26, row 30 the number 26 * 45 + 30 = 1200, which wraps to tile 0.
    // As col * 45 + row is also the cell number, the expected tile of cell i is simply i % 1200.
    std::array<int, 3375> full;
    for (int i = 0; i < 3375; ++i)
        full[static_cast<std::size_t>(i)] = i % 1200;
    std::array<int, 3375> worked;
    worked.fill(1170);
    for (const auto& [cell, tile] : {std::pair{0, 12}, {45, 13}, {90, 14}, {1, 0}, {91, 7}, {136, 8}, {2, 5}})
        worked[static_cast<std::size_t>(cell)] = tile;

    struct Case {
        const char* map;
        const char* tiles;
        // A reference spares copying 3375 numbers per case. The arrays it refers to are locals
        // declared before the cases and outlive them.
        const std::array<int, 3375>& expected;
        int colourType;
    };
    // The worked example shows eight different tiles, so its colours fit a palette (3). Map102
    // shows all 1200, too many for one, and is written as RGB (2).
    const Case cases[] = {
        {"Map101", "tiles.bmp", worked, 3},
        {"Map101", "tiles.png", worked, 3},
        {"Map102", "tiles.bmp", full, 2},
    };
    const QImage made = MadeTilePicture();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.map) + " " + c.tiles);
        const Result r = RunRender({Path(c.map), Path("out.png"), QStringLiteral("--tiles"), Path(c.tiles)});
        ASSERT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        const QByteArray png = ReadWholeQFile(Path("out.png"));
        EXPECT_EQ(ReadPngHeader(png).colourType, c.colourType);
        QString where;
        // The reference takes tile 1170 from the made picture too, so cells without a tile must
        // come from the user's picture and not from the built-in black.
        EXPECT_TRUE(SamePixels(QImage::fromData(png, "PNG"), ExpectedTerrain(c.expected, made), &where))
            << where.toStdString();
    }
}

TEST_F(RenderToolTest, TilePictureThatCannotBeUsedGivesOneLineAndNoPicture)
{
    ASSERT_TRUE(SaveMadeTilePicture(Path("small.png"), "PNG", QSize(640, 480)));
    ASSERT_TRUE(WriteWholeQFile(Path("text.bmp"), "not a picture\r\n"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("folder")));
    // Each of these took the renderer 17 s to minutes to decode.
    ASSERT_TRUE(WriteWholeQFile(Path("bomb.png"), HostilePictures::DeflateBombPng()));
    ASSERT_TRUE(WriteWholeQFile(Path("scans.jpg"), HostilePictures::ManyScanJpeg(1'370'000)));
    ASSERT_TRUE(WriteWholeQFile(Path("text.png"), HostilePictures::TextChunkPng(1200, 9'000'000)));
    struct Case {
        const char* tiles;
        std::string line; // the whole error line, the path put in for %1
    };
    // "cannot read" is for files the system does not deliver and ends in the system's own reason.
    // "cannot use" is for files that were read but whose content is refused.
    const Case cases[] = {
        {"small.png", "cannot use tile picture '%1': it is 640 x 480 pixels, not 800 x 600"},
        {"text.bmp", "cannot use tile picture '%1': it is not a picture Zovrane can read"},
        {"missing.bmp", "cannot read tile picture '%1': No such file or directory"},
        {"folder", "cannot read tile picture '%1': Is a directory"},
        {"bomb.png", "cannot use tile picture '%1': its image data unpack to more than an 800 x 600 picture holds"},
        {"scans.jpg", "cannot use tile picture '%1': it is a JPEG of over 4 MB, far more than an 800 x 600 picture "
                      "needs"},
        {"text.png", "cannot use tile picture '%1': its text and colour profile unpack to over 8 MB besides the "
                     "picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tiles);
        QElapsedTimer timer;
        timer.start();
        const Result r = RunRender({Path("Map101"), Path("out.png"), QStringLiteral("--tiles"), Path(c.tiles)});
        // The limit of 10 seconds includes starting the process. It lies below the 17 seconds
        // named above and below the 30 seconds RunRender waits, so a picture that is decoded after
        // all fails here even if the run ends by itself.
        EXPECT_LT(timer.elapsed(), 10000);
        ASSERT_TRUE(r.normalExit);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err.toStdString(),
                  "zovrane-render: " + QString::fromStdString(c.line).arg(Path(c.tiles)).toStdString() + "\n");
        EXPECT_FALSE(QFile::exists(Path("out.png")));
    }
}

TEST_F(RenderToolTest, DeployOptionDrawsTheDotsAsTheMapViewShowsThem)
{
    const std::string deploy = ZOVRANE_FIXTURES "/deploy_two_rifles.txt";
    const Result r = RunRender({QStringLiteral(ZOVRANE_EXAMPLE_MAP), Path("out.png"), QStringLiteral("--deploy"),
                                QString::fromStdString(deploy)});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QImage image(Path("out.png"));
    const QImage drawn = DrawnHere(ZOVRANE_EXAMPLE_MAP, deploy);
    ASSERT_FALSE(drawn.isNull());
    QString where;
    EXPECT_TRUE(SamePixels(image, drawn, &where)) << where.toStdString();

    // Three unit dots and one hypothetical dot, at their cells' centres.
    auto doc = std::make_unique<CZovraneDoc>();
    // This second document is there for the markers' places and needs neither map nor scenario.
    // The colours are read from the renderer's own picture.
    ASSERT_TRUE(ApplyDeployFile(*doc, LoadDeployFile(deploy)));
    ShowDeployMarkers(*doc);
    int units = 0;
    int hypos = 0;
    for (int k = 0; k < 375; ++k) {
        // The hypothetical marker is asked first: where both kinds are shown in one cell, its
        // colour must be on top, and the cell does not count as a unit.
        if (doc->m_hypoMarkers[k].shown == 1) {
            ++hypos;
            EXPECT_EQ(image.pixel(doc->m_hypoMarkers[k].x, doc->m_hypoMarkers[k].y) | 0xFF000000,
                      ZMapPainter::kHypoColour) << k;
        } else if (doc->m_unitMarkers[k].shown == 1) {
            ++units;
            EXPECT_EQ(image.pixel(doc->m_unitMarkers[k].x, doc->m_unitMarkers[k].y) | 0xFF000000,
                      ZMapPainter::kUnitColour) << k;
        }
    }
    // The loop checks nothing when no marker is shown, so the totals prove that dots were really
    // found.
    EXPECT_EQ(units, 3);
    EXPECT_EQ(hypos, 1);
}

TEST_F(RenderToolTest, RefusedDeployFileNamesItsLineAndNotesGoToStandardError)
{
    const QByteArray good = ReadWholeQFile(QStringLiteral(ZOVRANE_FIXTURES "/deploy_two_rifles.txt"));
    // QByteArray::replace leaves the text as it is when it finds nothing. Should the fixture
    // change, this check fails at once, instead of the runs below working on unaltered copies.
    ASSERT_TRUE(good.contains("RIFLE           3 10   4 10   5 11\r\n"));
    // Dropping the third pair of numbers leaves the line incomplete, and the file is refused with
    // that line's number, 2.
    ASSERT_TRUE(WriteWholeQFile(Path("short"), QByteArray(good).replace("3 10   4 10   5 11", "3 10   4 10")));
    // Both names are padded to 16 characters, so the numbers stay in their columns and the name is
    // the one thing that differs.
    ASSERT_TRUE(WriteWholeQFile(Path("unknown"), QByteArray(good).replace("RIFLE           3", "STEAM TANK      3")));

    const Result refused = RunRender({Path("Map101"), Path("out.png"), QStringLiteral("--deploy"), Path("short")});
    ASSERT_TRUE(refused.normalExit);
    EXPECT_EQ(refused.status, 1);
    EXPECT_TRUE(refused.err.startsWith(("zovrane-render: cannot read deploy file '" + Path("short") + "': Line 2: ").toUtf8()))
        << refused.err.toStdString();
    EXPECT_EQ(refused.err.count('\n'), 1);
    EXPECT_FALSE(QFile::exists(Path("out.png")));

    const Result noted = RunRender({Path("Map101"), Path("out.png"), QStringLiteral("--deploy"), Path("unknown")});
    EXPECT_EQ(noted.status, 0) << noted.err.toStdString();
    // A note starts with the path of the file it is about, an error with the program's name. The
    // picture is still written and the status stays 0.
    EXPECT_TRUE(noted.err.startsWith((Path("unknown") + ": note: ").toUtf8())) << noted.err.toStdString();
    EXPECT_TRUE(QFile::exists(Path("out.png")));
}
} // namespace
