// The "Load" button: a deploy file read back into the roster through the
// real form, and the files it refuses or cannot read.
#include "DeployFormFixture.h"

#include "DocSnapshot.h"
#include "FileText.h"

#include "deploy/core/DeployReader.h"
#include "deploy/core/DeployWriter.h"

#include <QTemporaryDir>

#include <fstream>
#include <vector>

namespace {
const std::string kRifle = "RIFLE           ";
const std::string kFree = "FREE SLOT *";

// Sections 0, 1, 2 and 4 YES, section 3 NO: every kind of block, a unit not
// placed, side 1 with a value of its own.
const std::string kRoster = CrLfFile({
    "BEGIN-DEPLOY US 35",
    kRifle + "3 10   4 10   5 11",
    "MACHINEGUN      -2 -2   -2 -2   -2 -2",
    "END-DEPLOY",
    "",
    "BEGIN-DEPLOY GERMAN 50",
    "TANK            20 2   21 2   22 3",
    "END-DEPLOY",
    "",
    "BEGIN-DEPLOY US 20",
    "SNIPER          6 12   7 12   8 12",
    "END-DEPLOY",
    "",
    "BEGIN-DEPLOY US-HYPOTHETICAL",
    kRifle + "12 9",
    "END-DEPLOY",
    "",
    "BEGIN-DEPLOY GERMAN-HYPOTHETICAL",
    "END-DEPLOY",
});

int Cell(int row, int col) { return row * 25 + col; }

class DeployLoadTest : public DeployFormTest {
protected:
    void SetUp() override
    {
        DeployFormTest::SetUp();
        ASSERT_TRUE(m_dir.isValid());
        m_load = Find<QPushButton>("loadButton");
    }

    std::string File(const char* name, const std::string& bytes) const
    {
        const std::string path = m_dir.filePath(QString::fromLatin1(name)).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    /// Load over whatever the roster holds: unsaved edits are let go.
    void LoadFrom(const std::string& path)
    {
        if (m_document.SavedFiles().IsModified(ZSavedFiles::kDeployFile))
            m_prompter.AnswerQuestion(ZAnswer::kDiscard);
        m_prompter.AnswerOpen(path);
        Click(m_load);
    }

    std::string Written() const
    {
        return WriteDeployFile(*m_doc);
    }

    std::vector<std::string> Entries() const
    {
        std::vector<std::string> entries;
        for (int row = 0; row < m_list->count(); ++row)
            entries.push_back(Entry(row));
        return entries;
    }

    /// Everything a Load may change: the roster as written, the cells, the
    /// dots, highlights and edit modes, and every control of the form.
    std::string State() const
    {
        std::string text = Written() + DocSnapshot(*m_doc) + "\n";
        for (const UnitMarker& marker : m_doc->m_unitMarkers)
            text += std::to_string(marker.highlighted);
        text += "\n" + std::to_string(m_section->currentIndex()) + m_yesNo->currentText().toStdString() + "|" +
                m_value->text().toStdString() + "|";
        for (const QListWidgetItem* selected : m_list->selectedItems())
            text += std::to_string(m_list->row(selected)) + "|";
        for (const std::string& entry : Entries())
            text += entry + "|";
        for (QPushButton* button : {m_insert, m_delete, m_place, m_doNothing, m_showOne})
            text += button->isChecked() ? "1" : "0";
        return text;
    }

    /// The cells whose unit (or hypothetical) dot is shown.
    std::vector<int> Dots(bool hypothetical) const
    {
        std::vector<int> cells;
        for (int k = 0; k < 375; ++k)
            if ((hypothetical ? m_doc->m_hypoMarkers[k].shown : m_doc->m_unitMarkers[k].shown) != 0)
                cells.push_back(k);
        return cells;
    }

    /// A state the file must replace: an assault unit in slot 5 of section
    /// 0 with a highlight and its placement armed, and dots of its own.
    void EditBeforeLoading()
    {
        InsertUnit(2, 5);
        PlacePosition(0, 5, 0, 1, 1);
        ClickSlot(5);
        Click(m_showOne);
        ASSERT_EQ(m_doc->m_unitMarkers[Cell(1, 1)].highlighted, 1);
        ClickSlot(5);
        Click(m_place);
        ASSERT_EQ(m_doc->m_nUnitPlaceMode, 100);
        ASSERT_TRUE(m_place->isChecked());
        m_doc->m_unitMarkers[Cell(1, 1)].shown = 1;
        m_doc->m_hypoMarkers[Cell(14, 24)].shown = 1;
        m_prompter.m_messages.clear();
        m_nRepaints = 0;
    }

    QTemporaryDir m_dir;
    QPushButton* m_load = nullptr;
};

TEST_F(DeployLoadTest, ButtonIsShownAtItsPlaceAndAsksForAnExistingDeployFile)
{
    EXPECT_TRUE(m_load->isVisible());
    EXPECT_TRUE(m_load->isEnabled());
    EXPECT_EQ(m_load->text(), QStringLiteral("Load"));
    const std::string before = State();
    Click(m_load); // the dialog answers Cancel
    ASSERT_EQ(m_prompter.m_openSpecs.size(), 1u);
    EXPECT_EQ(m_prompter.m_openSpecs[0].title, "Open");
    EXPECT_EQ(m_prompter.m_openSpecs[0].filterName, "Deploy files");
    EXPECT_EQ(m_prompter.m_openSpecs[0].initialName, "");
    EXPECT_TRUE(m_prompter.m_messages.empty());
    EXPECT_EQ(State(), before);
    EXPECT_EQ(m_nRepaints, 0);
}

// The file replaces the roster whatever section the form shows; the form
// then shows that section of the file, the dots are those of the file and
// the placement armed before is over.
TEST_F(DeployLoadTest, AcceptedFileReplacesRosterDotsAndTheShownSection)
{
    std::vector<std::string> usSide0(30, kFree), usSide1(30, kFree), usHypo(30, kFree);
    usSide0[0] = kRifle;
    usSide0[1] = "MACHINEGUN      ";
    usSide1[0] = "SNIPER          ";
    usHypo[0] = kRifle;
    const struct {
        int section;
        const char* yesNo;
        const char* value;
        std::vector<std::string> entries;
    } rows[] = {
        {0, "YES", "35", usSide0},
        {2, "YES", "20", usSide1},   // NO in the form before, YES in the file
        {3, "NO", "50", std::vector<std::string>(30, kFree)}, // NO in the file: its value stays, its own slots show
        {4, "YES", "", usHypo},
    };
    const std::string path = File("Deploy01", kRoster);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.section);
        m_form->OnInitialUpdate();
        EditBeforeLoading();
        Pick(m_section, row.section);

