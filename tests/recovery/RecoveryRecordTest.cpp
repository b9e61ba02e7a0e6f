// The recovery record: every document comes back as it was, and a record
// that is off in any way is refused whole.
#include "BenchDocument.h"

#include "doc/ZEditMode.h"
#include "doc/ZGeometry.h"
#include "doc/ZovraneDoc.h"
#include "recovery/core/ZRecoveryRecord.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
using namespace ZGeometry;

// Carries documents through ZRecoveryFormat::Write and Read and compares them, then breaks a good
// record in many ways and expects nothing back. The builders give documents from bare to armed;
// Idle turns one into what a read must return, because armed edits do not survive a record.
// WithLine and WithNumber splice changes into a record's text. This first builder runs the
// new-document step, then the two sets of defaults, and last picks the shown section, the YES/NO
// value and the deploy option.
std::unique_ptr<CZovraneDoc> StartedDocument()
{
    auto doc = std::make_unique<CZovraneDoc>();
    doc->OnNewDocument();
    doc->ApplyDeployDefaults();
    doc->ApplyScenarioDefaults();
    doc->m_nShownSection = 0;
    doc->m_nShownYesNo = 0;
    doc->m_nDeployOption = ZEditMode::kDoNothingOption;
    return doc;
}

// Texts with every kind of byte the escapes must carry, each as long as
// its field holds.
std::unique_ptr<CZovraneDoc> OddTextsDocument()
{
    auto doc = LoadedBusyDocument(1);
    doc->m_strMapName = "Map \"quoted\" \\ back\xe9";
    doc->m_strNameText = std::string("line\nbreak\ttab\x7f\xff");
    // A byte above ASCII is written as an escape of four characters, so this text takes four times
    // its length and weighs on the record's size bound.
    doc->m_strScenarioName.assign(ZRecoveryFormat::kMaxStringBytes, '\x80');
    doc->m_victory[3].name = std::string(25, '"');
    doc->m_victory[4].pointsText = "999";
    doc->m_deploySections[5].title = std::string(39, '\\');
    doc->m_deploySlots[2][29].unitType = "\x01\x02\x1f unit";
    // Both ends of int must survive; one step further, -2147483649 or 2147483648, is refused in
    // the table of broken records.
    doc->m_mapCells[0].tile = INT_MIN;
    doc->m_mapCells[kMapCellCount - 1].tile = INT_MAX;
    doc->m_mapCells[7].tile = -1;
    return doc;
}

// Edits armed when the record was made: the restored document has every
// mode idle, and keeps what the armed edits had done so far.
std::unique_ptr<CZovraneDoc> ArmedDocument()
{
    auto doc = LoadedBusyDocument(2);
    doc->m_zoneMode[2] = ZEditMode::kZoneSecondArmed;
    doc->m_nFlagMode = ZEditMode::kFlagPlace;
    doc->m_nUnitPlaceMode = ZEditMode::kPlaceArmed;
    doc->m_nPlaceCount = 2;
    // The highest slot, and below it the highest section. Idle leaves both alone, so they must
    // come back although the count and the modes do not.
    doc->m_nPlaceSlot = 29;
    doc->m_nPlaceSection = 5;
    return doc;
}

// Takes the document over, changes it in place and hands it back. The fields set here are the ones
// Read must return at rest whatever was written.
std::unique_ptr<CZovraneDoc> Idle(std::unique_ptr<CZovraneDoc> doc)
{
    for (auto& mode : doc->m_zoneMode)
        mode = ZEditMode::kZoneIdle;
    doc->m_nFlagMode = ZEditMode::kFlagIdle;
    doc->m_nUnitPlaceMode = ZEditMode::kPlaceIdle;
    doc->m_nHypoPlaceMode = ZEditMode::kPlaceIdle;
    doc->m_nPlaceCount = 0;
    return doc;
}

struct RoundTrip {
    const char* name;
    // Called twice for each case, once for the document written and once for the expected one, so
    // it must give equal documents each time.
    std::function<std::unique_ptr<CZovraneDoc>()> make;
    ZRecoveryPaths paths;
};

