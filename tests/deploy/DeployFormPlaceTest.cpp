// Arming placements, deleting units with their markers, and Show One Unit.
#include "DeployFormFixture.h"

#include <vector>

namespace {
// Drives the "Place on Map", "Delete from List" and "Show One Unit" buttons and checks what they
// leave in the document: the armed mode, section, slot and count, and the shown and highlighted
// flags of the map cells. No map takes part: PlacePosition writes the positions, the tests light
// the dots by hand, and ResetAfterPlacement plays the map's closing call. A cell's index is row *
// 25 + column. A button acts on the slot selected in the section shown, so section, unit and slot
// must be set up before the click.
constexpr const char* kRifle = "RIFLE           ";

// Compared as a whole, so the blank before the second line break counts as well.
const std::string kUsMessage = "Place the mouse 3x anywhere inside US(BLUE) setup area\n"
                               "for unit deployment. These points must be inside the US \n"
                               "setup area, otherwise Close Combat will crash.";
const std::string kGeMessage = "Place the mouse 3x anywhere inside GE(RED) setup area\n"
                               "for unit deployment. These points must be inside the GE \n"
                               "setup area, otherwise Close Combat will crash.";

// Adds a way to put a unit into any section and a check that exactly one message came up.
class DeployPlaceTest : public DeployFormTest {
protected:
    /// Shows section s, makes it YES and inserts a unit of the type into slot.
    void UnitInSection(int s, int typeIndex, int slot)
    {
        // The section comes first, because the YES/NO box and the list act on the section shown.
        Pick(m_section, s);
        if (m_yesNo->currentIndex() != 0)
            Pick(m_yesNo, 0);
        InsertUnit(typeIndex, slot);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(UnitType(s, slot), m_type->itemText(typeIndex).toStdString());
    }

