/*
 * Checks the deploy file reader through the path a roster takes: bytes from a fixture, a built
 * list of lines or an endless source become a ZDeployReadResult, ApplyDeployFile puts that on a
 * document, and RosterDump or WriteRoster shows what arrived. Sections are indexed 0 to 5:
 * American and German side 0, American and German side 1, then the two hypothetical ones. The
 * cases cover sections the file leaves out, units without a header, hand-edited text, unknown unit
 * types, refused and unreadable files, and input that is too long. One case goes past the reader
 * to the map markers drawn from a roster.
 */
#include "DeployTestSupport.h"

#include "CoreTestSupport.h"
#include "doc/ZRosterTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <sys/stat.h>

namespace {
/// A roster with something in every part the reader replaces: units, a
/// free slot with positions, YES words where the file has none, values.
std::unique_ptr<CZovraneDoc> Cluttered()
{
    // Slot 3 holds a unit in every section, while slot 5 stays free but has a position on the last
    // cell, row 14 and column 24, or 14 * 25 + 24 = 374.
    auto doc = DefaultRoster();
    for (int s = 0; s < 6; ++s) {
        doc->m_deploySlots[s][3].unitType = ZRosterTexts::kUnitTypes[8];
        PlaceAt(*doc, s, 3, 0, 1, 1);
        PlaceAt(*doc, s, 5, 2, 14, 24); // free slot, positions kept by the form
    }
    doc->m_deploySections[0].value = "9";
    // Sections 2 and 5 are turned against the default roster, where 2 is NO and 5 is YES, so a
    // reader that left the words alone would be noticed.
    doc->m_deploySections[2].yesNo = kSectionYes;
    doc->m_deploySections[5].yesNo = kSectionNo;
    return doc;
}

} // namespace

TEST(DeployReader, WorkedExamplesRestoreTheRosterAndWriteTheSameBytes)
{
    struct Row {
        const char* fixture;
        std::unique_ptr<CZovraneDoc> expected;
        std::vector<int> headerLines; // sections 0..5
    };
    Row rows[] = {
        {"deploy_two_rifles.txt", TwoRifles(), {1, 5, 0, 0, 8, 12}},
        {"deploy_defaults.txt", DefaultRoster(), {1, 4, 0, 0, 7, 10}},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.fixture);
        const ZDeployReadResult result = LoadDeployFile(FixturePath(row.fixture));
        ASSERT_TRUE(result.Accepted()) << result.m_strMessage;
        EXPECT_TRUE(result.m_notes.empty());
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(result.m_sections[s].headerLine, row.headerLines[std::size_t(s)]) << s;

        // Starting from a cluttered roster shows that applying a file replaces what was there; a
        // default one would hide leftovers.
        auto doc = Cluttered();
        ASSERT_TRUE(ApplyDeployFile(*doc, result));
        EXPECT_EQ(RosterDump(*doc), RosterDump(*row.expected));
        EXPECT_EQ(WriteRoster(*doc), FixtureBytes(row.fixture));
    }
    const ZDeployReadResult result = ReadBytes(FixtureBytes("deploy_two_rifles.txt"));
    EXPECT_EQ(result.LineOf(0, 0), 2);
    EXPECT_EQ(result.LineOf(4, 0), 9);
    EXPECT_EQ(result.LineOf(0, 1), 0);
}

TEST(DeployReader, YesSectionsTakeTheHeadersValueNoSectionsKeepTheirs)
{
    // Four different values make it visible which section kept or lost its own. The file has
    // headers for sections 0 and 1 only, so 2 and 3 are NO and must still hold "56" and "78"
    // afterwards.
    auto doc = DefaultRoster();
    const char* values[] = {"12", "34", "56", "78"};
    for (int s = 0; s < 4; ++s)
        doc->m_deploySections[s].value = values[s];
    // "BEGIN-DEPLOY GERMAN" without its blank reads as the empty value too.
    for (const char* german : {"BEGIN-DEPLOY GERMAN ", "BEGIN-DEPLOY GERMAN"}) {
        SCOPED_TRACE(german);
        const ZDeployReadResult result = ReadBytes(CrLfFile(Join({Block("BEGIN-DEPLOY US 5", 0), Block(german, 0), kHypoTail})));
        ASSERT_TRUE(ApplyDeployFile(*doc, result)) << result.m_strMessage;
        EXPECT_EQ(doc->m_deploySections[0].value, "5");
        EXPECT_EQ(doc->m_deploySections[1].value, "");
        EXPECT_EQ(doc->m_deploySections[2].value, "56");
        EXPECT_EQ(doc->m_deploySections[3].value, "78");
    }
}

