// Every kind of change a user makes reaches the document's change signal
// once, naming the parts it changed: what the views, hover and the check
// follow.
#include "UndoFixture.h"

#include "app/ZCheckDock.h"
#include "ui/qt/ZDocument.h"
#include "view/render/ZMapPainter.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>

#include <functional>
#include <vector>

namespace {
using Parts = ZDocument::Parts;
const std::string kExamples = ZOVRANE_EXAMPLES;

// Listens to the document's change signal while the editor is worked through its own controls,
// then looks at two followers of the document: the check's findings and the painted map. The
// helpers arm a mode by choosing the first entry of a list, as a user would.
class DocumentSignalsTest : public UndoFixture {
protected:
    QAbstractButton* Button(const QWidget& form, const char* name) const
    {
        return Control<QAbstractButton>(form, name);
    }
    void ArmZone() { ChooseEntry(ZoneList(), 0); }
    void ArmFlag() { ChooseEntry(FlagList(), 0); }
};

TEST_F(DocumentSignalsTest, EachKindOfChangeIsAnnouncedOnceWithItsParts)
{
    // The cases run in order in one editor, and some start from what an earlier one left. "the
    // second corner" needs the first corner pressed in the case before it, and "Redo" needs the
    // "Undo" before it, so they cannot be moved or removed alone.
    struct Case {
        const char* name;
        // Changes made here are announced too, but the loop drops those signals before it runs
        // change.
        std::function<void()> before; // brings the editor to where the change can be made
        std::function<void()> change;
        // One entry for each signal, in order. Parts joined with | must arrive in a single signal,
        // and an empty list means that no signal may come.
        std::vector<Parts> announced;
    };
    // The "-missing" cases add to this path to get the name of a file that was never written.
    const std::string map = WriteMap(QStringLiteral("Map101"), 1);
    const Case cases[] = {
        {"Load Map", [] {}, [&] { m_prompter.AnswerOpen(map); Click(Button(Scenario(), "loadMapButton")); },
         {ZDocument::kAll}},
        {"Load Map of a missing file: blanked, no repaint, the map loaded named", [] {},
         [&] { m_prompter.AnswerOpen(map + "-missing"); Click(Button(Scenario(), "loadMapButton")); },
         {ZDocument::kTexts}},
        {"Open scenario", [] {},
         [&] { m_prompter.AnswerOpen(kExamples + "/Scenario01"); Click(Button(Scenario(), "openButton")); },
         {ZDocument::kAll}},
        {"LOAD deploy", [] {},
         [&] { m_prompter.AnswerOpen(kExamples + "/Deploy01"); Click(Button(Deploy(), "loadButton")); },
         {ZDocument::kRoster | ZDocument::kDots | ZDocument::kModes}},
        {"insert a unit", [&] { Click(Button(Deploy(), "insertButton")); }, [&] { ChooseEntry(SlotList(), 2); },
         {ZDocument::kRoster}},
        {"type a section value",
         [&] {
             KeyTo(SectionCombo(), 0);
             Control<QLineEdit>(Deploy(), "valueEdit")->setFocus();
             // With the whole value selected, the 7 replaces it in one edit.
             Control<QLineEdit>(Deploy(), "valueEdit")->selectAll();
         },
         [&] { QTest::keyClick(Control<QLineEdit>(Deploy(), "valueEdit"), Qt::Key_7); }, {ZDocument::kRoster}},
        {"Show One Unit", [] {}, [&] { Click(Button(Deploy(), "showOneButton")); }, {ZDocument::kDots}},
        {"arm PLACE FLAG", [] {}, [&] { ArmFlag(); }, {ZDocument::kFlags | ZDocument::kModes}},
        {"place a flag", [&] { ArmFlag(); m_prompter.AnswerVictory(true, "Bridge", 10); },
         [&] { PressCell(4, 4); }, {ZDocument::kFlags | ZDocument::kModes}},
        {"arm a zone", [] {}, [&] { ArmZone(); }, {ZDocument::kZones | ZDocument::kModes}},
        {"a first corner", [&] { ArmZone(); }, [&] { PressCell(2, 3); }, {ZDocument::kZones | ZDocument::kModes}},
        {"the second corner", [] {}, [&] { PressCell(5, 6); }, {ZDocument::kZones | ZDocument::kModes}},
        {"switch a zone on",
         [&] {
             // The box may be on already; it is switched off first so that the click under test
             // switches it on. The two directions announce different parts: on gives kSwitches,
             // off gives kZones.
             if (Button(Scenario(), "us2Box")->isChecked())
                 Click(Button(Scenario(), "us2Box"));
         },
         [&] { Click(Button(Scenario(), "us2Box")); }, {ZDocument::kSwitches}},
        {"switch a zone off",
         [&] {
             // The reverse of the case above: the box has to be on for the click to switch it off.
             if (!Button(Scenario(), "us2Box")->isChecked())
                 Click(Button(Scenario(), "us2Box"));
         },
         [&] { Click(Button(Scenario(), "us2Box")); }, {ZDocument::kZones}},
        {"type in the name field", [&] { Control<QLineEdit>(Scenario(), "nameEdit")->setFocus(); },
         [&] { QTest::keyClick(Control<QLineEdit>(Scenario(), "nameEdit"), Qt::Key_B); }, {ZDocument::kTexts}},
        {"SAVE with the dialog cancelled", [] {}, [&] { Click(Button(Scenario(), "saveButton")); },
         {ZDocument::kTexts}},
        {"a press with nothing armed", [] {}, [&] { PressCell(1, 1); }, {}},
        {"New", [] {}, [&] { emit Frame().fileNewRequested(); }, {ZDocument::kAll}},
        {"Undo", [&] { ArmZone(); PressCell(0, 0); PressCell(1, 1); }, [&] { UndoAct()->trigger(); },
         {ZDocument::kAll}},
        {"Redo", [] {}, [&] { RedoAct()->trigger(); }, {ZDocument::kAll}},
    };
    std::vector<Parts> announced;
    QObject::connect(&Frame().Document(), &ZDocument::changed,
                     [&announced](Parts parts) { announced.push_back(parts); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        // Lets whatever before left in the event queue run now, so that a late signal is dropped
        // by the clear and not counted for change.
        HandlePostedEvents();
        announced.clear();
        c.change();
        // Signals that come by way of the event queue must have arrived before the lists are
        // compared.
        HandlePostedEvents();
        // Compares the number of signals, their order and their parts, so the same change
        // announced twice fails as well.
        EXPECT_EQ(announced, c.announced);
    }
}


// A first corner is no step of the history: the check hears of it from the
// document's change signal alone.
TEST_F(DocumentSignalsTest, TheCheckRunsAgainAfterAPressThatCompletesNothing)
{
    QLabel* count = Pane("checkPane");
    const auto shows = [count](const char* text) {
        // Waits for the text instead of reading it once, since the check need not have run by the
        // time the press returns.
        return QTest::qWaitFor([&] { return count->text() == QLatin1String(text); }, kWaitLimitMs);
    };
    ASSERT_TRUE(shows("No findings"));
    ArmZone();
    // Arming alone gives no finding, so the error below comes from the press.
    ASSERT_TRUE(shows("No findings"));
    PressCell(2, 3);
    EXPECT_TRUE(shows("1 error")) << count->text().toStdString();
    QListWidget& list = Frame().CheckDock().List();
    // ASSERT, because item(0) is null in an empty list and the next line uses it.
    ASSERT_EQ(list.count(), 1);
    EXPECT_TRUE(list.item(0)->text().contains(QStringLiteral("has only its first corner"))) << list.item(0)->text().toStdString();
}

// A Load Map that fails blanks the map without a repaint of its own: the
// next paint, whatever brings it, shows the blank map, not the one before.
TEST_F(DocumentSignalsTest, TheMapAFailedLoadMapBlankedShowsAtTheNextPaint)
{
    const std::string map = WriteMap(QStringLiteral("Map101"), 5);
    m_prompter.AnswerOpen(map);
    Click(Button(Scenario(), "loadMapButton"));
    HandlePostedEvents();
    const auto shown = [this] {
        // grab() makes the viewport paint itself, so calling this is the "next paint" the test is
        // about. The image is converted because images of different formats do not compare equal.
        return View().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const auto drawn = [this](const QSize& size) {
        // Drawn from the document without the view, then cut to the part the view is scrolled to.
        // The cut is in map pixels, so it matches only while the view shows the map at 100 %.
        return ZMapPainter::Render(Doc(), ZDrawOptions::Screen(false)).copy(QRect(QPoint(ScrollPosition().x(), ScrollPosition().y()), size));
    };
    const QImage loaded = shown();
    // Shows that both ways of drawing agree on a loaded map; without this, a difference at the end
    // could come from the drawing itself.
    ASSERT_EQ(loaded, drawn(loaded.size()));

    m_prompter.AnswerOpen(map + "-missing");
    Click(Button(Scenario(), "loadMapButton"));
    HandlePostedEvents();
    // The document is blank at this point, so the last line asks only whether the view follows it.
    ASSERT_EQ(Doc().m_mapCells[0].tile, ZGeometry::kEmptyTile);
    // If the blank map looked like the loaded one, a view still showing the old map would pass.
    ASSERT_NE(drawn(loaded.size()), loaded) << "the blank map differs from the one loaded";
    EXPECT_EQ(shown(), drawn(loaded.size()));
}
} // namespace