    void ExpectOneMessage(const std::string& text, int type)
    {
        ASSERT_EQ(m_prompter.m_messages.size(), 1u);
        EXPECT_EQ(m_prompter.m_messages[0].text, text);
        EXPECT_EQ(m_prompter.m_messages[0].type, type);
        // Emptied so that the next check counts only messages that come after this one.
        m_prompter.m_messages.clear();
    }
};

TEST_F(DeployPlaceTest, UnitSectionsArmThreeClickPlacement)
{
    struct Case {
        int section;
        const std::string& message;
    };
    for (const Case& c : std::vector<Case>{{0, kUsMessage}, {1, kGeMessage}, {2, kUsMessage}, {3, kGeMessage}}) {
        SCOPED_TRACE(c.section);
        UnitInSection(c.section, 6, 12);
        PlacePosition(c.section, 12, 0, 1, 1);
        PlacePosition(c.section, 12, 1, 2, 2);
        PlacePosition(c.section, 12, 2, 3, 3);
        for (int cell : {26, 52, 78})
            m_doc->m_unitMarkers[cell].shown = 1;
        m_doc->m_unitMarkers[79].shown = 1;
        m_doc->m_nPlaceCount = 1; // an unfinished placement starts again at position 0
        m_doc->m_nHypoPlaceMode = ZEditMode::kPlaceArmed;
        const int repaints = m_nRepaints;

        ClickSlot(12);
        Click(m_place);
        ExpectOneMessage(c.message, 64);
        EXPECT_EQ(m_doc->m_nPlaceSlot, 12);
        EXPECT_EQ(m_doc->m_nPlaceSection, c.section);
        EXPECT_EQ(m_doc->m_nPlaceCount, 0);
        EXPECT_EQ(m_doc->m_nUnitPlaceMode, 100);
        EXPECT_EQ(m_doc->m_nHypoPlaceMode, 100) << "the other mode stays armed";
        for (int cell : {26, 52, 78})
            EXPECT_EQ(m_doc->m_unitMarkers[cell].shown, 0) << cell;
        EXPECT_EQ(m_doc->m_unitMarkers[79].shown, 1);
        EXPECT_TRUE(m_place->isChecked()) << "stays on until the map completes it";
        EXPECT_EQ(m_nRepaints, repaints);

        m_form->ResetAfterPlacement();
        EXPECT_TRUE(m_doNothing->isChecked());
        EXPECT_FALSE(m_place->isChecked());
        EXPECT_TRUE(m_list->selectedItems().isEmpty());
        m_doc->m_nUnitPlaceMode = ZEditMode::kPlaceIdle;
        m_doc->m_nHypoPlaceMode = ZEditMode::kPlaceIdle;
    }
}

TEST_F(DeployPlaceTest, UnplacedPositionsSwitchOffCellZero)
{
    InsertUnit(0, 0);
    // The unit has no position yet, and such positions count as cell 0, so arming puts out the dot
    // there.
    m_doc->m_unitMarkers[0].shown = 1;
    Click(m_place); // slot 0 is still selected after the insert
    EXPECT_EQ(m_doc->m_unitMarkers[0].shown, 0);
    EXPECT_EQ(m_doc->m_nUnitPlaceMode, 100);
}

TEST_F(DeployPlaceTest, RefusalsAndTheRadioGroup)
{
    // No slot selected: back to rest, no message.
    Click(m_place);
    EXPECT_TRUE(m_doNothing->isChecked());
    EXPECT_TRUE(m_prompter.m_messages.empty());

    // A free slot of a unit section: refused, back to rest.
    ClickSlot(3);
    // Unlike the hypothetical sections below, a unit section returns the group to "Do Nothing"
    // after a refusal.
    Click(m_place);
    ExpectOneMessage("'FREE SLOT *' is not a valid Unit Type !", 16);
    EXPECT_TRUE(m_doNothing->isChecked());
    EXPECT_EQ(m_doc->m_nUnitPlaceMode, 0);

    // Hypothetical sections take rifles only; the refusal leaves the button on.
    struct Case {
        int section;
        int typeIndex; // -1: a free slot
        const char* message;
    };
    // Sections 4 and 5 word the refusal differently, but within a section a free slot gets the
    // same text as a wrong type.
    const std::vector<Case> cases = {
        {4, 3, "Unit type must be only RIFLE !"},
        {4, -1, "Unit type must be only RIFLE !"},
        {5, 9, "For Hypothetical setup area ,Unit type can only be RIFLE !"},
        {5, -1, "For Hypothetical setup area ,Unit type can only be RIFLE !"},
    };
    for (const Case& c : cases) {
        // One number names the case: section 4 with type 3 traces as 403, section 5 with a free
        // slot as 499.
        SCOPED_TRACE(c.section * 100 + c.typeIndex);
        Pick(m_section, c.section);
        if (c.typeIndex >= 0)
            InsertUnit(c.typeIndex, 8);
        // Slot 9 is never filled in this test, so it is free; slot 8 may still hold the unit of
        // the case before.
        ClickSlot(c.typeIndex >= 0 ? 8 : 9);
        Click(m_place);
        ExpectOneMessage(c.message, 16);
        EXPECT_TRUE(m_place->isChecked());
        EXPECT_EQ(m_doc->m_nHypoPlaceMode, 0);
        EXPECT_EQ(m_doc->m_nUnitPlaceMode, 0);
    }
}

// A NO section keeps the list of the section shown before, but what is
// placed belongs to the NO section: its own free slot takes no placement,
// or the dots would stand for a unit that no file holds.
TEST_F(DeployPlaceTest, NoSectionPlacesOnlyTheUnitsItHolds)
{
    InsertUnit(0, 0); // a rifle in slot 0 of AMERICAN SIDE 0
    PlacePosition(0, 0, 0, 4, 4);
    m_doc->m_unitMarkers[4 * 25 + 4].shown = 1;
    Pick(m_section, 2); // AMERICAN SIDE 1, NO, slot 0 free
    ASSERT_EQ(Entry(0), kRifle);
    ClickSlot(0);
    Click(m_place);
    ExpectOneMessage("'FREE SLOT *' is not a valid Unit Type !", 16);
    EXPECT_EQ(m_doc->m_nUnitPlaceMode, 0);
    EXPECT_TRUE(m_doNothing->isChecked());
    EXPECT_EQ(m_doc->m_unitMarkers[4 * 25 + 4].shown, 1) << "side 0's unit keeps its dot";
}

// Delete from List and Show One Unit act on the list's units: while a NO
// section shows the entries of the section before it, neither reaches the
// NO section's own units behind those entries.
TEST_F(DeployPlaceTest, NoSectionListTouchesNoHiddenUnit)
{
    InsertUnit(0, 0); // the entry AMERICAN SIDE 0 shows in slot 0
    m_doc->m_deploySlots[2][0].unitType = "MORTAR          ";
    for (int p = 0; p < 3; ++p)
        PlacePosition(2, 0, p, 3, p);
    for (int cell : {75, 76, 77})
        m_doc->m_unitMarkers[cell].shown = 1;
    Pick(m_section, 2); // AMERICAN SIDE 1, NO
    ASSERT_EQ(Entry(0), kRifle);

    ClickSlot(0);
    Click(m_showOne);
    for (int cell : {75, 76, 77})
        EXPECT_EQ(m_doc->m_unitMarkers[cell].highlighted, 0) << cell;

    ClickSlot(0);
    Click(m_delete);
    EXPECT_EQ(UnitType(2, 0), "MORTAR          ") << "the hidden unit stays";
    EXPECT_EQ(UnitType(0, 0), kRifle);
    EXPECT_EQ(Entry(0), kRifle) << "the list keeps what it shows";
    for (int cell : {75, 76, 77})
        EXPECT_EQ(m_doc->m_unitMarkers[cell].shown, 1) << cell;
    EXPECT_TRUE(m_doNothing->isChecked());
}

TEST_F(DeployPlaceTest, HypotheticalRifleArmsOneClickPlacement)
{
    struct Case {
        int section;
        const char* message;
    };
    const std::vector<Case> cases = {
        {4, "Please setup hypothetical positon for US area.\nThis is the border of US setup area against GE."},
        {5, "Please setup hypothetical positon for GE area.\nThis is the border of GE setup area against US."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        UnitInSection(c.section, 0, 2);
        PlacePosition(c.section, 2, 0, 9, 12);
        m_doc->m_hypoMarkers[237].shown = 1;
        m_doc->m_unitMarkers[237].shown = 1;
        m_doc->m_hypoMarkers[0].shown = 1; // positions 1 and 2 were never placed: cell 0
        m_doc->m_nPlaceCount = 2;
        m_doc->m_nUnitPlaceMode = ZEditMode::kPlaceArmed;
        ClickSlot(2);
        Click(m_place);
        ExpectOneMessage(c.message, 64);
        EXPECT_EQ(m_doc->m_nHypoPlaceMode, 100);
        EXPECT_EQ(m_doc->m_nPlaceSection, c.section);
        EXPECT_EQ(m_doc->m_nPlaceSlot, 2);
        EXPECT_EQ(m_doc->m_nPlaceCount, 2) << "hypothetical arming leaves the count";
        EXPECT_EQ(m_doc->m_nUnitPlaceMode, 100);
        EXPECT_EQ(m_doc->m_hypoMarkers[237].shown, 0);
        EXPECT_EQ(m_doc->m_hypoMarkers[0].shown, 0);
        EXPECT_EQ(m_doc->m_unitMarkers[237].shown, 1) << "unit dots belong to other sections";
        EXPECT_TRUE(m_place->isChecked());
        m_form->ResetAfterPlacement();
        m_doc->m_nHypoPlaceMode = ZEditMode::kPlaceIdle;
    }
}

TEST_F(DeployPlaceTest, DeleteFromListFreesTheUnitAndItsMarkers)
{
    InsertUnit(1, 6);
    PlacePosition(0, 6, 0, 0, 5);
    PlacePosition(0, 6, 1, 0, 6);
    PlacePosition(0, 6, 2, 0, 7);
    for (int cell : {5, 6, 7})
        m_doc->m_unitMarkers[cell].shown = 1;
    // No ClickSlot is needed, since inserting leaves slot 6 selected.
    Click(m_delete);
    EXPECT_EQ(UnitType(0, 6), "FREE SLOT *");
    EXPECT_EQ(Entry(6), "FREE SLOT *");
    EXPECT_TRUE(m_list->selectedItems().isEmpty());
    for (int cell : {5, 6, 7})
        EXPECT_EQ(m_doc->m_unitMarkers[cell].shown, 0);
    EXPECT_EQ(m_doc->m_slotPositions[0][6][1].colText.Str(), "6") << "positions stay";
    EXPECT_TRUE(m_doNothing->isChecked());
    // Counted from the start of the test: the insert asks for no repaint, the delete for one.
    EXPECT_EQ(m_nRepaints, 1);

    // A hypothetical unit: its hypothetical dot goes off.
    UnitInSection(5, 0, 0);
    // The last cell of the map, 14 * 25 + 24 = 374, checks the upper end of the marker array.
    PlacePosition(5, 0, 0, 14, 24);
    m_doc->m_hypoMarkers[374].shown = 1;
    Click(m_delete);
    EXPECT_EQ(m_doc->m_hypoMarkers[374].shown, 0);
    EXPECT_EQ(UnitType(5, 0), "FREE SLOT *");

    // A free slot, and no slot: nothing changes but the group rests and the map repaints.
    const int repaints = m_nRepaints;
    // Slot 0 of section 5 was freed just above, so this delete meets a free slot; the reset then
    // drops the selection for the second one.
    ClickSlot(0);
    Click(m_delete);
    m_form->ResetAfterPlacement();
    Click(m_delete);
    EXPECT_TRUE(m_doNothing->isChecked());
    // One repaint for each of the two clicks, though neither changed a unit.
    EXPECT_EQ(m_nRepaints, repaints + 2);
}

TEST_F(DeployPlaceTest, ShowOneUnitTwiceThenClear)
{
    InsertUnit(0, 0);
    InsertUnit(4, 1);
    // The position number serves as the column: slot 0 gets cells 25 to 27 and slot 1 gets 50 to
    // 52.
    for (int p = 0; p < 3; ++p) {
        PlacePosition(0, 0, p, 1, p);
        PlacePosition(0, 1, p, 2, p);
    }
    ClickSlot(0);
    Click(m_showOne);
    EXPECT_TRUE(m_list->selectedItems().isEmpty());
    EXPECT_TRUE(m_doNothing->isChecked());
    ClickSlot(1);
    Click(m_showOne);
    int highlighted = 0;
    // The sum covers the whole map, so 6 together with the six cells below proves that no other
    // cell is lit.
    for (const UnitMarker& marker : m_doc->m_unitMarkers)
        highlighted += marker.highlighted;
    EXPECT_EQ(highlighted, 6);
    for (int cell : {25, 26, 27, 50, 51, 52})
        EXPECT_EQ(m_doc->m_unitMarkers[cell].highlighted, 1) << cell;
    EXPECT_EQ(m_nRepaints, 2);

    // A hypothetical section with a slot selected highlights and clears nothing.
    Pick(m_section, 4);
    // Section 4 is hypothetical, so the highlights made in section 0 must outlast this click.
    ClickSlot(0);
    Click(m_showOne);
    EXPECT_EQ(m_doc->m_unitMarkers[25].highlighted, 1);

    // No slot selected: every highlight goes off.
    Click(m_showOne);
    // The click above had no ClickSlot before it: it counts on the previous "Show One Unit" having
    // dropped the selection.
    for (const UnitMarker& marker : m_doc->m_unitMarkers)
        ASSERT_EQ(marker.highlighted, 0);

    // A free slot of a unit section clears as well.
    Pick(m_section, 0);
    // Lights unit 1 again first, so that there is something for the free slot 5 to clear.
    ClickSlot(1);
    Click(m_showOne);
    ClickSlot(5);
    Click(m_showOne);
    EXPECT_EQ(m_doc->m_unitMarkers[50].highlighted, 0);
}
} // namespace