        LoadFrom(path);

        EXPECT_TRUE(m_prompter.m_messages.empty()) << m_prompter.m_messages.front().text;
        EXPECT_EQ(Written(), kRoster) << "the roster is the file's";
        EXPECT_EQ(m_section->currentIndex(), row.section);
        EXPECT_EQ(m_yesNo->currentText(), QString::fromLatin1(row.yesNo));
        EXPECT_EQ(m_value->text(), QString::fromLatin1(row.value));
        EXPECT_EQ(Entries(), row.entries);
        EXPECT_TRUE(m_list->selectedItems().isEmpty());
        EXPECT_EQ(Dots(false), (std::vector<int>{Cell(2, 20), Cell(2, 21), Cell(3, 22), Cell(10, 3), Cell(10, 4),
                                                 Cell(11, 5), Cell(12, 6), Cell(12, 7), Cell(12, 8)}));
        EXPECT_EQ(Dots(true), (std::vector<int>{Cell(9, 12)}));
        for (int k = 0; k < 375; ++k)
            ASSERT_EQ(m_doc->m_unitMarkers[k].highlighted, 0) << k;
        EXPECT_EQ(m_doc->m_nUnitPlaceMode, 0);
        EXPECT_EQ(m_doc->m_nHypoPlaceMode, 0);
        EXPECT_EQ(m_doc->m_nPlaceCount, 0);
        EXPECT_TRUE(m_doNothing->isChecked());
        EXPECT_FALSE(m_place->isChecked());
        EXPECT_EQ(m_nRepaints, 1);
    }
}

// After a Load the form edits the roster read: switching sections shows
// the file's units, and a unit inserted lands beside them.
TEST_F(DeployLoadTest, LoadedRosterIsEditedThroughTheForm)
{
    LoadFrom(File("Deploy01", kRoster));
    Pick(m_section, 1);
    EXPECT_EQ(Entry(0), "TANK            ");
    EXPECT_EQ(m_value->text(), QStringLiteral("50"));
    Pick(m_section, 0);
    EXPECT_EQ(Entry(1), "MACHINEGUN      ");
    InsertUnit(6, 2);
    EXPECT_EQ(UnitType(0, 2), "MORTAR          ");
    EXPECT_EQ(m_doc->m_slotPositions[0][2][0].rowText, "-2") << "a slot the file left free is not placed";
    ClickSlot(0);
    Click(m_showOne);
    EXPECT_EQ(m_doc->m_unitMarkers[Cell(11, 5)].highlighted, 1);
}