TEST(RecoveryRecordTest, EveryDocumentComesBackAsItWas)
{
    const std::vector<RoundTrip> cases = {
        {"constructed", [] { return std::make_unique<CZovraneDoc>(); }, {}},
        {"started", StartedDocument, {"/maps/Map01", "", ""}},
        {"busy", [] { return LoadedBusyDocument(0); },
         {"/work/Map01", "/work/Scenario01", "/work/Deploy01"}},
        {"odd texts", OddTextsDocument, {"/m\xc3\xa4p \"x\"", "/s\\c", std::string(ZRecoveryFormat::kMaxStringBytes, 'd')}},
        {"armed", ArmedDocument, {}},
    };
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        const auto doc = c.make();
        // The time is passed in rather than read from a clock, so the writes compared below can
        // match byte for byte.
        const std::string bytes = ZRecoveryFormat::Write(*doc, c.paths, 1767225600);
        // Read refuses a record over this bound, so a document that outgrew it could not be
        // restored.
        ASSERT_LE(bytes.size(), ZRecoveryFormat::kMaxRecordBytes);
        const auto record = ZRecoveryFormat::Read(bytes);
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->writtenAt, 1767225600);
        EXPECT_EQ(record->paths, c.paths);
        const auto expected = Idle(c.make());
        EXPECT_TRUE(*record->doc == *expected);
        // The same state gives the same bytes.
        EXPECT_EQ(ZRecoveryFormat::Write(*record->doc, record->paths, record->writtenAt),
                  ZRecoveryFormat::Write(*expected, c.paths, 1767225600));
    }
}

// The line of a record that starts with name, replaced by line.
std::string WithLine(const std::string& record, const std::string& name, const std::string& line)
{
    // The newline ties the match to the start of a line, and the space keeps a longer name out.
    // The record's first line has no newline before it and cannot be found this way.
    const std::size_t at = record.find("\n" + name + " ");
    EXPECT_NE(at, std::string::npos) << name;
    // The newline at end stays, so line is given without one; an empty line leaves a blank line in
    // place.
    const std::size_t end = record.find('\n', at + 1);
    return record.substr(0, at + 1) + line + record.substr(end);
}

// The record with the value-th number of the line name replaced by text.
std::string WithNumber(const std::string& record, const std::string& name, int value, const std::string& text)
{
    const std::size_t at = record.find("\n" + name + " ") + 1;
    // Start of the first number, counted as value 0. In "zoneOn 1 0 0 0 1 0 0 0" that is offset 7;
    // for value 3, three hops past a space give 9, 11 and 13, the fourth number.
    std::size_t start = at + name.size() + 1;
    for (int i = 0; i < value; ++i)
        start = record.find(' ', start) + 1;
    std::size_t end = start;
    // A newline also ends a number, so the last one on a line, such as number 374 of flags, can be
    // replaced.
    while (record[end] != ' ' && record[end] != '\n')
        ++end;
    return record.substr(0, start) + text + record.substr(end);
}

