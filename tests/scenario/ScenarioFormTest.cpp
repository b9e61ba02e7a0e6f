// The scenario form driven through its widgets: start-up state, layout,
// the zone switch chain, arming zones and flags, re-initialisation and the
// rule that the program's own control changes run no handler.
#include "ScenarioFormFixture.h"

#include "doc/ZEditMode.h"
#include "scenario/qt/ZPointsDlg.h"
#include "form/qt/ZBackgroundPicture.h"

#include <QLabel>

#include <vector>

namespace {
// Differs from an empty ZRect{}, so a test can tell a rectangle that was emptied from one that was
// left alone.
const ZRect kSomeRect{60, 120, 240, 300};

// Collects the names of the next count widgets that accept Tab, starting with first itself. Qt's
// focus chain is a ring, so the walk ends only if some widget in it takes Tab focus, and a count
// above their number would repeat names.
std::vector<std::string> FocusChain(QWidget* first, int count)
{
    std::vector<std::string> names;
    QWidget* w = first;
    while (static_cast<int>(names.size()) < count) {
        // Tests the policy and not whether the widget is enabled, so the disabled US 1 and GE 1
        // boxes are listed too.
        if (w->focusPolicy() & Qt::TabFocus)
            names.push_back(w->objectName().toStdString());
        w = w->nextInFocusChain();
    }
    return names;
}
} // namespace

TEST_F(ScenarioFormFixture, StartUpShowsTheDefaults)
{
    EXPECT_EQ(Edit("nameEdit")->text(), "Empty Name");
    EXPECT_EQ(Edit("numberEdit")->text(), "999");
    EXPECT_EQ(Edit("mapNameEdit")->text(), "Map???");
    EXPECT_EQ(Edit("flagsLeftEdit")->text(), "15");
    EXPECT_EQ(Edit("flagsPlacedEdit")->text(), "0");
    // Zones 0 to 3 are US 1 to 4 and zones 4 to 7 are GE 1 to 4. The first of each side starts on,
    // and its box is disabled so that a click cannot switch it off.
    for (int z = 0; z < 8; ++z)
        EXPECT_EQ(ZoneBox(z)->isChecked(), z == 0 || z == 4) << z;
    EXPECT_FALSE(ZoneBox(0)->isEnabled());
    EXPECT_FALSE(ZoneBox(4)->isEnabled());
    EXPECT_EQ(Entries(ZoneList()), kStartZoneEntries);
    EXPECT_EQ(Entries(FlagList()), QStringList({"PLACE FLAG", "CLEAR FLAG"}));
    EXPECT_EQ(m_doc.m_nFlagMode, ZEditMode::kFlagIdle);
    EXPECT_EQ(m_doc.m_szMapLoaded.View(), "Map???");
    EXPECT_TRUE(Edit("mapNameEdit")->isReadOnly());
    EXPECT_TRUE(Edit("flagsLeftEdit")->isReadOnly());
    EXPECT_TRUE(Edit("flagsPlacedEdit")->isReadOnly());
    EXPECT_FALSE(Edit("nameEdit")->isReadOnly());
}

// The flag counts only show the document: they follow its announced
// changes of the flags, whoever made them (a file, Undo), and no others.
TEST_F(ScenarioFormFixture, FlagCountsFollowTheDocument)
{
    // Writes the counts without announcing them, so the fields go on showing 15 until a change
    // that includes kFlags is announced.
    m_doc.SetFlagCounts(3, 12);
    // Announces two other kinds of change first: a form that refreshed the counts on any change
    // would already show 3 here.
    m_document.Changed(ZDocument::kZones | ZDocument::kDots);
    EXPECT_EQ(Edit("flagsLeftEdit")->text(), "15");
    m_document.Changed(ZDocument::kFlags);
    EXPECT_EQ(Edit("flagsLeftEdit")->text(), "3");
    EXPECT_EQ(Edit("flagsPlacedEdit")->text(), "12");
}