TEST(DeployReader, UnitLinesWithoutHeaderFollowOneRuleAndSaySo)
{
    struct Row {
        const char* name;
        std::vector<std::string> lines;
        // 0 stands for YES and 1 for NO. A NO section can still receive units, as units without a
        // header do not turn it to YES.
        std::vector<int> yesNo;  // sections 0..5
        std::vector<int> counts; // units per section
        const char* note;        // "" when there is no choice
    };
    const Row rows[] = {
        {"side 1 units after the editor's two headers", Join({Block("BEGIN-DEPLOY US 50", 1), Block("BEGIN-DEPLOY GERMAN 50", 1), Units(2, 5), kHypoTail}),
         {0, 0, 1, 1, 0, 0}, {1, 1, 2, 0, 0, 0},
         "Lines 9 and 10 have no section header and could belong to AMERICAN SIDE 1 or GERMAN SIDE 1; read into "
         "AMERICAN SIDE 1 (units without a header go to the first section they can belong to, 30 to a section)."},
        {"units before the first header push both headers to side 1", Join({Units(3), kUs, kGe, kHypoTail}),
         {1, 1, 0, 0, 0, 0}, {3, 0, 0, 0, 0, 0},
         "Lines 1 to 3 have no section header and could belong to AMERICAN SIDE 0 or GERMAN SIDE 0; read into AMERICAN SIDE 0"},
        {"units between US and GERMAN", Join({kUs, Units(1), kGe, kHypoTail}),
         {0, 1, 1, 0, 0, 0}, {0, 1, 0, 0, 0, 0},
         "Line 4 has no section header and could belong to GERMAN SIDE 0 or AMERICAN SIDE 1; read into GERMAN SIDE 0"},
        {"units after a lone US header", Join({kUs, Units(1), kHypoTail}),
         {0, 1, 1, 1, 0, 0}, {0, 1, 0, 0, 0, 0},
         "could belong to GERMAN SIDE 0, AMERICAN SIDE 1 or GERMAN SIDE 1; read into GERMAN SIDE 0"},
        {"40 units and no header fill 30 to a section", Join({Units(40), kHypoTail}),
         {1, 1, 1, 1, 0, 0}, {30, 10, 0, 0, 0, 0},
         "could belong to AMERICAN SIDE 0, GERMAN SIDE 0, AMERICAN SIDE 1 or GERMAN SIDE 1; read into AMERICAN "
         "SIDE 0 and GERMAN SIDE 0"},
        {"only one section left for them", Join({kUs, kGe, kUs, Units(2), kHypoTail}),
         {0, 0, 0, 1, 0, 0}, {0, 0, 0, 2, 0, 0}, ""},
        {"a lone GERMAN header is side 0", Join({kGe, kHypoTail}), {1, 0, 1, 1, 0, 0}, {0, 0, 0, 0, 0, 0}, ""},
        {"hypothetical units without headers", Join({kUs, kGe, {kRifle + "1 2", kRifle + "-2 -2", "", kRifle + "3 4"}}),
         {0, 0, 1, 1, 1, 1}, {0, 0, 0, 0, 2, 1}, ""},
        {"every section NO and free: one empty line", {""}, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 0}, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ZDeployReadResult result = ReadBytes(CrLfFile(row.lines));
        ASSERT_TRUE(result.Accepted()) << result.m_strMessage;
        for (int s = 0; s < 6; ++s) {
            EXPECT_EQ(result.m_sections[s].Yes() ? 0 : 1, row.yesNo[std::size_t(s)]) << "section " << s;
            EXPECT_EQ(int(result.m_sections[s].units.size()), row.counts[std::size_t(s)]) << "section " << s;
        }
        if (*row.note == '\0') {
            // The message is built only when the expectation fails, that is when there is a note,
            // so front() is not called on an empty list.
            EXPECT_TRUE(result.m_notes.empty()) << result.m_notes.front();
        } else {
            // The count must stop the test before element 0 is used. The note is searched for a
            // fragment, so a row can quote just the part that matters to it.
            ASSERT_EQ(result.m_notes.size(), 1u);
            EXPECT_NE(result.m_notes[0].find(row.note), std::string::npos) << result.m_notes[0];
        }
    }
}

