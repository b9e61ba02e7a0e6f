// The scenario form's file commands, driven by clicks on Load Map, SAVE and
// Open with the file dialogs answered by the scripted prompter.
#include "ScenarioFormFixture.h"
#include "QtFileText.h"

#include "doc/ZEditMode.h"
#include "ui/qt/ZPathText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>

namespace {
// Has to stand before kMapExample, which is built from it: globals of one source file are
// initialised in the order they are written.
const std::string kFixtures = ZOVRANE_FIXTURES;
const std::string kMapExample = kFixtures + "/map_worked_example.txt";
const char* const kCannotOpen = "File can not be opened.";
const char* const kCannotWrite = "Scenario file can not be written!";
// Differs from an empty rectangle and from each rectangle the tests expect out of kScenario, so
// one left over from before is noticed.
const ZRect kSomeRect{60, 120, 240, 300};


// A scenario in the game's format: US 2 set, US 3 and 4 unset; GE 2 unset
// but GE 3 set; two locations worth points, one worth none.
const QByteArray kScenario = "29\tBridge at Arnhem\r\n"
                             "42\r\n"
                             "Map101\r\n"
                             "8\t0\t12\t14\t1\r\n"
                             "2\t3\t5\t6\t1\r\n"
                             "-1\r\n"
                             "-1\r\n"
                             "0\t0\t4\t14\t1\r\n"
                             "-1\r\n"
                             "10\t1\t11\t2\t1\r\n"
                             "-1\r\n"
                             "Church\t\t\t10\t5\t20\r\n"
                             "Mill\t\t\t4\t4\t0\r\n"
                             "Farm\t\t\t3\t2\t100\r\n"
                             "None\t\t\t0\t0\t0\r\nNone\t\t\t0\t0\t0\r\nNone\t\t\t0\t0\t0\r\nNone\t\t\t0\t0\t0\r\n"
                             "None\t\t\t0\t0\t0\r\nNone\t\t\t0\t0\t0\r\nNone\t\t\t0\t0\t0\r\nNone\t\t\t0\t0\t0\r\n"
                             "None\t\t\t0\t0\t0\r\nNone\t\t\t0\t0\t0\r\nNone\t\t\t0\t0\t0\r\nNone\t\t\t0\t0\t0\r\n"
                             "15\r\n10\r\n1800\r\n";
} // namespace

