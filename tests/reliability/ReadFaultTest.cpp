// Read faults injected after N bytes of a file, under the file reading and
// under Load Map, Open and the deployment form's Load clicked on the real
// forms. A file is read once: a
// fault anywhere in it is told as "File can not be opened." before anything
// in the document changes, and a fault after its end is never met.
#include "ReadFault.h"

#include "DocSnapshot.h"
#include "DrawnChanges.h"
#include "ScenarioFormFixture.h"

#include "deploy/core/DeployReader.h"
#include "deploy/core/DeployWriter.h"
#include "deploy/qt/ZDeployForm.h"
#include "doc/ZFileBytes.h"

#include <QTemporaryDir>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

using namespace ZGeometry;

namespace {
const char* const kCannotOpen = "File can not be opened.";
const std::string kMapExample = std::string(ZOVRANE_FIXTURES) + "/map_worked_example.txt";
const std::string kDeployExample = std::string(ZOVRANE_FIXTURES) + "/deploy_two_rifles.txt";

// A map of two rows: 7 8 9 and 10 11.
const std::string kMap = "Map202\r\n75\r\n2\r\n\r\n\r\n\r\n\r\n\r\n7 8 9\r\n10 11\r\nEND\r\n";

// A scenario for the map the form starts with ("Map???"), so that a clean
// read shows no message: US 2 and GE 2 set, two locations worth points.
std::string ScenarioBytes()
{
    std::string bytes = "29\tBridge at Arnhem\r\n42\r\nMap???\r\n"
                        "8\t0\t12\t14\t1\r\n2\t3\t5\t6\t1\r\n-1\r\n-1\r\n"
                        "0\t0\t4\t14\t1\r\n10\t1\t11\t2\t1\r\n-1\r\n-1\r\n"
                        "Church\t\t\t10\t5\t20\r\nFarm\t\t\t3\t2\t100\r\n";
    for (int v = 2; v < kVictoryCount; ++v)
        bytes += "None\t\t\t0\t0\t0\r\n";
    return bytes + "15\r\n10\r\n1800\r\n";
}
const std::string kScenario = ScenarioBytes();

// Where the fault comes: after size * factor + offset bytes of the file.
struct FaultRow {
    const char* name;
    double factor;
    long long offset;
    bool fails; ///< the fault lies within the file