TEST_F(DeployLoadTest, RefusedOrUnreadableFileChangesNothing)
{
    const std::string outside = CrLfFile({"BEGIN-DEPLOY US 50", kRifle + "3 10   25 10   5 11", "END-DEPLOY"});
    const struct {
        const char* name;
        std::string path;
        const char* message; ///< nullptr: the reader's own, naming the line
        int type;
    } rows[] = {
        {"not a deploy file", File("notes.txt", "Shopping list\r\nbread\r\n"), nullptr, 16},
        {"a position outside the grid", File("Deploy02", outside), nullptr, 16},
        {"a binary file", File("Deploy03", std::string("BEGIN-DEPLOY US 50\r\n\0\x01\x02", 23)),
         "Deploy03 looks like a binary file, not a deploy file.\nByte 21 is a NUL.", 16},
        {"a scenario file", File("Scenario03", "29\tRidge\r\n"),
         "Scenario03 looks like a scenario file, not a deploy file.\nLine 1 begins with \"29\" and a tab.", 16},
        {"no such file", m_dir.filePath(QStringLiteral("missing")).toStdString(), "File can not be opened.", 0},
        {"a folder", m_dir.path().toStdString(), "File can not be opened.", 0},
    };
    EditBeforeLoading();
    const std::string before = State();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        m_prompter.m_messages.clear();
        LoadFrom(row.path);
        ASSERT_EQ(m_prompter.m_messages.size(), 1u);
        const std::string expected = row.message ? row.message : LoadDeployFile(row.path).m_strMessage;
        EXPECT_EQ(m_prompter.m_messages[0].text, expected);
        if (!row.message) {
            EXPECT_NE(expected.find("Line "), std::string::npos) << expected;
        }
        EXPECT_EQ(m_prompter.m_messages[0].type, row.type);
        EXPECT_EQ(State(), before);
        EXPECT_TRUE(m_place->isChecked()) << "the armed placement goes on";
        EXPECT_EQ(m_nRepaints, 0);
    }
}

TEST_F(DeployLoadTest, NotesAreShownInOneInformationMessage)
{
    // An unknown unit type, and German side 1 units after a lone US header,
    // which could belong to three sections.
    const std::string bytes = CrLfFile({
        "BEGIN-DEPLOY US 50",
        "FLAMETHROWER_XYZ3 10   4 10   5 11",
        "END-DEPLOY",
        "",
        kRifle + "1 2   1 3   1 4",
        "BEGIN-DEPLOY US-HYPOTHETICAL",
        "END-DEPLOY",
        "",
        "BEGIN-DEPLOY GERMAN-HYPOTHETICAL",
        "END-DEPLOY",
    });
    const std::string path = File("Deploy04", bytes);
    const ZDeployReadResult read = LoadDeployFile(path);
    ASSERT_EQ(read.m_notes.size(), 2u);

    LoadFrom(path);

    ASSERT_EQ(m_prompter.m_messages.size(), 1u);
    EXPECT_EQ(m_prompter.m_messages[0].text, read.m_notes[0] + "\n" + read.m_notes[1]);
    EXPECT_EQ(m_prompter.m_messages[0].type, 64);
    EXPECT_EQ(Entry(0), "FLAMETHROWER_XYZ") << "the unknown type is kept";
    EXPECT_EQ(UnitType(1, 0), kRifle);
    EXPECT_EQ(m_doc->m_unitMarkers[Cell(2, 1)].shown, 1);
    EXPECT_EQ(Written(), bytes);
    EXPECT_EQ(m_nRepaints, 1);
}

// A unit type read as it stands shows its Windows-1252 bytes as the game
// has them, in the list and in the note that names it (UTF-8), and is
// written back byte for byte.
TEST_F(DeployLoadTest, UnknownTypesShowTheirWindows1252Characters)
{
    const std::string type = "FLAMETHROWER\x80\x96\x92\xE9";
    const std::string bytes = CrLfFile({
        "BEGIN-DEPLOY US 50",
        type + "3 10   4 10   5 11",
        "END-DEPLOY",
        "",
        "BEGIN-DEPLOY GERMAN 50",
        "END-DEPLOY",
        "",
        "BEGIN-DEPLOY US-HYPOTHETICAL",
        "END-DEPLOY",
        "",
        "BEGIN-DEPLOY GERMAN-HYPOTHETICAL",
        "END-DEPLOY",
    });
    LoadFrom(File("Deploy05", bytes));

    EXPECT_EQ(m_list->item(0)->text(), QStringLiteral("FLAMETHROWER\u20AC\u2013\u2019\u00E9"));
    ASSERT_EQ(m_prompter.m_messages.size(), 1u);
    EXPECT_NE(m_prompter.m_messages[0].text.find("FLAMETHROWER\xE2\x82\xAC\xE2\x80\x93\xE2\x80\x99\xC3\xA9"),
              std::string::npos)
        << m_prompter.m_messages[0].text;
    EXPECT_EQ(Written(), bytes);
}
} // namespace