TEST_F(ScenarioFormFixture, ControlsSitAtTheirTemplatePlacesInTabOrder)
{
    struct Place {
        const char* name;
        QRect rect; // dialog units x 1.5, y 1.625, rounded
    };
    const Place places[] = {
        {"openButton", {8, 5, 60, 21}},        {"saveButton", {77, 5, 68, 21}},
        {"nameEdit", {8, 57, 137, 20}},        {"numberEdit", {8, 80, 27, 20}},
        {"mapNameEdit", {8, 104, 51, 21}},     {"loadMapButton", {68, 104, 77, 21}},
        {"us1Box", {8, 184, 14, 13}},          {"us4Box", {8, 223, 14, 13}},
        {"ge1Box", {8, 241, 14, 13}},          {"ge4Box", {8, 280, 14, 13}},
        {"zoneList", {69, 184, 77, 109}},      {"flagList", {69, 390, 77, 36}},
        {"flagsLeftEdit", {8, 390, 21, 20}},   {"flagsPlacedEdit", {8, 414, 21, 20}},
        {"namePointsButton", {8, 445, 137, 20}},
    };
    for (const Place& p : places) {
        // Looked up as a plain QWidget, since the table mixes buttons, edits, boxes and lists.
        QWidget* w = Child<QWidget>(p.name);
        EXPECT_EQ(w->geometry(), p.rect) << p.name;
        EXPECT_FALSE(w->accessibleName().isEmpty()) << p.name;
    }
    EXPECT_EQ(m_form.sizeHint(), QSize(153, 476));
    // In a Qt button text a doubled ampersand shows as one; a single one would mark a shortcut
    // letter instead.
    EXPECT_EQ(Child<QPushButton>("namePointsButton")->text(), "Name && Points");
    // Index 6 is the third GE zone: 6 % 4 + 1 = 3.
    EXPECT_EQ(ZoneBox(6)->accessibleName(), "GE Area 3");

    // Tab order is the template's order; the disabled boxes take no focus
    // while disabled but keep their place in the chain.
    const std::vector<std::string> expected = {"openButton", "saveButton", "nameEdit", "numberEdit",
                                               "mapNameEdit", "loadMapButton", "us1Box", "us2Box", "us3Box",
                                               "us4Box", "ge1Box", "ge2Box", "ge3Box", "ge4Box", "zoneList",
                                               "flagList", "flagsLeftEdit", "flagsPlacedEdit",
                                               "namePointsButton"};
    EXPECT_EQ(FocusChain(Child<QWidget>("openButton"), static_cast<int>(expected.size())), expected);

    // The picture's labels are label widgets, over the background picture.
    QStringList labels;
    // The search covers nested children in no order that matters here, so the texts are only
    // checked for presence.
    for (QLabel* label : m_form.findChildren<QLabel*>())
        labels << label->text();
    for (const char* text : {"Battle Name", "Folder Number", "Map File", "Units setup Area", "US", "GE",
                             "Area 1", "Area 4", "Victory Points", "Free", "Used"})
        EXPECT_TRUE(labels.contains(QString::fromLatin1(text))) << text;
    EXPECT_EQ(Child<ZBackgroundPicture>("backgroundPicture")->geometry(), QRect(0, 0, 153, 476));
}

TEST_F(ScenarioFormFixture, NumberEditTakesDigitsOnly)
{
    QLineEdit* number = Edit("numberEdit");
    number->clear();
    // The keys arrive one by one, so "a" and "-" are refused singly and the digits around them
    // still get in: 4, 2, 7.
    QTest::keyClicks(number, "4a2-7");
    EXPECT_EQ(number->text(), "427");
}

// One click on a zone box after earlier clicks; the states and entries
// after it, which zones lost their rectangle, and whether a repaint came.
struct ZoneClickCase {
    const char* label;
    std::vector<int> before; // zone indices clicked first, in order
    int clicked;             // zone index of the box clicked
    // Zones 0 and 4 are left out, because the test counts them as on in every case.
    std::vector<int> checkedAfter;
    std::vector<int> emptiedRects;
    // Expected when a zone is switched off, and not when one is switched on or a click is refused.
    bool repaint;
};

// Each case runs on a new fixture, so clicks from one case never carry over to the next.
class ZoneChain : public ScenarioFormFixture, public ::testing::WithParamInterface<ZoneClickCase> {};