TEST(DeployReader, ToleratesWhatHandEditingLeaves)
{
    const std::string fixture = FixtureBytes("deploy_two_rifles.txt");
    std::string lfOnly;
    for (const char c : fixture)
        if (c != '\r')
            lfOnly += c;
    std::string blanks = fixture;
    // The six characters replaced are "5 11" with its line end; the new text puts a blank, a tab
    // and another blank before that line end.
    blanks.replace(blanks.find("5 11\r\n"), 6, "5 11 \t \r\n");
    const struct {
        const char* name;
        std::string bytes;
    } rows[] = {
        {"empty lines at the end", fixture + "\r\n\r\n"},
        {"no line feed after the last line", fixture.substr(0, fixture.size() - 2)},
        {"LF line ends", lfOnly},
        {"blanks after a unit line", blanks},
    };
    const std::string expected = RosterDump(*TwoRifles());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ZDeployReadResult result = ReadBytes(row.bytes);
        // Each variant gets a fresh roster, so nothing an earlier one restored can make a later
        // one pass.
        auto doc = DefaultRoster();
        ASSERT_TRUE(ApplyDeployFile(*doc, result)) << result.m_strMessage;
        EXPECT_EQ(RosterDump(*doc), expected);
    }
}

TEST(DeployReader, UnknownUnitTypesAreKeptAndNamed)
{
    // Both names fill the 16 characters of the type column, so the positions start right behind
    // them; the blanks that pad the second are part of the name.
    const std::string flame = "FLAMETHROWER_XYZ";
    const std::string wide = "MG 42           ";
    const std::vector<std::string> lines = {
        "BEGIN-DEPLOY US 50", flame + "3 10   4 10   5 11", kRifle + "1 1   1 1   1 1", wide + "-2 -2   -2 -2   -2 -2",
        "END-DEPLOY", "", "BEGIN-DEPLOY GERMAN 50", "END-DEPLOY", "",
        "BEGIN-DEPLOY US-HYPOTHETICAL", flame + "7 7", "END-DEPLOY", "", "BEGIN-DEPLOY GERMAN-HYPOTHETICAL", "END-DEPLOY"};
    const std::string bytes = CrLfFile(lines);
    const ZDeployReadResult result = ReadBytes(bytes);
    ASSERT_TRUE(result.Accepted()) << result.m_strMessage;
    EXPECT_EQ(result.m_notes, (std::vector<std::string>{
                                  "Lines 2 and 11: unknown unit type \"FLAMETHROWER_XYZ\", kept as read.",
                                  "Line 4: unknown unit type \"MG 42           \", kept as read.",
                              }));
    auto doc = DefaultRoster();
    ASSERT_TRUE(ApplyDeployFile(*doc, result));
    EXPECT_EQ(doc->m_deploySlots[0][0].unitType, flame);
    // A position is written column first: "5 11" is column 5, row 11, and so cell 11 * 25 + 5 =
    // 280.
    EXPECT_EQ(doc->m_slotPositions[0][0][2].cell, 11 * 25 + 5);
    EXPECT_EQ(doc->m_deploySlots[4][0].unitType, flame);
    EXPECT_EQ(WriteRoster(*doc), bytes);
}

TEST(DeployReader, ARefusedFileChangesNothing)
{
    auto doc = Cluttered();
    const std::string before = RosterDump(*doc);
    const ZDeployReadResult result =
        ReadBytes(CrLfFile({"BEGIN-DEPLOY US 50", UnitLine(1), "RIFLE           3 10   4 10   25 11", "END-DEPLOY"}));
    EXPECT_EQ(result.m_status, ZDeployReadResult::Status::kRefused);
    EXPECT_EQ(result.LineOf(0, 0), 0); // nothing half-read is offered
    EXPECT_FALSE(ApplyDeployFile(*doc, result));
    EXPECT_EQ(RosterDump(*doc), before);
}