class FileCommands : public ScenarioFormFixture {
protected:
    QString Path(const char* name) const { return m_dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir m_dir;
};

TEST_F(FileCommands, LoadMapFillsTheCellsAndShowsTheName)
{
    m_prompter.AnswerOpen(kMapExample);
    Click("loadMapButton");

    ASSERT_EQ(m_prompter.m_openSpecs.size(), 1u);
    EXPECT_EQ(m_prompter.m_openSpecs[0].filterName, "Map files");
    EXPECT_EQ(m_prompter.m_openSpecs[0].initialName, "Map*.*");
    EXPECT_FALSE(m_prompter.m_openSpecs[0].title.empty());
    const std::pair<int, int> expected[] = {{0, 12}, {45, 13}, {90, 14}, {1, 0}, {91, 7}, {136, 8}, {2, 5}};
    int others = 0;
    for (int cell = 0; cell < ZGeometry::kMapCellCount; ++cell) {
        int tile = ZGeometry::kEmptyTile;
        for (auto [c, t] : expected)
            if (c == cell)
                tile = t;
        others += m_doc.m_mapCells[cell].tile == tile ? 0 : 1;
    }
    EXPECT_EQ(others, 0);
    EXPECT_EQ(Edit("mapNameEdit")->text(), "map_worked_example.txt");
    EXPECT_EQ(m_doc.m_strMapName, "map_worked_example.txt");
    EXPECT_EQ(m_doc.m_szMapLoaded.View(), "map_wor"); // 7 characters at most
    EXPECT_EQ(m_nRepaints, 1);
    EXPECT_TRUE(m_prompter.m_messages.empty());
}

// Cancel still does something here: the field is written again from the map the document holds,
// and the view is repainted.
TEST_F(FileCommands, CancelledLoadShowsTheCurrentMapName)
{
    Click("loadMapButton"); // unscripted: Cancel
    EXPECT_EQ(Edit("mapNameEdit")->text(), "");
    EXPECT_EQ(m_nRepaints, 1);
    EXPECT_EQ(m_doc.m_szMapLoaded.View(), "Map???");

    m_prompter.AnswerOpen(kMapExample);
    Click("loadMapButton");
    // This resets the field but not the document, so the cancelled load that follows can bring
    // back the name, and cell 0 still has tile 12.
    m_form.OnInitialUpdate(); // the field shows "Map???" again
    Click("loadMapButton");
    EXPECT_EQ(Edit("mapNameEdit")->text(), "map_worked_example.txt");
    EXPECT_EQ(m_doc.m_mapCells[0].tile, 12);
}

// A file that cannot be read blanks the map, names the chosen file and
// reports, without a repaint and with the field as it was.
TEST_F(FileCommands, UnreadableMapReportsAndBlanksTheMap)
{
    const std::string unreadable[] = {ZPathText::ToBytes(m_dir.path()), ZPathText::ToBytes(Path("Missing")), "/proc/self/mem"};
    for (const std::string& path : unreadable) {
        m_prompter.AnswerOpen(kMapExample);
        Click("loadMapButton");
        m_nRepaints = 0;
        m_prompter.m_messages.clear();
        Edit("mapNameEdit")->setText("Before");

        m_prompter.AnswerOpen(path);
        Click("loadMapButton");

        ASSERT_EQ(m_prompter.m_messages.size(), 1u) << path;
        EXPECT_EQ(m_prompter.m_messages[0].text, kCannotOpen);
        EXPECT_EQ(m_prompter.m_messages[0].type, 0);
        EXPECT_EQ(m_nRepaints, 0) << path;
        EXPECT_EQ(Edit("mapNameEdit")->text(), "Before") << path;
        EXPECT_EQ(m_doc.m_mapCells[0].tile, ZGeometry::kEmptyTile) << path;
        EXPECT_EQ(m_doc.m_mapCells[136].tile, ZGeometry::kEmptyTile) << path;
    }
}

TEST_F(FileCommands, SaveAtStartUpWritesTheDefaultScenario)
{
    const QString target = Path("Scenario1");
    m_prompter.AnswerSave(ZPathText::ToBytes(target));
    Click("saveButton");

    ASSERT_EQ(m_prompter.m_saveSpecs.size(), 1u);
    EXPECT_EQ(m_prompter.m_saveSpecs[0].filterName, "Scenario files");
    EXPECT_FALSE(m_prompter.m_saveSpecs[0].title.empty());
    EXPECT_TRUE(m_prompter.m_messages.empty());
    EXPECT_EQ(ReadWholeQFile(target), ReadWholeQFile(QString::fromStdString(kFixtures + "/scenario_defaults.txt")));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList({"Scenario1"}));
}

TEST_F(FileCommands, SaveTakesTheFieldsAsTyped)
{
    QLineEdit* name = Edit("nameEdit");
    name->clear();
    QTest::keyClicks(name, "Hill 112");
    QLineEdit* number = Edit("numberEdit");
    number->clear();
    QTest::keyClicks(number, "1234");

    Click("saveButton"); // cancelled: the record takes the fields all the same
    EXPECT_EQ(m_doc.m_strScenarioName, "Hill 112");
    EXPECT_EQ(m_doc.m_szScenarioNumber.View(), "123");

    const QString target = Path("Scenario2");
    ASSERT_TRUE(WriteWholeQFile(target, "old contents"));
    m_prompter.AnswerSave(ZPathText::ToBytes(target));
    Click("saveButton");
    const QList<QByteArray> lines = ReadWholeQFile(target).split('\n');
    ASSERT_EQ(lines.size(), 30); // 29 lines and the empty rest after the last
    EXPECT_EQ(lines[0], "29\tHill 112\r");
    EXPECT_EQ(lines[1], "123\r");
    EXPECT_EQ(lines[2], "Map???\r");
}