// Brings the zones to a starting state by clicks, marks every zone, then makes the one click under
// test and compares all eight zones, so that a side effect on an unrelated zone shows up as well.
TEST_P(ZoneChain, FollowsTheChainRule)
{
    const ZoneClickCase& c = GetParam();
    for (int z : c.before)
        ::Click(ZoneBox(z));
    // Filled in after the preparing clicks and right before the counter is reset, so an emptied
    // rectangle or a repaint can come only from the click under test. Rectangles are set for
    // switched-off zones too, to show that a refused click leaves them alone.
    for (int z = 0; z < 8; ++z) {
        m_doc.m_zoneRect[z] = kSomeRect;
        m_doc.m_zoneText[z][0] = "3";
    }
    QStringList entriesBefore = Entries(ZoneList());
    m_nRepaints = 0;

    ::Click(ZoneBox(c.clicked));

    for (int z = 0; z < 8; ++z) {
        // Adds the two fixed zones to the case's list. For Us3OffKeepsUs2, with checkedAfter {1},
        // the zones expected on are 0, 1 and 4.
        const bool on = z == 0 || z == 4 ||
                        std::find(c.checkedAfter.begin(), c.checkedAfter.end(), z) != c.checkedAfter.end();
        EXPECT_EQ(ZoneBox(z)->isChecked(), on) << "box of zone " << z;
        const bool emptied = std::find(c.emptiedRects.begin(), c.emptiedRects.end(), z) != c.emptiedRects.end();
        EXPECT_EQ(m_doc.m_zoneRect[z], emptied ? ZRect{} : kSomeRect) << "rect of zone " << z;
        EXPECT_EQ(m_doc.m_zoneText[z][0].View(), "3") << "corner texts stay, zone " << z;
        EXPECT_EQ(m_doc.m_zoneMode[z], ZEditMode::kZoneIdle);
        // The side comes from z < 4 and the number from z % 4 + 1, so zone 5 reads "DEPLOY GE 2".
        // A switched-off zone keeps its row as dots, which keeps row and zone index equal.
        const QString expected = on ? QStringLiteral("DEPLOY %1 %2").arg(z < 4 ? "US" : "GE").arg(z % 4 + 1)
                                    : QStringLiteral("............");
        EXPECT_EQ(ZoneList()->item(z)->text(), expected) << "entry " << z;
    }
    // A cascade asks for one repaint in all, not one for each rectangle it empties.
    EXPECT_EQ(m_nRepaints, c.repaint ? 1 : 0);
    EXPECT_EQ(ZoneList()->count(), 8);
}

// A zone can be switched on only while the one before it on its side is on, and switching it off
// takes the later ones of that side with it. Ge2OffCascadesNotUs shows the limit: with 1, 5, 6 and
// 7 on, a click on 5 empties 5, 6 and 7 and leaves US 2 on.
INSTANTIATE_TEST_SUITE_P(
    Clicks, ZoneChain,
    ::testing::Values(
        ZoneClickCase{"Us3WithoutUs2StaysOff", {}, 2, {}, {}, false},
        ZoneClickCase{"Us4WithoutUs3StaysOff", {1}, 3, {1}, {}, false},
        ZoneClickCase{"Ge3WithoutGe2StaysOff", {}, 6, {}, {}, false},
        ZoneClickCase{"Ge4WithoutGe3StaysOff", {5}, 7, {5}, {}, false},
        ZoneClickCase{"Us2On", {}, 1, {1}, {}, false},
        ZoneClickCase{"Us3OnAfterUs2", {1}, 2, {1, 2}, {}, false},
        ZoneClickCase{"Ge4OnAfterGe3", {5, 6}, 7, {5, 6, 7}, {}, false},
        ZoneClickCase{"Us2OffCascades", {1, 2, 3}, 1, {}, {1, 2, 3}, true},
        ZoneClickCase{"Us3OffKeepsUs2", {1, 2, 3}, 2, {1}, {2, 3}, true},
        ZoneClickCase{"Us4OffAlone", {1, 2, 3}, 3, {1, 2}, {3}, true},
        ZoneClickCase{"Ge2OffCascadesNotUs", {1, 5, 6, 7}, 5, {1}, {5, 6, 7}, true},
        ZoneClickCase{"DisabledUs1IgnoresClicks", {}, 0, {}, {}, false}),
    [](const ::testing::TestParamInfo<ZoneClickCase>& info) { return std::string(info.param.label); });

