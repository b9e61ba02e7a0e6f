// A designer's editing run, end to end through the started editor's own
// widgets: a map file loaded, "DEPLOY US 1" captured with two presses on the
// map, a flag placed and named, a rifle inserted into "AMERICAN  SIDE 0" and
// placed at three cells, then the scenario and the deploy file saved and
// compared byte for byte with hand-written files; and the scenario form's
// lists still arming after New, Open and a scenario Open. Every step goes
// through mouse and key events; the document is only read.
#include "EditingRunFixture.h"

#include <string>
#include <utility>
#include <vector>

namespace {
using namespace EditingRun;
using ZGeometry::GridCellIndex;
} // namespace

class EditingRunTest : public EditingRunFixture {};

TEST_F(EditingRunTest, LoadMapCaptureZonePlaceFlagAndUnitThenSaveBothFiles)
{
    const CZovraneDoc& doc = Doc();
    auto* deploySave = Control<QAbstractButton>(Deploy(), "saveButton");
    auto* typeCombo = Control<QComboBox>(Deploy(), "typeCombo");
    auto* sectionCombo = Control<QComboBox>(Deploy(), "sectionCombo");
    auto* slotList = Control<QListWidget>(Deploy(), "slotList");
    auto* insert = Control<QAbstractButton>(Deploy(), "insertButton");
    auto* remove = Control<QAbstractButton>(Deploy(), "deleteButton");
    auto* place = Control<QAbstractButton>(Deploy(), "placeButton");
    auto* doNothing = Control<QAbstractButton>(Deploy(), "doNothingButton");
    auto* showOne = Control<QAbstractButton>(Deploy(), "showOneButton");
    auto* loadMap = Control<QAbstractButton>(Scenario(), "loadMapButton");
    auto* scenarioSave = Control<QAbstractButton>(Scenario(), "saveButton");
    auto* mapName = Control<QLineEdit>(Scenario(), "mapNameEdit");
    auto* zoneList = Control<QListWidget>(Scenario(), "zoneList");
    auto* flagList = Control<QListWidget>(Scenario(), "flagList");
    ASSERT_EQ(ScrollPosition(), QPoint(0, 0));
    ExpectScreenShowsDocument("start-up");

    // Load Map: the map file answers for the open dialog; its name goes to
    // the map-name field and its tiles onto the screen.
    const QString mapPath = m_workDir.filePath(QStringLiteral("Map101"));
    ASSERT_TRUE(QFile::copy(Fixture("map_worked_example.txt"), mapPath));
    m_prompter.AnswerOpen(ZPathText::ToBytes(mapPath));
    const QRgb blackTile = ScreenPixel({5, 5});
    Click(loadMap);
    ASSERT_EQ(m_prompter.m_openSpecs.size(), 1u);
    EXPECT_EQ(m_prompter.m_openSpecs[0].initialName, "Map*.*");
    EXPECT_EQ(mapName->text(), QStringLiteral("Map101"));
    EXPECT_EQ(doc.m_mapCells[0].tile, 12);
    EXPECT_EQ(doc.m_mapCells[136].tile, 8);
    ExpectScreenShowsDocument("map loaded");
    EXPECT_NE(ScreenPixel({5, 5}), blackTile);

    // "DEPLOY US 1", then its two corners on the map: the second press
    // completes the zone and the blue frame appears on the screen.
    ChooseEntry(zoneList, 0);
    EXPECT_EQ(doc.m_zoneMode[0], 1);
    EXPECT_TRUE(zoneList->selectedItems().isEmpty());
    PressCell(2, 3);
    PressCell(10, 7);
    EXPECT_EQ(doc.m_zoneRect[0], (ZRect{180, 120, 480, 660}));
    ExpectScreenShowsDocument("zone captured");
    EXPECT_EQ(ScreenPixel({479, 659}), ZMapPainter::kUsZoneColour);
    EXPECT_EQ(ScreenPixel({300, 659}), ZMapPainter::kUsZoneColour);
    EXPECT_EQ(ScreenPixel({479, 400}), ZMapPainter::kUsZoneColour);

    // "PLACE FLAG" counts the flag, the press places it and the victory
    // dialog names it.
    ChooseEntry(flagList, 0);
    EXPECT_EQ(Control<QLineEdit>(Scenario(), "flagsLeftEdit")->text(), QStringLiteral("14"));
    EXPECT_EQ(Control<QLineEdit>(Scenario(), "flagsPlacedEdit")->text(), QStringLiteral("1"));
    m_prompter.AnswerVictory(true, "Church", 20);
    PressCell(5, 10);
    ASSERT_EQ(m_prompter.m_victoryPresets.size(), 1u);
    EXPECT_EQ(m_prompter.m_victoryPresets[0], (std::pair<std::string, unsigned>("None", 0)));
    EXPECT_EQ(doc.m_flagCells[GridCellIndex(5, 10)].hasFlag, 1);
    EXPECT_EQ(doc.m_nFlagMode, 2);
    ExpectScreenShowsDocument("flag placed");
    const FlagCell& flagCell = doc.m_flagCells[GridCellIndex(5, 10)];
    const QImage& flag = ZMapImages::Flag();
    EXPECT_EQ(ScreenPixel({flagCell.x + flag.width() / 2, flagCell.y + flag.height() / 2}),
              flag.pixel(flag.width() / 2, flag.height() / 2));

    // A rifle into slot 0 of "AMERICAN  SIDE 0": the type picked with the
    // keys, "Insert into List" on, then the slot clicked.
    EXPECT_EQ(sectionCombo->currentText(), QStringLiteral("AMERICAN  SIDE 0"));
    QTest::keyClick(typeCombo, Qt::Key_End);
    ASSERT_EQ(typeCombo->currentText(), QStringLiteral("VEHICLE         "));
    QTest::keyClicks(typeCombo, QStringLiteral("RIF"));
    ASSERT_EQ(typeCombo->currentText(), QStringLiteral("RIFLE           "));
    Click(insert);
    EXPECT_TRUE(insert->isChecked());
    ChooseEntry(slotList, 0);
    EXPECT_EQ(slotList->item(0)->text(), QStringLiteral("RIFLE           "));
    EXPECT_STREQ(doc.m_deploySlots[0][0].unitType.CStr(), "RIFLE           ");
    EXPECT_TRUE(doNothing->isChecked());

    // Place on Map with slot 0 selected: the instruction, then three presses.
    ChooseEntry(slotList, 0);
    EXPECT_TRUE(slotList->item(0)->isSelected());
    Click(place);
    EXPECT_TRUE(place->isChecked());
    EXPECT_EQ(doc.m_nUnitPlaceMode, 100);
    ASSERT_EQ(m_prompter.m_messages.size(), 1u);
    PressCell(10, 3);
    PressCell(10, 4);
    EXPECT_EQ(m_prompter.m_messages.size(), 1u);
    EXPECT_TRUE(place->isChecked()) << "placement ends only with the third press";
    PressCell(11, 5);

    // The third press reports, returns the radio group to rest with no slot
    // selected and the deployment form active, and the dots are on screen.
    ASSERT_EQ(m_prompter.m_messages.size(), 2u);
    EXPECT_EQ(m_prompter.m_messages[1].text, "3 unit setup positions created.");
    EXPECT_EQ(m_prompter.m_messages[1].type, 0);
    EXPECT_TRUE(doNothing->isChecked());
    for (QAbstractButton* other : {insert, remove, place, showOne})
        EXPECT_FALSE(other->isChecked()) << other->objectName().toStdString();
    EXPECT_TRUE(slotList->selectedItems().isEmpty());
    EXPECT_EQ(Frame().ActivePane(), CMainFrame::kDeployPane);
    EXPECT_EQ(doc.m_nUnitPlaceMode, 0);
    EXPECT_EQ(doc.m_nPlaceCount, 0);
    ExpectScreenShowsDocument("unit placed");
    for (const auto& [row, col] : {std::pair{10, 3}, {10, 4}, {11, 5}}) {
        const UnitMarker& marker = doc.m_unitMarkers[GridCellIndex(row, col)];
        EXPECT_EQ(marker.shown, 1);
        EXPECT_EQ(ScreenPixel({marker.x, marker.y}), ZMapPainter::kUnitColour) << row << "," << col;
    }

    // The scenario form's SAVE, then the deployment form's SAVE.
    const QString scenarioPath = m_workDir.filePath(QStringLiteral("Scenario101"));
    const QString deployPath = m_workDir.filePath(QStringLiteral("Deploy101"));
    m_prompter.AnswerSave(ZPathText::ToBytes(scenarioPath));
    Click(scenarioSave);
    EXPECT_EQ(m_prompter.m_messages.size(), 2u) << "a scenario save reports nothing when it succeeds";
    m_prompter.AnswerSave(ZPathText::ToBytes(deployPath));
    Click(deploySave);
    ASSERT_EQ(m_prompter.m_saveSpecs.size(), 2u);
    EXPECT_EQ(m_prompter.m_saveSpecs[0].filterName, "Scenario files");
    EXPECT_EQ(m_prompter.m_saveSpecs[1].filterName, "Deploy files");

    // Every message of the run, in order, with its box type.
    const std::vector<std::pair<std::string, int>> expectedMessages = {
        {"Place the mouse 3x anywhere inside US(BLUE) setup area\n"
         "for unit deployment. These points must be inside the US \n"
         "setup area, otherwise Close Combat will crash.",
         64},
        {"3 unit setup positions created.", 0},
        {"Deploy file created.", 0},
    };
    std::vector<std::pair<std::string, int>> messages;
    for (const ScriptedPrompter::Message& message : m_prompter.m_messages)
        messages.emplace_back(message.text, message.type);
    EXPECT_EQ(messages, expectedMessages);

    EXPECT_EQ(ReadWholeQFile(scenarioPath), ReadWholeQFile(Fixture("editing_run_scenario.txt")));
    EXPECT_EQ(ReadWholeQFile(deployPath), ReadWholeQFile(Fixture("editing_run_deploy.txt")));
}