// Targets that cannot be written: a message, no new file, and whatever was
// there before keeps its bytes.
TEST_F(FileCommands, FailedSaveReportsAndLeavesTheTargetAlone)
{
    QDir(m_dir.path()).mkdir("Folder");
    ASSERT_TRUE(WriteWholeQFile(Path("Folder/inside"), "kept"));
    // One byte past the longest name the file system takes.
    const QString longName = QString(256, QLatin1Char('S'));

    const QString targets[] = {Path("NoSuchFolder/Scenario1"), Path("Folder"), m_dir.filePath(longName)};
    for (const QString& target : targets) {
        m_prompter.m_messages.clear();
        m_prompter.AnswerSave(ZPathText::ToBytes(target));
        Click("saveButton");
        ASSERT_EQ(m_prompter.m_messages.size(), 1u) << ZPathText::ToBytes(target);
        EXPECT_EQ(m_prompter.m_messages[0].text, kCannotWrite);
        EXPECT_EQ(m_prompter.m_messages[0].type, 16);
    }
    EXPECT_FALSE(QFileInfo::exists(Path("NoSuchFolder")));
    EXPECT_TRUE(QFileInfo(Path("Folder")).isDir());
    EXPECT_EQ(ReadWholeQFile(Path("Folder/inside")), "kept");
    EXPECT_EQ(QDir(Path("Folder")).entryList(QDir::Files), QStringList({"inside"}));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(FileCommands, OpenScenarioBringsRecordMapAndFormInLine)
{
    // Earlier edits: US 3 and GE 2 switched on, rectangles and a flag on the
    // map, US 4 armed, a unit's dot.
    for (int z : {1, 2, 5})
        ::Click(ZoneBox(z));
    for (ZRect& rect : m_doc.m_zoneRect)
        rect = kSomeRect;
    m_doc.m_flagCells[ZGeometry::GridCellIndex(7, 7)].hasFlag = 1;
    m_doc.m_zoneMode[3] = ZEditMode::kZoneFirstArmed;
    m_doc.m_unitMarkers[40].shown = 1;
    m_nRepaints = 0;
    const QString path = Path("Scenario7");
    ASSERT_TRUE(WriteWholeQFile(path, kScenario));
    m_prompter.AnswerOpen(ZPathText::ToBytes(path));
    Click("openButton");

    ASSERT_EQ(m_prompter.m_openSpecs.size(), 1u);
    EXPECT_EQ(m_prompter.m_openSpecs[0].filterName, "Scenario files");
    EXPECT_EQ(m_prompter.m_openSpecs[0].initialName, "Scenario*.*");
    ASSERT_EQ(m_prompter.m_messages.size(), 1u);
    EXPECT_EQ(m_prompter.m_messages[0].text, "You have : Map??? loaded in the Map View.\n"
                                             "Please load Map file : Map101 , to reflect the Senario "
                                             "information correctly.");
    EXPECT_EQ(m_prompter.m_messages[0].type, 64);

    EXPECT_EQ(Edit("nameEdit")->text(), "Bridge at Arnhem");
    EXPECT_EQ(Edit("numberEdit")->text(), "42");
    EXPECT_EQ(Edit("mapNameEdit")->text(), "Map???");
    // Mill, worth no points, has no flag but is placed too: the next flag
    // goes after Farm.
    EXPECT_EQ(Edit("flagsLeftEdit")->text(), "12");
    EXPECT_EQ(Edit("flagsPlacedEdit")->text(), "3");
    EXPECT_EQ(m_doc.m_flagCells[ZGeometry::GridCellIndex(5, 10)].hasFlag, 1);
    EXPECT_EQ(m_doc.m_flagCells[ZGeometry::GridCellIndex(2, 3)].hasFlag, 1);
    EXPECT_EQ(m_doc.m_flagCells[ZGeometry::GridCellIndex(4, 4)].hasFlag, 0);
    EXPECT_EQ(m_doc.m_flagCells[ZGeometry::GridCellIndex(7, 7)].hasFlag, 0) << "the earlier flag is gone";
    EXPECT_EQ(m_doc.m_victory[0].name.View(), "Church");

    // US 2 on and read; US 3 left unset keeps its box; GE 2 unset switches
    // GE 2 to 4 off, but GE 3's own line switches it on again.
    const bool checked[8] = {true, true, true, false, true, false, true, false};
    for (int z = 0; z < 8; ++z)
        EXPECT_EQ(ZoneBox(z)->isChecked(), checked[z]) << z;
    EXPECT_EQ(Entries(ZoneList()), QStringList({"DEPLOY US 1", "DEPLOY US 2", "DEPLOY US 3", "............",
                                                "DEPLOY GE 1", "............", "DEPLOY GE 3", "............"}));
    EXPECT_EQ(m_doc.m_zoneRect[0], (ZRect{480, 0, 780, 900}));
    EXPECT_EQ(m_doc.m_zoneRect[1], (ZRect{120, 180, 360, 420}));
    EXPECT_EQ(m_doc.m_zoneRect[6], (ZRect{600, 60, 720, 180}));
    // The file is read onto a clean map: unset zones show no rectangle.
    for (int z : {2, 3, 5, 7})
        EXPECT_EQ(m_doc.m_zoneRect[z], ZRect{}) << z;
    // Only flags and rectangles are cleared: modes and dots stay.
    for (int z = 0; z < 8; ++z)
        EXPECT_EQ(m_doc.m_zoneMode[z], z == 3 ? ZEditMode::kZoneFirstArmed : ZEditMode::kZoneIdle) << z;
    EXPECT_EQ(m_doc.m_unitMarkers[40].shown, 1);
    EXPECT_GE(m_nRepaints, 1);
}

TEST_F(FileCommands, SavedScenarioOpensWithTheLoadedMap)
{
    // Load a map named as the scenario's map, save, start again and open.
    const QString mapPath = Path("Map101");
    QFile::copy(QString::fromStdString(kMapExample), mapPath);
    m_prompter.AnswerOpen(ZPathText::ToBytes(mapPath));
    Click("loadMapButton");
    m_doc.m_victory[0].name = "Church";
    m_doc.m_victory[0].rowText = "5";
    m_doc.m_victory[0].colText = "10";
    m_doc.m_victory[0].pointsText = "20";
    const QString scenario = Path("Scenario3");
    m_prompter.AnswerSave(ZPathText::ToBytes(scenario));
    Click("saveButton");
    EXPECT_TRUE(ReadWholeQFile(scenario).contains("\r\nMap101\r\n"));

    m_doc.m_victory[0].name = "Changed";
    m_prompter.AnswerOpen(ZPathText::ToBytes(scenario));
    Click("openButton");
    EXPECT_TRUE(m_prompter.m_messages.empty());
    EXPECT_EQ(Edit("mapNameEdit")->text(), "Map101");
    EXPECT_EQ(m_doc.m_victory[0].pointsText.View(), "20");
    EXPECT_EQ(m_doc.m_flagCells[ZGeometry::GridCellIndex(5, 10)].hasFlag, 1);
    EXPECT_EQ(Edit("flagsPlacedEdit")->text(), "1");
}

// A map file named with a character the game's files cannot hold is refused
// once, at Load Map, naming the character; SAVE then writes the map name
// the field shows. SAVE never refuses the map-name field, which nobody can
// edit, whatever it holds.
TEST_F(FileCommands, MapNameTheGameCannotHoldIsRefusedAtLoadNotAtSave)
{
    const QString mapPath = m_dir.filePath(QStringLiteral("Map\u0101"));
    ASSERT_TRUE(QFile::copy(QString::fromStdString(kMapExample), mapPath));
    m_doc.m_mapCells[0].tile = 5;
    m_prompter.AnswerOpen(ZPathText::ToBytes(mapPath));
    Click("loadMapButton");
    ASSERT_EQ(m_prompter.m_messages.size(), 1u);
    EXPECT_EQ(m_prompter.m_messages[0].text,
              "Map\xc4\x81 is not loaded: its name holds the character \"\xc4\x81\" (U+0101), which the game's files "
              "cannot hold.\nPlease rename the map file.");
    EXPECT_EQ(m_prompter.m_messages[0].type, 16);
    EXPECT_EQ(m_doc.m_mapCells[0].tile, 5) << "the map is not loaded";
    EXPECT_EQ(m_doc.m_strMapName, "");
    EXPECT_EQ(Edit("mapNameEdit")->text(), "Map???");

    const QString scenario = Path("Scenario4");
    m_prompter.AnswerSave(ZPathText::ToBytes(scenario));
    Click("saveButton");
    EXPECT_EQ(m_prompter.m_messages.size(), 1u) << "SAVE says nothing";
    EXPECT_TRUE(ReadWholeQFile(scenario).contains("\r\nMap???\r\n"));

    // Whatever comes to stand in the field, SAVE writes it as the game's bytes.
    Edit("mapNameEdit")->setText(QStringLiteral("Map\u0101"));
    m_prompter.AnswerSave(ZPathText::ToBytes(scenario));
    Click("saveButton");
    EXPECT_EQ(m_prompter.m_messages.size(), 1u) << "SAVE says nothing";
    EXPECT_TRUE(ReadWholeQFile(scenario).contains("\r\nMap?\r\n"));
}

TEST_F(FileCommands, UnreadableScenarioLeavesTheRecordAlone)
{
    Click("openButton"); // cancelled: nothing happens
    EXPECT_TRUE(m_prompter.m_messages.empty());
    EXPECT_EQ(m_nRepaints, 0);

    const std::string unreadable[] = {ZPathText::ToBytes(m_dir.path()), ZPathText::ToBytes(Path("Missing")), "/proc/self/mem"};
    for (const std::string& path : unreadable) {
        m_prompter.m_messages.clear();
        m_prompter.AnswerOpen(path);
        Click("openButton");
        ASSERT_EQ(m_prompter.m_messages.size(), 1u) << path;
        EXPECT_EQ(m_prompter.m_messages[0].text, kCannotOpen);
        EXPECT_EQ(m_prompter.m_messages[0].type, 0);
        EXPECT_EQ(m_doc.m_strScenarioName, "Empty Name") << path;
        EXPECT_EQ(m_doc.m_zoneText[0][1].View(), "8");
        EXPECT_EQ(Edit("nameEdit")->text(), "Empty Name");
        EXPECT_EQ(m_nRepaints, 0);
    }
}