TEST_F(ScenarioFormFixture, ChoosingAZoneArmsItAndEmptiesItsRectangle)
{
    m_doc.m_zoneRect[4] = kSomeRect;
    // Zone 0 is on as well but is not chosen; it shows that arming one zone leaves the others'
    // mode and rectangle alone.
    m_doc.m_zoneRect[0] = kSomeRect;
    ChooseEntry(ZoneList(), 4);
    EXPECT_EQ(m_doc.m_zoneMode[4], ZEditMode::kZoneFirstArmed);
    EXPECT_EQ(m_doc.m_zoneRect[4], ZRect{});
    EXPECT_EQ(m_doc.m_zoneMode[0], ZEditMode::kZoneIdle);
    EXPECT_EQ(m_doc.m_zoneRect[0], kSomeRect);
    EXPECT_EQ(m_doc.m_zoneText[4][3].View(), "4"); // corner texts stay
    // With nothing left selected, row 4 can be picked afresh below.
    EXPECT_TRUE(ZoneList()->selectedItems().isEmpty());
    EXPECT_EQ(m_nRepaints, 1);

    // The same entry can be chosen again at once.
    m_doc.m_zoneMode[4] = ZEditMode::kZoneIdle;
    ChooseEntry(ZoneList(), 4);
    EXPECT_EQ(m_doc.m_zoneMode[4], ZEditMode::kZoneFirstArmed);
    EXPECT_EQ(m_nRepaints, 2);
}

TEST_F(ScenarioFormFixture, SwitchedOffEntryDoesNothingAndStaysSelected)
{
    m_doc.m_zoneRect[1] = kSomeRect;
    // US 2 is off at start-up, so row 1 shows dots. Unlike an entry that arms its zone, it keeps
    // the selection.
    ChooseEntry(ZoneList(), 1);
    for (int z = 0; z < 8; ++z)
        EXPECT_EQ(m_doc.m_zoneMode[z], ZEditMode::kZoneIdle);
    EXPECT_EQ(m_doc.m_zoneRect[1], kSomeRect);
    ASSERT_EQ(ZoneList()->selectedItems().size(), 1);
    EXPECT_EQ(ZoneList()->row(ZoneList()->selectedItems().constFirst()), 1);
    EXPECT_EQ(m_nRepaints, 0);

    // Once US 2 is switched on, its entry arms zone 1.
    ::Click(ZoneBox(1));
    // Row 1 was left selected by the refused choice above; this shows that it can still be picked
    // once its zone is on.
    ChooseEntry(ZoneList(), 1);
    EXPECT_EQ(m_doc.m_zoneMode[1], ZEditMode::kZoneFirstArmed);
    EXPECT_EQ(m_doc.m_zoneRect[1], ZRect{});
}

TEST_F(ScenarioFormFixture, KeyboardSelectionArmsAZone)
{
    ZoneList()->setFocus();
    ChooseEntry(ZoneList(), 1); // "............": selected, nothing armed
    // Up goes from row 1 to row 0, US 1, which is always on, so the key alone is enough to arm it.
    QTest::keyClick(ZoneList(), Qt::Key_Up);
    EXPECT_EQ(m_doc.m_zoneMode[0], ZEditMode::kZoneFirstArmed);

    // The keys go on from the entry just armed.
    ::Click(ZoneBox(1));
    ChooseEntry(ZoneList(), 0);
    QTest::keyClick(ZoneList(), Qt::Key_Down);
    EXPECT_EQ(m_doc.m_zoneMode[1], ZEditMode::kZoneFirstArmed);
}

struct FlagCase {
    const char* label;
    int left, placed;
    std::vector<int> rows; // flag list entries chosen, in order
    int leftAfter, placedAfter;
    int modeAfter;
    // Equals the number of choices that moved a count; a choice that only arms asks for no
    // repaint.
    int repaints;
};

class FlagArming : public ScenarioFormFixture, public ::testing::WithParamInterface<FlagCase> {};

