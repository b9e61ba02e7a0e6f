// Bad scenario files and the document state a clean read of each leaves,
// read into a document whose loaded map is "Map???" (the form's start).
#include "BadInputSupport.h"
#include "FileText.h"
#include "ScenarioFileLines.h"

#include "doc/ZovraneDoc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ZGeometry;
using namespace std::string_literals;

namespace BadInput {
namespace {
// Rows pass the map name as the reader leaves it, after cutting: for LongMapName the expected
// message names LongMa.
std::string Mismatch(const std::string& scenarioMap)
{
    return "You have : Map??? loaded in the Map View.\nPlease load Map file : " + scenarioMap +
           " , to reflect the Senario information correctly.";
}

std::function<std::string(const std::string&)> FileOf(std::string bytes, std::string name = "Scenario01")
{
    return [bytes = std::move(bytes), name = std::move(name)](const std::string& dir) {
        const std::string path = dir + "/" + name;
        WriteWholeFile(path, bytes);
        return path;
    };
}

// No flag on the map, and placed victory locations up to the last one the
// file holds (0 when it holds none).
void ExpectNoFlags(const CZovraneDoc& doc, int placed = 0)
{
    EXPECT_EQ(doc.m_nFlagsLeft, 15 - placed);
    EXPECT_EQ(doc.m_nFlagsPlaced, placed);
    for (const FlagCell& flag : doc.m_flagCells)
        ASSERT_EQ(flag.hasFlag, 0);
}

void ExpectZoneTexts(const CZovraneDoc& doc, int z, const char* t0, const char* t1, const char* t2, const char* t3)
{
    EXPECT_EQ(doc.m_zoneText[z][0], t0) << "zone " << z;
    EXPECT_EQ(doc.m_zoneText[z][1], t1) << "zone " << z;
    EXPECT_EQ(doc.m_zoneText[z][2], t2) << "zone " << z;
    EXPECT_EQ(doc.m_zoneText[z][3], t3) << "zone " << z;
}

void ExpectDefaultRecord(const CZovraneDoc& doc)
{
    EXPECT_EQ(doc.m_strScenarioName, "Empty Name");
    EXPECT_EQ(doc.m_szScenarioNumber, "999");
    EXPECT_EQ(doc.m_szScenarioMap, "Map???");
    ExpectZoneTexts(doc, 0, "0", "8", "14", "12");
    ExpectZoneTexts(doc, 4, "0", "0", "14", "4");
    EXPECT_EQ(doc.m_victory[14].name, "None");
    EXPECT_EQ(doc.m_victory[14].pointsText, "0");
    ExpectNoFlags(doc);
}
} // namespace

std::vector<Row> ScenarioRows()
{
    std::vector<Row> rows = UnopenableRows("Scenario01");
    rows.push_back(ReadErrorRow());

    // Nothing to read: the reset record, every zone line "set" but empty.
    rows.push_back({"empty_file", FileOf(""), false, false, false,
                    [](const CZovraneDoc& doc) {
                        EXPECT_EQ(doc.m_strScenarioName, "");
                        EXPECT_EQ(doc.m_szScenarioNumber, "");
                        EXPECT_EQ(doc.m_szScenarioMap, "None");
                        for (int z = 0; z < kZoneCount; ++z)
                            ExpectZoneTexts(doc, z, "-1", "-1", "-1", "-1");
                        ExpectNoFlags(doc);
                    },
                    std::vector<std::string>{Mismatch("None")}});
    // No text at all, and a scenario holding NUL bytes: not files the game
    // writes, refused before anything changes.
    const std::string noise = NoiseBytes(64 * 1024, 11);
    rows.push_back(RefusedRow("binary_bytes", FileOf(noise), "binary",
                              "byte " + std::to_string(noise.find('\0') + 1) + " is a NUL"));
    rows.push_back(RefusedRow("nul_bytes", FileOf("29\tNa\0me\r\n1 2\r\nMap???\r\n"s), "binary", "byte 6 is a NUL"));
    // One line of ten million letters: 26 pieces of 59, each cut to its field.
    rows.push_back({"ten_megabyte_line", FileOf(std::string(std::size_t(kHugeFileBytes), 'A')), false, false, true,
                    [](const CZovraneDoc& doc) {
                        EXPECT_EQ(doc.m_strScenarioName, std::string(59, 'A'));
                        EXPECT_EQ(doc.m_szScenarioNumber, "AAA");
                        EXPECT_EQ(doc.m_szScenarioMap, "AAAAAA");
                        ExpectZoneTexts(doc, 7, "-1", "AA", "-1", "-1");
                        EXPECT_EQ(doc.m_victory[14].name, std::string(25, 'A'));
                        ExpectNoFlags(doc, 15);
                    },
                    std::vector<std::string>{Mismatch("AAAAAA")}});
    rows.push_back({"million_lines",
                    [](const std::string& dir) {
                        WriteRepeated(dir + "/Scenario01", "-1", 1'000'000);
                        return dir + "/Scenario01";
                    },
                    false, false, true,
                    [](const CZovraneDoc& doc) {
                        EXPECT_EQ(doc.m_strScenarioName, "-1");
                        EXPECT_EQ(doc.m_szScenarioNumber, "-1");
                        for (int z = 0; z < kZoneCount; ++z)
                            ExpectZoneTexts(doc, z, "-1", "-1", "-1", "-1");
                        EXPECT_EQ(doc.m_victory[3].name, "-1");
                        ExpectNoFlags(doc, 15);
                    },
                    std::vector<std::string>{Mismatch("-1")}});
    // A lone CR is an ordinary character: the whole file is one line.
    rows.push_back({"cr_only_line_ends", FileOf("29\tBridge\r123\rMap???\r"), false, false, false,
                    [](const CZovraneDoc& doc) {
                        EXPECT_EQ(doc.m_strScenarioName, "Bridge\r123\rMap???\r");
                        EXPECT_EQ(doc.m_szScenarioNumber, "");
                        EXPECT_EQ(doc.m_szScenarioMap, "None");
                    },
                    std::vector<std::string>{Mismatch("None")}});
    {
        // The 26 lines the reader takes, the last one without its line feed.
        std::vector<std::string> lines = DefaultLines();
        lines.resize(26);
        std::string text = CrLfFile(lines);
        text.resize(text.size() - 2);
        rows.push_back({"no_final_line_feed", FileOf(text), false, false, false, ExpectDefaultRecord});
    }
    rows.push_back({"whole_default_file", FileOf(CrLfFile(DefaultLines())), false, false, false,
                    ExpectDefaultRecord});
    // Out-of-range numbers as flag positions and points: only the cell
    // that lies on the grid gets a flag ("2147483647" is cut to "214").
    rows.push_back({"numbers_out_of_range",
                    FileOf(CrLfFile({"29\tRange", "0", "Map???", "99\t99\t-5\t-5\t1", "-1", "-1", "-1", "-1", "-1", "-1",
                                   "-1", "V\t\t\t-5\t2\t10", "W\t\t\t3\t46\t10", "X\t\t\t24\t14\t2147483647",
                                   "Y\t\t\t0\t0\t0", "Z\t\t\t1\t1\t-5", "U\t\t\t-2147483647\t0\t1"})),
                    false, false, false,
                    [](const CZovraneDoc& doc) {
                        ExpectZoneTexts(doc, 0, "99", "99", "-5", "-5");
                        EXPECT_EQ(doc.m_victory[2].pointsText, "214");
                        EXPECT_EQ(doc.m_victory[5].colText, "-2");
                        // The six locations the file holds are placed.
                        EXPECT_EQ(doc.m_nFlagsPlaced, 6);
                        EXPECT_EQ(doc.m_nFlagsLeft, 9);
                        for (int k = 0; k < kGridCellCount; ++k)
                            ASSERT_EQ(doc.m_flagCells[k].hasFlag, k == GridCellIndex(14, 24) ? 1 : 0) << k;
                    }});
    // Names with bytes above 127 are kept byte for byte, in a file whose
    // own name has such bytes.
    rows.push_back({"bytes_above_127",
                    FileOf(CrLfFile({"29\tSc\xe9nario \xff\x80", "9\xe9", "Map???", "-1", "-1", "-1", "-1", "-1", "-1",
                                   "-1", "-1", "Ch\xfcrch\t\t\t1\t2\t5"}),
                           "Sc\xe9nario\xff"),
                    false, false, false,
                    [](const CZovraneDoc& doc) {
                        EXPECT_EQ(doc.m_strScenarioName, "Sc\xe9nario \xff\x80");
                        EXPECT_EQ(doc.m_szScenarioNumber, "9\xe9");
                        EXPECT_EQ(doc.m_victory[0].name, "Ch\xfcrch");
                        EXPECT_EQ(doc.m_flagCells[GridCellIndex(2, 1)].hasFlag, 1);
                    }});
    // Every field longer than its width: cut, never run past its buffer.
    rows.push_back({"fields_longer_than_their_widths",
                    FileOf(CrLfFile({"29\t" + std::string(55, 'N'), "12345", "LongMapName", "123\t456\t789\t012\t1",
                                   "-1", "-1", "-1", "-1", "-1", "-1", "-1",
                                   std::string(40, 'V') + "\t\t\t123\t456\t12345"})),
                    false, false, false,
                    [](const CZovraneDoc& doc) {
                        EXPECT_EQ(doc.m_strScenarioName, std::string(55, 'N'));
                        EXPECT_EQ(doc.m_szScenarioNumber, "123");
                        EXPECT_EQ(doc.m_szScenarioMap, "LongMa");
                        ExpectZoneTexts(doc, 0, "45", "12", "01", "78");
                        EXPECT_EQ(doc.m_victory[0].name, std::string(25, 'V'));
                        EXPECT_EQ(doc.m_victory[0].colText, "12");
                        EXPECT_EQ(doc.m_victory[0].rowText, "45");
                        EXPECT_EQ(doc.m_victory[0].pointsText, "123");
                        ExpectNoFlags(doc, 1);
                    },
                    std::vector<std::string>{Mismatch("LongMa")}});
    return rows;
}

} // namespace BadInput
