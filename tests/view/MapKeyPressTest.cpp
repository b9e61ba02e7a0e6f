// Space and Enter on the map view press the cursor's cell as the mouse
// presses a cell: the same document, signals and reports.
#include "DocSnapshot.h"
#include "KeyedView.h"

#include "doc/ZEditMode.h"
#include "doc/ZRosterTexts.h"

#include <QApplication>
#include <QKeyEvent>

using namespace ZEditMode;
using ZGeometry::GridCellIndex;

namespace {

class MapKeyPress : public ::testing::Test, public KeyedView {};

// Each armed edit done with the keys leaves the document, the signals and
// the prompter's record exactly as mouse presses on the same cells do:
// a zone's two corners, a flag, a unit's three positions and a
// hypothetical position; and Space, Return and the keypad's Enter press
// alike. The cells lie far apart, so that the keys scroll on the way.
TEST(MapKeyPressAsMouse, SpaceAndEnterPressTheCursorsCellAsTheMouseDoes)
{
    enum class Way { kMouse, kSpace, kReturn, kEnter };
    struct Outcome {
        std::string doc;
        std::vector<std::string> events;
        std::vector<std::string> messages;
        std::vector<std::pair<std::string, unsigned>> victoryPresets;
    };
    const auto run = [](Way way) {
        KeyedView rig;
        CZovraneDoc& doc = rig.doc;
        rig.ShowAt(QSize(400, 300));
        if (way != Way::kMouse)
            rig.TabIntoView();
        const auto press = [&](int cell) {
            if (way == Way::kMouse) {
                rig.View().ShowMapRect(KeyedView::CellRect(cell));
                const QPoint inCell = KeyedView::CellRect(cell).topLeft() + QPoint(30, 30) - rig.Scroll();
                QTest::mouseClick(rig.View().viewport(), Qt::LeftButton, {}, inCell);
                return;
            }
            rig.KeysTo(cell);
            rig.Key(way == Way::kSpace ? Qt::Key_Space : way == Way::kReturn ? Qt::Key_Return : Qt::Key_Enter,
                    way == Way::kEnter ? Qt::KeypadModifier : Qt::NoModifier);
        };
        const auto announce = [&] { rig.m_document.Changed(ZDocument::kModes); };
        doc.m_zoneMode[4] = kZoneFirstArmed; // GE 1
        announce();
        press(GridCellIndex(3, 20));
        press(GridCellIndex(12, 24));
        doc.SetFlagCounts(14, 1);
        doc.m_nFlagMode = kFlagPlace;
        announce();
        rig.m_prompter.AnswerVictory(true, "Mill", 40);
        press(GridCellIndex(14, 1));
        doc.m_deploySlots[0][0].unitType = ZRosterTexts::kRifle;
        doc.m_nPlaceSection = 0;
        doc.m_nPlaceSlot = 0;
        doc.m_nUnitPlaceMode = kPlaceArmed;
        announce();
        for (const int cell : {GridCellIndex(0, 0), GridCellIndex(0, 0), GridCellIndex(7, 12)})
            press(cell);
        doc.m_nPlaceSection = 4;
        doc.m_nHypoPlaceMode = kPlaceArmed;
        announce();
        press(GridCellIndex(8, 13));
        Outcome outcome{DocSnapshot(doc), rig.m_events, {}, rig.m_prompter.m_victoryPresets};
        for (const ScriptedPrompter::Message& message : rig.m_prompter.m_messages)
            outcome.messages.push_back(message.text);
        return outcome;
    };
    const Outcome mouse = run(Way::kMouse);
    ASSERT_EQ(mouse.events.size(), 7u * 2 + 4 + 2) << "each press: activated and its tile; four steps; two resets";
    ASSERT_EQ(mouse.messages.size(), 2u);
    for (const Way way : {Way::kSpace, Way::kReturn, Way::kEnter}) {
        SCOPED_TRACE(static_cast<int>(way));
        const Outcome keys = run(way);
        EXPECT_EQ(keys.doc, mouse.doc);
        EXPECT_EQ(keys.events, mouse.events);
        EXPECT_EQ(keys.messages, mouse.messages);
        EXPECT_EQ(keys.victoryPresets, mouse.victoryPresets);
    }
}

// A held press key presses once; without a cell placed (the view entered
// by a press beside the map) it only shows where the cursor starts.
TEST_F(MapKeyPress, AHeldKeyPressesOnceAndAnUnplacedCursorOnlyShows)
{
    ShowAt(QSize(1600, 1000)); // larger than the map: a press beside it
    QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, QPoint(1550, 950));
    ASSERT_TRUE(View().hasFocus());
    EXPECT_EQ(View().CursorCell(), -1);
    m_events.clear();
    doc.m_nUnitPlaceMode = kPlaceArmed;
    doc.m_nPlaceSection = 0;
    doc.m_nPlaceSlot = 0;
    doc.m_deploySlots[0][0].unitType = ZRosterTexts::kRifle;
    m_document.Changed(ZDocument::kModes);
    Key(Qt::Key_Return);
    EXPECT_EQ(View().CursorCell(), 0);
    EXPECT_TRUE(View().ShowsCursor());
    EXPECT_TRUE(m_events.empty()) << "nothing pressed";

    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(&View(), &held);
    EXPECT_EQ(doc.m_nPlaceCount, 0) << "a repeat presses nothing";
    Key(Qt::Key_Space);
    EXPECT_EQ(doc.m_nPlaceCount, 1);
}

} // namespace