TEST_P(FlagArming, ArmsAndMovesTheCountsWhenTheyCan)
{
    const FlagCase& c = GetParam();
    // Does not refresh the fields or count as a repaint, so the counter still stands at 0 when the
    // first entry is chosen.
    m_doc.SetFlagCounts(c.left, c.placed);
    for (int row : c.rows)
        ChooseEntry(FlagList(), row);
    EXPECT_EQ(m_doc.m_nFlagsLeft, c.leftAfter);
    EXPECT_EQ(m_doc.m_nFlagsPlaced, c.placedAfter);
    EXPECT_EQ(m_doc.m_nFlagMode, c.modeAfter);
    EXPECT_EQ(m_nRepaints, c.repaints);
    EXPECT_TRUE(FlagList()->selectedItems().isEmpty());
    // Without an announced change the fields still show the start-up 15 and 0. In
    // PlaceWithNoneLeftOnlyArms the document holds 0 and 15, so comparing them there would fail.
    if (c.repaints > 0) {
        EXPECT_EQ(Edit("flagsLeftEdit")->text().toStdString(), std::to_string(c.leftAfter));
        EXPECT_EQ(Edit("flagsPlacedEdit")->text().toStdString(), std::to_string(c.placedAfter));
        EXPECT_EQ(m_doc.m_szFlagsLeft.Str(), std::to_string(c.leftAfter));
    }
}

// Row 0 places and row 1 clears, and left plus placed stays 15. PlaceThenClear goes from 15/0 to
// 14/1, 13/2 and back to 14/1, with three repaints. The mode changes even when no count can move.
INSTANTIATE_TEST_SUITE_P(
    Entries, FlagArming,
    ::testing::Values(FlagCase{"PlaceOnce", 15, 0, {0}, 14, 1, ZEditMode::kFlagPlace, 1},
                      FlagCase{"PlaceTwiceMovesTwo", 15, 0, {0, 0}, 13, 2, ZEditMode::kFlagPlace, 2},
                      FlagCase{"PlaceWithNoneLeftOnlyArms", 0, 15, {0}, 0, 15, ZEditMode::kFlagPlace, 0},
                      FlagCase{"ClearWithNonePlacedOnlyArms", 15, 0, {1}, 15, 0, ZEditMode::kFlagClear, 0},
                      FlagCase{"PlaceThenClear", 15, 0, {0, 0, 1}, 14, 1, ZEditMode::kFlagClear, 3},
                      FlagCase{"ClearTheLast", 14, 1, {1}, 15, 0, ZEditMode::kFlagClear, 1}),
    [](const ::testing::TestParamInfo<FlagCase>& info) { return std::string(info.param.label); });

// Only the left button picks an entry, as in a list box of the game's
// platform: a right or middle press, click, double click or drag over an
// entry selects nothing and arms nothing, also over an entry already chosen.
TEST_F(ScenarioFormFixture, RightAndMiddleButtonsPickNothing)
{
    ChooseEntry(ZoneList(), 1); // "............" stays selected
    // One flag placed and 14 left, so that a wrongly accepted pick of either flag entry would move
    // the counts; at 15 and 0, CLEAR FLAG would only arm.
    m_doc.SetFlagCounts(14, 1);
    m_nRepaints = 0;
    struct Gesture {
        const char* label;
        void (*run)(QWidget* viewport, Qt::MouseButton button, QPoint at, QPoint to);
    };
    const Gesture gestures[] = {
        {"click", [](QWidget* v, Qt::MouseButton b, QPoint at, QPoint) { QTest::mouseClick(v, b, {}, at); }},
        {"double click",
         [](QWidget* v, Qt::MouseButton b, QPoint at, QPoint) {
             // A real double click begins with an ordinary click, so both events are sent.
             QTest::mouseClick(v, b, {}, at);
             QTest::mouseDClick(v, b, {}, at);
         }},
        {"drag",
         [](QWidget* v, Qt::MouseButton b, QPoint at, QPoint to) {
             QTest::mousePress(v, b, {}, at);
             // Ends on the other entry, so a pick at the press, on the way or at the release would
             // be noticed.
             QTest::mouseMove(v, to);
             QTest::mouseRelease(v, b, {}, to);
         }},
    };
    for (QListWidget* list : {ZoneList(), FlagList()}) {
        // Row 1 of the zone list was chosen above, while the flag list has no selection, which Qt
        // reports as current row -1.
        const int selected = list == ZoneList() ? 1 : -1;
        for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            for (const Gesture& gesture : gestures) {
                // For the zone list this covers both an entry not chosen and the one already
                // selected.
                for (int row : {0, 1}) {
                    SCOPED_TRACE(testing::Message() << list->objectName().toStdString() << " button " << button
                                                    << " " << gesture.label << " row " << row);
                    // visualItemRect gives viewport coordinates, which is why the events go to the
                    // viewport and not to the list itself.
                    const QRect entry = list->visualItemRect(list->item(row));
                    const QRect other = list->visualItemRect(list->item(1 - row));
                    gesture.run(list->viewport(), button, entry.center(), other.center());
                    EXPECT_EQ(list->currentRow(), selected);
                    ASSERT_EQ(list->selectedItems().size(), selected < 0 ? 0 : 1);
                    if (selected >= 0) {
                        EXPECT_TRUE(list->item(selected)->isSelected());
                    }
                }
            }
        }
    }
    // Checked after all gestures on both lists, since any one of them that armed something would
    // leave its mark in the document.
    for (int z = 0; z < 8; ++z)
        EXPECT_EQ(m_doc.m_zoneMode[z], ZEditMode::kZoneIdle) << z;
    EXPECT_EQ(m_doc.m_nFlagMode, ZEditMode::kFlagIdle);
    EXPECT_EQ(m_doc.m_nFlagsLeft, 14);
    EXPECT_EQ(m_doc.m_nFlagsPlaced, 1);
    EXPECT_EQ(m_nRepaints, 0);

    // The left button still picks.
    ChooseEntry(ZoneList(), 0);
    EXPECT_EQ(m_doc.m_zoneMode[0], ZEditMode::kZoneFirstArmed);
}

