// New, Open and Save: the forms start over on a clean map (no marks, no
// armed mode), and the document's file is never written: Save is the
// scenario's, which has no file of its own after New or Open.
#include "AppFixture.h"
#include "QtFileText.h"

#include "doc/ZGeometry.h"
#include "scenario/qt/ZScenarioForm.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

// Runs New, Open and Save by their keys against a document that was first dirtied in every way the
// helpers know. EditEverything sets the values, then ExpectCleanMap and ExpectFormsStartedOver
// check that New and Open put them back, while a cancelled or failed Open must leave them alone. A
// kind of mark added to the document needs a line both in EditEverything and in ExpectCleanMap, or
// its clearing goes untested.
class DocumentCommandsTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        StartActive();
    }

    // Edits of every kind: the forms' own values, marks on the map and
    // armed edit modes.
    void EditEverything()
    {
        // The fields are written directly, past the forms and the mouse, with values that differ
        // from those the two checks below expect.
        CZovraneDoc& doc = Doc();
        doc.m_mapCells[7].tile = 5;
        doc.m_strScenarioName = "Bridge at Son";
        doc.m_deploySlots[0][3].unitType = "RIFLE";
        doc.m_nFlagMode = ZEditMode::kFlagPlace;
        doc.m_zoneMode[2] = ZEditMode::kZoneFirstArmed;
        doc.m_zoneMode[7] = ZEditMode::kZoneSecondArmed;
        doc.m_zoneRect[0] = ZRect{0, 60, 120, 180};
        doc.m_zoneRect[5] = ZRect{60, 0, 180, 120};
        doc.m_flagCells[40].hasFlag = 1;
        doc.m_unitMarkers[41].shown = 1;
        doc.m_unitMarkers[43].highlighted = 1;
        doc.m_hypoMarkers[42].shown = 1;
        doc.m_slotPositions[0][3][1].rowText = "4";
        doc.m_slotPositions[0][3][1].colText = "3";
        // The cell agrees with the texts above at 25 cells a row: row 4, column 3 is 4 * 25 + 3 =
        // 103.
        doc.m_slotPositions[0][3][1].cell = 103;
        // A slot in another section, so that clearing section 0 alone would not pass.
        doc.m_slotPositions[5][29][0].cell = 374;
        doc.m_nUnitPlaceMode = ZEditMode::kPlaceArmed;
        doc.m_nHypoPlaceMode = ZEditMode::kPlaceArmed;
        doc.m_nPlaceCount = 2;
    }

    // New and Open leave no mark of the earlier work on the map and no edit
    // mode armed.
    void ExpectCleanMap() const
    {
        const CZovraneDoc& doc = Doc();
        for (int z = 0; z < ZGeometry::kZoneCount; ++z) {
            EXPECT_EQ(doc.m_zoneRect[z], ZRect{}) << z;
            // 3 is the mode of a zone that is not armed; EditEverything armed zones 2 and 7.
            EXPECT_EQ(doc.m_zoneMode[z], 3) << z;
        }
        // ASSERT stops at the first cell that is wrong, where EXPECT would report each one. It
        // leaves only this helper, and the test goes on.
        for (int k = 0; k < ZGeometry::kGridCellCount; ++k) {
            ASSERT_EQ(doc.m_flagCells[k].hasFlag, 0) << k;
            ASSERT_EQ(doc.m_unitMarkers[k].shown, 0) << k;
            ASSERT_EQ(doc.m_unitMarkers[k].highlighted, 0) << k;
            ASSERT_EQ(doc.m_hypoMarkers[k].shown, 0) << k;
        }
        for (const auto& section : doc.m_slotPositions)
            for (const auto& slot : section)
                for (const SlotPosition& position : slot) {
                    // A cleared position has "-2" in both texts but 0 as its cell. As 0 is also
                    // the index of a grid cell, the cell alone would not show that the position is
                    // empty.
                    ASSERT_STREQ(position.rowText.CStr(), "-2");
                    ASSERT_STREQ(position.colText.CStr(), "-2");
                    ASSERT_EQ(position.cell, 0);
                }
        EXPECT_EQ(doc.m_nUnitPlaceMode, 0);
        EXPECT_EQ(doc.m_nHypoPlaceMode, 0);
        EXPECT_EQ(doc.m_nPlaceCount, 0);
        // The dots keep their places for the next placement.
        EXPECT_EQ(doc.m_unitMarkers[26].x, 85);
        EXPECT_EQ(doc.m_hypoMarkers[26].y, 85);
    }

    // The forms' defaults, applied again.
    void ExpectFormsStartedOver() const
    {
        const CZovraneDoc& doc = Doc();
        // The name is checked twice, here in the document and below in the edit field, as either
        // could keep the old value without the other.
        EXPECT_EQ(doc.m_strScenarioName, "Empty Name");
        EXPECT_STREQ(doc.m_deploySlots[0][3].unitType.CStr(), "FREE SLOT *");
        EXPECT_EQ(doc.m_nFlagMode, 2);
        auto* name = Frame().ScenarioForm().findChild<QLineEdit*>(QStringLiteral("nameEdit"));
        EXPECT_EQ(name->text(), QStringLiteral("Empty Name"));
    }

    QString MakeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = m_runtimeDir.filePath(name);
        // EXPECT and not ASSERT, since ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(WriteWholeQFile(path, bytes));
        return path;
    }
};