TEST(DeployReader, MarkersShowExactlyThePlacedPositionsOfUnits)
{
    auto doc = DefaultRoster();
    // Every seventh of the 15 * 25 cells starts lit, cell 0 among them, so the markers must be
    // cleared before the new ones are set.
    for (int k = 0; k < 375; k += 7) { // an earlier roster's dots and highlights
        doc->m_unitMarkers[k].shown = 1;
        doc->m_unitMarkers[k].highlighted = 1;
        doc->m_hypoMarkers[k].shown = 1;
    }
    doc->m_deploySlots[0][0].unitType = ZRosterTexts::kRifle;
    PlaceAt(*doc, 0, 0, 0, 0, 1);
    PlaceAt(*doc, 0, 0, 2, 14, 24); // position 1 not placed: cell 0 stays dark
    doc->m_deploySlots[3][29].unitType = ZRosterTexts::kUnitTypes[8]; // a NO section's unit shows too
    PlaceAt(*doc, 3, 29, 1, 5, 5);
    PlaceAt(*doc, 1, 4, 0, 6, 6); // a free slot's positions do not show
    doc->m_deploySlots[5][2].unitType = ZRosterTexts::kRifle;
    PlaceAt(*doc, 5, 2, 0, 7, 7);
    PlaceAt(*doc, 5, 2, 1, 8, 8); // hypothetical slots use position 0 only

    ShowDeployMarkers(*doc);
    std::vector<int> units;
    std::vector<int> hypos;
    // Cells are collected in rising order, which is the order the expected lists need: 1, 130 and
    // 374 for units, 182 for hypothetical ones.
    for (int k = 0; k < 375; ++k) {
        if (doc->m_unitMarkers[k].shown)
            units.push_back(k);
        if (doc->m_hypoMarkers[k].shown)
            hypos.push_back(k);
        EXPECT_EQ(doc->m_unitMarkers[k].highlighted, 0) << k;
    }
    EXPECT_EQ(units, (std::vector<int>{1, 5 * 25 + 5, 14 * 25 + 24}));
    EXPECT_EQ(hypos, (std::vector<int>{7 * 25 + 7}));
}

namespace {
/// A source that hands out the same chunk for ever and counts the bytes.
class CountingSource : public ZLineSource {
public:
    explicit CountingSource(std::string chunk) : m_chunk(std::move(chunk)) {}
    // Bytes handed out by Refill, whether or not the reader went on to parse them.
    long long m_nBytes = 0;

protected:
    // Each call starts again at the front of the chunk and gives at most the capacity asked for.
    // With a chunk that is not empty it never returns 0, so the input has no end.
    std::size_t Refill(char* data, std::size_t capacity) override
    {
        const std::size_t n = std::min(capacity, m_chunk.size());
        std::copy_n(m_chunk.data(), n, data);
        m_nBytes += static_cast<long long>(n);
        return n;
    }

private:
    std::string m_chunk;
};
} // namespace

TEST(DeployReader, EndlessInputIsNotReadToTheEnd)
{
    // A valid file followed by empty lines for ever: refused once no deploy
    // file could be that long, after one chunk.
    std::string endless = FixtureBytes("deploy_defaults.txt");
    while (endless.size() < 64 * 1024)
        endless += "\r\n";
    CountingSource blank(endless);
    const ZDeployReadResult result = ReadDeployFile(blank);
    // The longest file has six full sections: 6 * 30 units, 6 headers, 6 END-DEPLOY lines and 5
    // empty lines between the blocks, 197 in all.
    EXPECT_EQ(result.m_strMessage, "Line 257: the file goes on past the length of any deploy file (the longest holds 197 lines).");
    EXPECT_LE(blank.m_nBytes, 64 * 1024);
}

// A file is read whole before it is parsed: what cannot be opened is told as
// the other readers tell it, and a file longer than any deploy file is
// refused even when its first part would be one.
TEST(DeployReader, LoadTellsWhatCannotBeReadAsTheOtherReadersDo)
{
    const TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    const std::string fifo = dir.Path() + "/pipe";
    // Nothing ever opens the pipe for writing. An ordinary blocking open for reading would wait
    // for a writer, so the load has to turn the pipe down without waiting.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {dir.Path() + "/missing", dir.Path(), fifo}) {
        SCOPED_TRACE(path);
        const ZDeployReadResult result = LoadDeployFile(path);
        EXPECT_EQ(result.m_status, ZDeployReadResult::Status::kUnreadable);
        EXPECT_EQ(result.m_strMessage, "File can not be opened.");
    }

    const std::string defaults = FixtureBytes("deploy_defaults.txt");
    // The unpadded bytes are accepted first, which leaves the added length as the reason for the
    // refusal below.
    EXPECT_TRUE(LoadDeployFile(dir.File("Deploy1", defaults)).Accepted());
    // A sound file padded with empty lines past what the reader reads whole.
    std::string padded = defaults;
    // Padding goes on until the size is above 256 * 202 = 51712 bytes.
    while (padded.size() <= 256 * 202)
        padded += "\r\n";
    const ZDeployReadResult tooLong = LoadDeployFile(dir.File("Deploy2", padded));
    // The status is kRefused and not kUnreadable, since this file can be opened and only its
    // content is turned down.
    EXPECT_EQ(tooLong.m_status, ZDeployReadResult::Status::kRefused);
    EXPECT_FALSE(tooLong.m_strMessage.empty());
}