// A press that wanders inside the entry it chose counts once.
TEST_F(ScenarioFormFixture, PressThatMovesInsideItsEntryCountsOnce)
{
    const QRect entry = FlagList()->visualItemRect(FlagList()->item(0));
    QTest::mousePress(FlagList()->viewport(), Qt::LeftButton, {}, entry.center());
    // Two pixels across and one down from the centre stays within the row. Counting the press and
    // the move or release separately would give 13 and 2 instead of 14 and 1.
    QTest::mouseMove(FlagList()->viewport(), entry.center() + QPoint(2, 1));
    QTest::mouseRelease(FlagList()->viewport(), Qt::LeftButton, {}, entry.center() + QPoint(2, 1));
    EXPECT_EQ(m_doc.m_nFlagsLeft, 14);
    EXPECT_EQ(m_doc.m_nFlagsPlaced, 1);
}

TEST_F(ScenarioFormFixture, RepeatedInitialisationKeepsEntriesBoxesAndMapEdits)
{
    // Zone 2 needs zone 1 on first, so the order of these clicks matters. Zone 6 stays off and its
    // row dotted.
    for (int z : {1, 2, 5})
        ::Click(ZoneBox(z));
    ChooseEntry(FlagList(), 0);
    ChooseEntry(ZoneList(), 6); // "............" stays selected
    m_doc.m_zoneRect[2] = kSomeRect;
    m_doc.m_zoneMode[5] = ZEditMode::kZoneSecondArmed;
    m_doc.m_flagCells[7].hasFlag = 1;
    m_doc.m_victory[0].name = "Church";
    Edit("nameEdit")->setText("Other");

    m_form.OnInitialUpdate();
    // The second call would show entries added twice if the lists were not emptied before being
    // filled.
    m_form.OnInitialUpdate();

    // The entries go back to the start-up list while the boxes for zones 1, 2 and 5 stay ticked.
    EXPECT_EQ(Entries(ZoneList()), kStartZoneEntries);
    EXPECT_EQ(Entries(FlagList()), QStringList({"PLACE FLAG", "CLEAR FLAG"}));
    for (QListWidget* list : {ZoneList(), FlagList()}) {
        EXPECT_TRUE(list->selectedItems().isEmpty()) << list->objectName().toStdString();
        EXPECT_EQ(list->currentRow(), -1) << list->objectName().toStdString();
    }
    for (int z = 0; z < 8; ++z)
        EXPECT_EQ(ZoneBox(z)->isChecked(), z == 0 || z == 1 || z == 2 || z == 4 || z == 5) << z;
    EXPECT_EQ(Edit("nameEdit")->text(), "Empty Name");
    EXPECT_EQ(Edit("flagsLeftEdit")->text(), "15");
    EXPECT_EQ(m_doc.m_nFlagsPlaced, 0);
    EXPECT_EQ(m_doc.m_nFlagMode, ZEditMode::kFlagIdle);
    // Names, flag counts, flag mode and locations return to their defaults, whereas the zone
    // rectangles, zone modes and flag cells set above are kept.
    EXPECT_EQ(m_doc.m_victory[0].name.View(), "None");
    EXPECT_EQ(m_doc.m_zoneRect[2], kSomeRect);
    EXPECT_EQ(m_doc.m_zoneMode[5], ZEditMode::kZoneSecondArmed);
    EXPECT_EQ(m_doc.m_flagCells[7].hasFlag, 1);
    EXPECT_EQ(m_nRepaints, 1); // only the flag arming asked for one
}