    // For the 44 bytes of kMap, half_way gives 22, one_byte_short 43, one_byte_past 45 and
    // far_past 440; an odd size is halved downwards.
    long long After(std::size_t size) const { return static_cast<long long>(double(size) * factor) + offset; }
};

// The budget runs across every opening of the file, so the rows past the end also limit how often
// it is read. After one full reading, one_byte_past has a single byte left and half_as_much_past
// half the file, so a second reading would fail in both. A budget of exactly the file size has no
// row: it is used up with the last byte, and the outcome would hang on whether the reader asks
// again to see the end.
const FaultRow kRows[] = {
    {"at_the_start", 0, 0, true},         {"after_one_byte", 0, 1, true}, {"half_way", 0.5, 0, true},
    {"one_byte_short", 1, -1, true},      {"one_byte_past", 1, 1, false},
    {"half_as_much_past", 1.5, 0, false}, {"far_past", 10, 0, false},
};

void PrintTo(const FaultRow& row, std::ostream* os)
{
    *os << row.name;
}

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
struct RowName {
    std::string operator()(const ::testing::TestParamInfo<FaultRow>& info) const { return info.param.name; }
};

class ReadFaultTest : public ScenarioFormFixture, public ::testing::WithParamInterface<FaultRow> {
protected:
    std::string File(const char* name, const std::string& bytes) const
    {
        const std::string path = m_dir.filePath(QString::fromLatin1(name)).toStdString();
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the path is handed out.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // Chooses path in the open dialog and clicks button while the fault is
    // armed; false when it could not be armed.
    bool ClickWithFault(const char* button, const std::string& path, std::size_t size)
    {
        // Arming looks the path up, so the file must exist by now. The scope ends with this
        // method, so the checks that follow a click run without the fault.
        const ReadFault::Scope fault(path, GetParam().After(size));
        if (!fault.Armed())
            return false;
        m_prompter.AnswerOpen(path);
        Click(button);
        m_nFaults = ReadFault::Failures();
        return true;
    }

    // The scenario record and every control an Open may change, as one text.
    std::string RecordAndForm()
    {
        std::string text = m_doc.m_strScenarioName + "|" + m_doc.m_szScenarioNumber.Str() + "|" +
                           m_doc.m_szScenarioMap.Str();
        text += "\n";
        for (const auto& line : m_doc.m_scenarioLines)
            text += line.Str() + "|";
        text += "\n" + DocSnapshot(m_doc) + "\n";
        for (const char* edit : {"nameEdit", "numberEdit", "mapNameEdit", "flagsLeftEdit", "flagsPlacedEdit"})
            text += Edit(edit)->text().toStdString() + "|";
        for (int z = 0; z < kZoneCount; ++z)
            text += ZoneBox(z)->isChecked() ? "1" : "0";
        return text + Entries(ZoneList()).join('|').toStdString();
    }

    void ExpectCannotOpen() const
    {
        // Leaves this helper when there is no message, so that the next lines do not index an
        // empty list; the calling test still goes on.
        ASSERT_EQ(m_prompter.m_messages.size(), 1u);
        EXPECT_EQ(m_prompter.m_messages[0].text, kCannotOpen);
        EXPECT_EQ(m_prompter.m_messages[0].type, 0);
    }

    QTemporaryDir m_dir;
    int m_nFaults = 0;
};

// The map's tile numbers row by row, as the file lists them.
std::vector<int> Tiles(const CZovraneDoc& doc)
{
    std::vector<int> tiles;
    for (int r = 0; r < kMapRows; ++r)
        for (int c = 0; c < kMapColumns; ++c)
            tiles.push_back(doc.m_mapCells[MapCellIndex(c, r)].tile);
    return tiles;
}

} // namespace

TEST_P(ReadFaultTest, FileBytesTellTheFaultAndNothingElse)
{
    const std::string path = File("Scenario7", kScenario);
    const ReadFault::Scope fault(path, GetParam().After(kScenario.size()));
    ASSERT_TRUE(fault.Armed());
    const ZFileBytes file = ReadFileBytes(path, 100'000);
    EXPECT_EQ(file.outcome, GetParam().fails ? ZReadOutcome::kReadError : ZReadOutcome::kRead);
    // No partial bytes come with a fault: in half_way half the file has been read, yet the result
    // is empty.
    EXPECT_EQ(file.bytes, GetParam().fails ? "" : kScenario);
    EXPECT_EQ(ReadFault::Failures() > 0, GetParam().fails);
}

TEST_P(ReadFaultTest, DeployFileIsReadWholeOrTellsTheFault)
{
    const std::string bytes = ReadFileBytes(kDeployExample, 100'000).bytes;
    // An empty fixture would put half_way at 0 and one_byte_short at -1, and the rows would lose
    // their meaning.
    ASSERT_FALSE(bytes.empty());
    const std::string path = File("Deploy7", bytes);
    const ReadFault::Scope fault(path, GetParam().After(bytes.size()));
    ASSERT_TRUE(fault.Armed());
    const ZDeployReadResult result = LoadDeployFile(path);
    if (GetParam().fails) {
        EXPECT_EQ(result.m_status, ZDeployReadResult::Status::kUnreadable);
        EXPECT_EQ(result.m_strMessage, kCannotOpen);
    } else {
        EXPECT_TRUE(result.Accepted()) << result.m_strMessage;
        EXPECT_EQ(result.LineOf(0, 0), 2);
    }
}

TEST_P(ReadFaultTest, DeployLoadTellsAFaultAndLeavesTheRosterAsItWas)
{
    const std::string bytes = ReadFileBytes(kDeployExample, 100'000).bytes;
    const std::string path = File("Deploy7", bytes);
    ZDocument document(m_doc);
    ZDeployForm form(document, m_prompter);
    form.OnInitialUpdate();
    form.show();
    int repaints = 0;
    CountDrawnChanges(document, repaints);
    const auto written = [this] {
        return WriteDeployFile(m_doc);
    };
    const std::string before = written() + DocSnapshot(m_doc);
    ASSERT_NE(written(), bytes);
    {
        const ReadFault::Scope fault(path, GetParam().After(bytes.size()));
        ASSERT_TRUE(fault.Armed());
        m_prompter.AnswerOpen(path);
        auto* load = form.findChild<QAbstractButton*>(QStringLiteral("loadButton"));
        ASSERT_NE(load, nullptr);
        ::Click(load);
        m_nFaults = ReadFault::Failures();
    }

    EXPECT_EQ(m_nFaults > 0, GetParam().fails) << "the file is read once";
    if (GetParam().fails) {
        ExpectCannotOpen();
        EXPECT_EQ(written() + DocSnapshot(m_doc), before);
        EXPECT_EQ(repaints, 0);
        return;
    }
    EXPECT_TRUE(m_prompter.m_messages.empty());
    EXPECT_EQ(written(), bytes);
    EXPECT_EQ(m_doc.m_unitMarkers[GridCellIndex(11, 5)].shown, 1);
    EXPECT_EQ(repaints, 1);
}

TEST_P(ReadFaultTest, LoadMapTellsAFaultAndLeavesTheMapBlank)
{
    const std::string path = File("Map202", kMap);
    m_prompter.AnswerOpen(kMapExample);
    Click("loadMapButton");
    const std::vector<int> previous = Tiles(m_doc);
    ASSERT_EQ(previous[0], 12);
    Edit("mapNameEdit")->setText("Before");
    m_nRepaints = 0;

    ASSERT_TRUE(ClickWithFault("loadMapButton", path, kMap.size()));

    EXPECT_EQ(m_nFaults > 0, GetParam().fails) << "a fault past the end of the file is never met";
    EXPECT_EQ(m_doc.m_strMapName, "Map202");
    EXPECT_EQ(m_doc.m_szMapLoaded, "Map202");
    std::vector<int> expected(kMapRows * kMapColumns, kEmptyTile);
    if (GetParam().fails) {
        // As a file that does not open: blanked before the message, no
        // repaint, the field as it was.
        ExpectCannotOpen();
        EXPECT_EQ(Tiles(m_doc), expected);
        EXPECT_EQ(Edit("mapNameEdit")->text(), "Before");
        EXPECT_EQ(m_nRepaints, 0);
    } else {
        EXPECT_TRUE(m_prompter.m_messages.empty());
        // Row 0 is 7 8 9, row 1 is 10 11.
        for (const auto& [index, tile] : {std::pair{0, 7}, {1, 8}, {2, 9}, {75, 10}, {76, 11}})
            expected[std::size_t(index)] = tile;
        EXPECT_EQ(Tiles(m_doc), expected);
        EXPECT_EQ(Edit("mapNameEdit")->text(), "Map202");
        EXPECT_EQ(m_nRepaints, 1);
    }
    for (int c = 0; c < kMapColumns; ++c)
        for (int r = 0; r < kMapRows; ++r)
            ASSERT_EQ(m_doc.m_mapCells[MapCellIndex(c, r)].tile, expected[std::size_t(r * kMapColumns + c)])
                << "column " << c << " row " << r;
}

TEST_P(ReadFaultTest, OpenTellsAFaultAndLeavesRecordAndFormAsTheyWere)
{
    const std::string path = File("Scenario7", kScenario);
    const std::string before = RecordAndForm();

    ASSERT_TRUE(ClickWithFault("openButton", path, kScenario.size()));

    EXPECT_EQ(m_nFaults > 0, GetParam().fails) << "the file is read once";
    if (GetParam().fails) {
        ExpectCannotOpen();
        EXPECT_EQ(RecordAndForm(), before);
        EXPECT_EQ(m_nRepaints, 0);
        return;
    }
    EXPECT_TRUE(m_prompter.m_messages.empty());
    EXPECT_EQ(Edit("nameEdit")->text(), "Bridge at Arnhem");
    EXPECT_EQ(Edit("numberEdit")->text(), "42");
    EXPECT_EQ(Edit("flagsPlacedEdit")->text(), "2");
    EXPECT_EQ(m_doc.m_flagCells[GridCellIndex(2, 3)].hasFlag, 1);
    EXPECT_TRUE(ZoneBox(5)->isChecked());
    EXPECT_EQ(m_doc.m_scenarioLines[25].View(), "None\t\t\t0\t0\t0\n");
    EXPECT_GE(m_nRepaints, 1);
}

// Five tests times seven rows give 35 runs: four rows have the fault inside the file and three
// beyond its end.
INSTANTIATE_TEST_SUITE_P(Faults, ReadFaultTest, ::testing::ValuesIn(kRows), RowName());