TEST(RecoveryRecordTest, ARecordOffInAnyWayIsRefusedWhole)
{
    const auto doc = LoadedBusyDocument();
    const std::string good = ZRecoveryFormat::Write(*doc, {"/a", "/b", "/c"}, 1767225600);
    ASSERT_TRUE(ZRecoveryFormat::Read(good).has_value());

    std::string pointsTooLong = "victoryPoints \"1000\"";
    // Only the first text is too long, 1000 where 999 still fits. The loop adds the other values
    // so that their count is right and the length alone is wrong.
    for (int v = 1; v < kVictoryCount; ++v)
        pointsTooLong += " \"0\"";

    // The last line takes four characters with its newline: cutting 4 removes it, cutting 1 takes
    // only the newline. Limits are tried just outside, such as cell 375 when the last is 374, or
    // slot 30 when the last is 29. A doubled backslash in these strings puts a written escape into
    // the record, while a single one, as in "\xe9", puts in the raw byte.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"no end line", good.substr(0, good.size() - 4)},
        {"end line cut", good.substr(0, good.size() - 1)},
        {"bytes after the end", good + "x"},
        {"a second record after the end", good + good},
        {"another version", "zovrane-recovery 2" + good.substr(good.find('\n'))},
        {"a line missing", WithLine(good, "hypoDots", "")},
        {"a line twice", WithLine(good, "zoneOn", "zoneOn 1 0 0 0 1 0 0 0\nzoneOn 1 0 0 0 1 0 0 0")},
        {"a value missing", WithLine(good, "zoneOn", "zoneOn 1 0 0 0 1 0 0")},
        {"a value too many", WithLine(good, "zoneOn", "zoneOn 1 0 0 0 1 0 0 0 0")},
        {"two spaces", WithLine(good, "zoneOn", "zoneOn 1  0 0 0 1 0 0 0")},
        {"a space at the end", WithLine(good, "zoneOn", "zoneOn 1 0 0 0 1 0 0 0 ")},
        {"a carriage return", WithLine(good, "zoneOn", "zoneOn 1 0 0 0 1 0 0 0\r")},
        {"a switch of 2", WithNumber(good, "zoneOn", 3, "2")},
        {"a plus sign", WithNumber(good, "zoneOn", 3, "+1")},
        {"a number with a letter", WithNumber(good, "flags", 10, "1x")},
        {"no digits", WithNumber(good, "flags", 10, "-")},
        {"a flag of -1", WithNumber(good, "flags", 374, "-1")},
        {"a tile past int", WithNumber(good, "tiles", 0, "2147483648")},
        {"a tile before int", WithNumber(good, "tiles", 0, "-2147483649")},
        {"a zone past the map", WithNumber(good, "zoneRight", 0, "1501")},
        {"a zone below the map", WithNumber(good, "zoneBottom", 7, "901")},
        {"16 flags left", WithNumber(good, "flagCounts", 0, "16")},
        {"a position off the grid", WithNumber(good, "positionCells", 539, "375")},
        {"section 6 shown", WithNumber(good, "shownSection", 0, "6")},
        {"YES/NO 2", WithNumber(good, "sectionYesNo", 1, "2")},
        {"an unknown option", WithNumber(good, "deployOption", 0, "5")},
        {"31 slots shown", WithNumber(good, "shownSlotCount", 0, "31")},
        {"slot 30 placed", WithNumber(good, "placeSlot", 0, "30")},
        {"a date before 1970", WithNumber(good, "written", 0, "-1")},
        {"a date past 64 bits", WithNumber(good, "written", 0, "9223372036854775808")},
        {"points too long", WithLine(good, "victoryPoints", pointsTooLong)},
        {"a NUL", WithLine(good, "mapName", "mapName \"Map\\x00\"")},
        {"an unknown escape", WithLine(good, "mapName", "mapName \"Map\\n\"")},
        {"a capital hex digit", WithLine(good, "mapName", "mapName \"Map\\xE9\"")},
        {"an escape cut short", WithLine(good, "mapName", "mapName \"Map\\x4\"")},
        {"a raw byte above ASCII", WithLine(good, "mapName", "mapName \"Map\xe9\"")},
        {"a raw tab", WithLine(good, "mapName", "mapName \"Map\t\"")},
        {"no closing quote", WithLine(good, "mapName", "mapName \"Map")},
        {"no opening quote", WithLine(good, "mapName", "mapName Map\"")},
        {"a path over the bound",
         WithLine(good, "paths", "paths \"" + std::string(ZRecoveryFormat::kMaxStringBytes + 1, 'p') + "\" \"\" \"\"")},
        {"over the size bound", good + std::string(ZRecoveryFormat::kMaxRecordBytes, '\n')},
    };
    for (const auto& [name, bytes] : cases) {
        SCOPED_TRACE(name);
        // Catches an edit that changed nothing, such as a replacement equal to the text already
        // there.
        EXPECT_NE(bytes, good);
        EXPECT_FALSE(ZRecoveryFormat::Read(bytes).has_value());
    }
}

TEST(RecoveryRecordTest, EveryCutOfARecordIsRefused)
{
    const std::string good = ZRecoveryFormat::Write(*LoadedBusyDocument(), {}, 1);
    // Starts from the empty text and goes on in steps of 37, so cuts fall at varied places within
    // lines without a read for every byte. The whole record is left out, as it would be accepted.
    for (std::size_t size = 0; size < good.size(); size += 37) {
        SCOPED_TRACE(size);
        ASSERT_FALSE(ZRecoveryFormat::Read(good.substr(0, size)).has_value());
    }
}
} // namespace