// Ctrl+N, Ctrl+O and a scenario Open refill the zone and flag lists. They
// must leave no row selected and no current row behind, or a click on the
// row Qt left selected would change nothing and arm nothing.
TEST_F(EditingRunTest, ListsArmAgainAfterNewOpenAndScenarioOpen)
{
    const CZovraneDoc& doc = Doc();
    auto* zoneList = Control<QListWidget>(Scenario(), "zoneList");
    auto* flagList = Control<QListWidget>(Scenario(), "flagList");
    auto* flagsLeft = Control<QLineEdit>(Scenario(), "flagsLeftEdit");
    auto* flagsPlaced = Control<QLineEdit>(Scenario(), "flagsPlacedEdit");
    const auto expectNoRowPicked = [&](const char* step) {
        for (QListWidget* list : {zoneList, flagList}) {
            EXPECT_TRUE(list->selectedItems().isEmpty()) << step << ": " << list->objectName().toStdString();
            EXPECT_EQ(list->currentRow(), -1) << step << ": " << list->objectName().toStdString();
        }
    };

    // A flag placed, then Ctrl+N: PLACE FLAG still arms, counts and places.
    ChooseEntry(flagList, 0);
    m_prompter.AnswerVictory(true, "Church", 20);
    PressCell(5, 10);
    ASSERT_EQ(m_prompter.m_victoryPresets.size(), 1u);
    m_prompter.AnswerQuestion(ZAnswer::kDiscard);
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    expectNoRowPicked("after Ctrl+N");
    EXPECT_EQ(flagsLeft->text(), QStringLiteral("15"));
    ChooseEntry(flagList, 0);
    EXPECT_EQ(doc.m_nFlagMode, 1);
    EXPECT_EQ(flagsLeft->text(), QStringLiteral("14"));
    EXPECT_EQ(flagsPlaced->text(), QStringLiteral("1"));
    m_prompter.AnswerVictory(true, "Bridge", 30);
    PressCell(3, 3);
    EXPECT_EQ(m_prompter.m_victoryPresets.size(), 2u) << "the victory dialog opens";
    EXPECT_EQ(doc.m_flagCells[GridCellIndex(3, 3)].hasFlag, 1);
    EXPECT_STREQ(doc.m_victory[0].name.CStr(), "Bridge");

    // US 2 to 4 switched on, the last zone captured, then Ctrl+O.
    for (const char* box : {"us2Box", "us3Box", "us4Box"})
        Click(Control<QAbstractButton>(Scenario(), box));
    ChooseEntry(zoneList, 3);
    PressCell(1, 1);
    PressCell(2, 2);
    const QString document = m_workDir.filePath(QStringLiteral("Document"));
    ASSERT_TRUE(QFile::copy(Fixture("scenario_defaults.txt"), document));
    m_prompter.AnswerQuestion(ZAnswer::kDiscard);
    m_prompter.AnswerOpen(ZPathText::ToBytes(document));
    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);
    expectNoRowPicked("after Ctrl+O");
    ChooseEntry(zoneList, 4);
    EXPECT_EQ(doc.m_zoneMode[4], 1);
    PressCell(1, 1);
    PressCell(13, 2);
    EXPECT_EQ(doc.m_zoneRect[4], (ZRect{60, 60, 180, 840}));

    // Entry 1 chosen (Ctrl+O made it "............", which stays selected),
    // then a scenario Open whose zone lines replace entries 1 to 3:
    // "DEPLOY GE 1" must still arm.
    ChooseEntry(zoneList, 1);
    ASSERT_EQ(zoneList->currentRow(), 1);
    const QString scenario = m_workDir.filePath(QStringLiteral("Scenario7"));
    QFile file(scenario);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QByteArray bytes("29\tHill\r\n7\r\nMap???\r\n8\t0\t12\t14\t1\r\n0\t0\t2\t2\t1\r\n0\t3\t2\t5\t1\r\n"
                     "0\t6\t2\t7\t1\r\n0\t0\t4\t14\t1\r\n-1\r\n-1\r\n-1\r\n");
    for (int v = 0; v < 15; ++v)
        bytes += "None\t\t\t0\t0\t0\r\n";
    bytes += "15\r\n10\r\n1800\r\n";
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    m_prompter.AnswerQuestion(ZAnswer::kDiscard);
    m_prompter.AnswerOpen(ZPathText::ToBytes(scenario));
    Click(Control<QAbstractButton>(Scenario(), "openButton"));
    ASSERT_EQ(zoneList->item(3)->text(), QStringLiteral("DEPLOY US 4"));
    expectNoRowPicked("after a scenario Open");
    ChooseEntry(zoneList, 4);
    EXPECT_EQ(doc.m_zoneMode[4], 1);
    ChooseEntry(flagList, 0);
    EXPECT_EQ(flagsLeft->text(), QStringLiteral("14"));
}