// Changes the program makes to the controls never run a handler.
TEST_F(ScenarioFormFixture, ProgramChangesRunNoHandler)
{
    for (int z : {1, 2, 3})
        ::Click(ZoneBox(z));
    // Set after the clicks, so every zone has a rectangle that a handler run by mistake would
    // empty.
    for (ZRect& rect : m_doc.m_zoneRect)
        rect = kSomeRect;
    m_nRepaints = 0;

    // Unchecking US 2 from the program does not cascade to US 3 and 4.
    m_form.SetCheck(1024, false);
    // A user's click on the same box would have switched zones 2 and 3 off and emptied their
    // rectangles.
    EXPECT_TRUE(ZoneBox(2)->isChecked());
    // Replacing the selected entry, or every entry, arms nothing.
    ChooseEntry(ZoneList(), 6); // "............" stays selected
    // Changes the document directly, so ShowDocument must replace the selected dots in row 6 with
    // "DEPLOY GE 3". Were that taken for a choice, zone 6 would now be armed.
    m_doc.m_zoneOn[6] = true;
    m_form.ShowDocument();
    EXPECT_TRUE(ZoneList()->selectedItems().isEmpty()) << "a replaced entry leaves nothing selected";
    EXPECT_EQ(ZoneList()->currentRow(), -1);
    // Zone 7 is still off, so choosing it arms nothing and leaves a selection in place while
    // OnInitialUpdate replaces every entry.
    ChooseEntry(ZoneList(), 7);
    m_form.OnInitialUpdate();
    for (int z = 0; z < 8; ++z) {
        EXPECT_EQ(m_doc.m_zoneMode[z], ZEditMode::kZoneIdle) << z;
        EXPECT_EQ(m_doc.m_zoneRect[z], kSomeRect) << z;
    }
    EXPECT_EQ(m_doc.m_nFlagMode, ZEditMode::kFlagIdle);
    EXPECT_EQ(m_nRepaints, 0);
}

TEST_F(ScenarioFormFixture, NameAndPointsShowsEveryLocationAndWritesNothingBack)
{
    m_doc.m_victory[9].name = "Church";
    m_doc.m_victory[9].pointsText = "20";
    // Index 14 is the last of the 15 locations, so the test reaches the end of the table.
    m_doc.m_victory[14].name = "Bridge";
    m_doc.m_victory[14].pointsText = "-1";
    std::vector<std::pair<QString, unsigned>> rows;
    // Receives the filled dialog in place of a user. The values are copied into rows because the
    // dialog is looked at only inside this call.
    m_form.m_runPointsDlg = [&](ZPointsDlg& dialog) {
        for (int r = 0; r < ZPointsDlg::kRows; ++r)
            rows.emplace_back(dialog.m_strName[r], dialog.m_nPoints[r]);
        // Edits a name and then rejects the dialog, so "Church" must still stand in the document
        // afterwards.
        dialog.m_strName[9] = "Changed";
        dialog.reject();
    };
    Click("namePointsButton");
    ASSERT_EQ(rows.size(), 15u);
    EXPECT_EQ(rows[0], std::make_pair(QString("None"), 0u));
    EXPECT_EQ(rows[9], std::make_pair(QString("Church"), 20u));
    // The text "-1" ends up in an unsigned field, where it wraps to 2^32 - 1 = 4294967295.
    EXPECT_EQ(rows[14], std::make_pair(QString("Bridge"), 4294967295u));
    EXPECT_EQ(m_doc.m_victory[9].name.View(), "Church");
    EXPECT_EQ(m_doc.m_victory[9].pointsText.View(), "20");
}