TEST_F(DocumentCommandsTest, NewBlanksTheMapAndStartsOverOnACleanMap)
{
    EditEverything();
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);

    for (const MapCell& cell : Doc().m_mapCells)
        ASSERT_EQ(cell.tile, ZGeometry::kEmptyTile);
    ExpectFormsStartedOver();
    ExpectCleanMap();
    // New shows neither a message nor a file dialog, even with all these edits in the document.
    EXPECT_TRUE(m_prompter.m_messages.empty());
    EXPECT_TRUE(m_prompter.m_openSpecs.empty());
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Untitled \u2014 Untitled \u2014 Zovrane"));
}

TEST_F(DocumentCommandsTest, OpenReadsNothingKeepsTheTilesAndStartsOverOnACleanMap)
{
    // Not a valid scenario, though the file is named like one: Open must take it without a message
    // of any kind.
    const QByteArray bytes("some scenario text\r\n");
    const QString path = MakeFile(QStringLiteral("Scenario01"), bytes);
    EditEverything();
    m_prompter.AnswerOpen(QFile::encodeName(path).toStdString());
    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);

    ASSERT_EQ(m_prompter.m_openSpecs.size(), 1u);
    // The path is kept in its absolute form, the same form the recent files list holds.
    EXPECT_EQ(m_app->PathName(), QFileInfo(path).absoluteFilePath());
    // Here Open differs from New: the edited tile stays, while the marks and forms are reset.
    EXPECT_EQ(Doc().m_mapCells[7].tile, 5);
    ExpectFormsStartedOver();
    ExpectCleanMap();
    EXPECT_EQ(ReadWholeQFile(path), bytes);
    EXPECT_EQ(Frame().RecentFiles().Files(), QStringList{QFileInfo(path).absoluteFilePath()});
    // The title still says Untitled, although the document now has a path.
    EXPECT_EQ(Frame().windowTitle(), QStringLiteral("Untitled \u2014 Untitled \u2014 Zovrane"));
}

TEST_F(DocumentCommandsTest, CancelledOpenChangesNothing)
{
    EditEverything();
    // An answer without a value is the dialog being cancelled.
    m_prompter.AnswerOpen(std::nullopt);
    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);

    EXPECT_EQ(m_prompter.m_openSpecs.size(), 1u);
    EXPECT_EQ(Doc().m_strScenarioName, "Bridge at Son");
    EXPECT_EQ(Doc().m_flagCells[40].hasFlag, 1);
    // 100 is the armed mode EditEverything set, so a cancelled Open does not even disarm.
    EXPECT_EQ(Doc().m_nUnitPlaceMode, 100);
    EXPECT_TRUE(m_app->PathName().isEmpty());
    EXPECT_TRUE(Frame().RecentFiles().Files().isEmpty());
}

TEST_F(DocumentCommandsTest, OpeningAnUnreadableFileIsReported)
{
    EditEverything();
    // No file of this name was made, so opening it must fail.
    m_prompter.AnswerOpen(QFile::encodeName(m_runtimeDir.filePath(QStringLiteral("gone"))).toStdString());
    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);

    ASSERT_EQ(m_prompter.m_messages.size(), 1u);
    EXPECT_EQ(m_prompter.m_messages[0].text, "Failed to open document.");
    EXPECT_EQ(Doc().m_strScenarioName, "Bridge at Son");
    // The old work is still there, so the failure has to be found before anything is cleared.
    EXPECT_EQ(Doc().m_zoneRect[0], (ZRect{0, 60, 120, 180}));
    EXPECT_TRUE(Frame().RecentFiles().Files().isEmpty());
}

TEST_F(DocumentCommandsTest, SaveNeverTouchesTheDocumentsFile)
{
    const QByteArray bytes("map and unit data that must survive\r\n");
    const QString path = MakeFile(QStringLiteral("Deploy01"), bytes);
    m_prompter.AnswerOpen(QFile::encodeName(path).toStdString());
    QTest::keyClick(&Frame(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(m_app->PathName(), QFileInfo(path).absoluteFilePath());
    // The time is kept as well as the bytes, because writing the same bytes again would not show
    // in the content.
    const QDateTime modified = QFileInfo(path).lastModified();

    // From each pane, and after New (no path) as well.
    for (int pane = 0; pane < CMainFrame::kPaneCount; ++pane) {
        Frame().SetActivePane(pane);
        // Sent to the widget that has the focus in the pane just made active, so the shortcut is
        // tried from inside each pane and not only from the frame.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
    }
    QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(&Frame(), Qt::Key_S, Qt::ControlModifier);

    EXPECT_EQ(ReadWholeQFile(path), bytes);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
    // Each Ctrl+S asked where to save the scenario (and was cancelled).
    ASSERT_EQ(m_prompter.m_saveSpecs.size(), 4u);
    // The filter shows whose dialog it was: the scenario's each time, whichever pane had the
    // focus. The count of 4 above is one for each of three panes and one after New, so it changes
    // with kPaneCount.
    for (const ZFileDialogSpec& spec : m_prompter.m_saveSpecs)
        EXPECT_EQ(spec.filterName, "Scenario files");
    EXPECT_TRUE(m_prompter.m_messages.empty());
}
