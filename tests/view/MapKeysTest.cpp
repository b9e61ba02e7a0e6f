// The map view with the keyboard: the cell cursor moved by the keys and
// kept in view, Space and Enter pressing it as the mouse presses a cell,
// the hover text and the accessible description following it, and its
// highlight, drawn on screen only while the view has the focus from the keys.
#include "DocSnapshot.h"
#include "EventWaits.h"
#include "HoveredCells.h"
#include "ScriptedPrompter.h"
#include "doc/ZEditMode.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"
#include "ui/qt/ZDocument.h"
#include "ui/qt/ZWindows1252Text.h"
#include "view/core/ZHoverText.h"
#include "view/qt/CZovraneView.h"
#include "view/render/ZMapPainter.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ZEditMode;
using ZGeometry::GridCellIndex;

namespace {

// The accessibility events sent while a test runs (the handler is a plain
// function, so what it sees goes here).
struct SeenEvent {
    QObject* object;
    QAccessible::Event type;
};
std::vector<SeenEvent> g_accessEvents;
void RecordAccessEvent(QAccessibleEvent* event)
{
    g_accessEvents.push_back({event->object(), event->type()});
}

// A view beside a text field (somewhere else for the focus to go) in an
// active window, the document at its defaults, and everything the view
// tells the frame, in order.
struct ViewRig {
    ViewRig() : m_pDoc(std::make_unique<CZovraneDoc>()), doc(*m_pDoc), m_document(doc)
    {
        doc.ApplyDeployDefaults();
        doc.ApplyScenarioDefaults();
        auto* layout = new QHBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        m_pEdit = new QLineEdit;
        m_pEdit->setFixedWidth(120);
        m_pView = new CZovraneView(m_document, m_prompter);
        layout->addWidget(m_pEdit);
        layout->addWidget(m_pView);
        QObject::connect(m_pView, &CZovraneView::activated, [this] { m_events.push_back("activated"); });
        QObject::connect(m_pView, &CZovraneView::tileSelected, [this](int cell, int x, int y) {
            m_events.push_back("tile " + std::to_string(cell) + " at " + std::to_string(x) + ","
                               + std::to_string(y));
        });
        QObject::connect(m_pView, &CZovraneView::stepDone,
                         [this](const QString& name) { m_events.push_back("step " + name.toStdString()); });
        QObject::connect(m_pView, &CZovraneView::deployFormResetRequested,
                         [this] { m_events.push_back("reset"); });
        RecordHovers(*m_pView, m_hovered);
    }

    CZovraneView& View() const { return *m_pView; }

    // The window shown and active with the focus in the text field; the
    // view's viewport is viewSize.
    void ShowAt(QSize viewSize)
    {
        m_window.resize(viewSize.width() + 120, viewSize.height());
        View().OnInitialUpdate();
        m_window.show();
        m_window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window, kWaitLimitMs));
        m_pEdit->setFocus(Qt::OtherFocusReason);
        HandlePostedEvents();
        const QSize margin = View().size() - View().viewport()->size();
        m_window.resize(viewSize.width() + 120 + margin.width(), viewSize.height() + margin.height());
        HandlePostedEvents();
        ASSERT_EQ(View().viewport()->size(), viewSize);
    }
    // Tab from the text field into the view.
    void TabIntoView()
    {
        QTest::keyClick(m_pEdit, Qt::Key_Tab);
        ASSERT_TRUE(View().hasFocus());
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(&View(), key, modifiers);
    }
    // Arrow keys from the cursor's cell to cell.
    void KeysTo(int cell)
    {
        ASSERT_GE(View().CursorCell(), 0);
        const int from = View().CursorCell();
        for (int c = from % 25; c < cell % 25; ++c)
            Key(Qt::Key_Right);
        for (int c = from % 25; c > cell % 25; --c)
            Key(Qt::Key_Left);
        for (int r = from / 25; r < cell / 25; ++r)
            Key(Qt::Key_Down);
        for (int r = from / 25; r > cell / 25; --r)
            Key(Qt::Key_Up);
        ASSERT_EQ(View().CursorCell(), cell);
    }
    QPoint Scroll() const { return {View().horizontalScrollBar()->value(), View().verticalScrollBar()->value()}; }
    QRect Shown() const { return QRect(Scroll(), View().viewport()->size()); }
    static QRect CellRect(int cell) { return QRect(cell % 25 * 60, cell / 25 * 60, 60, 60); }
    QImage OnScreen() const { return View().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // What the renderer draws of the shown part: the map without anything
    // that exists on screen only.
    QImage Rendered() const { return ZMapPainter::Render(doc).copy(Shown()); }
    QString TextOf(int cell) const { return ZWindows1252Text::ToQString(DescribeCell(doc, doc.m_zoneOn, cell)); }

    std::unique_ptr<CZovraneDoc> m_pDoc;
    CZovraneDoc& doc;
    ZDocument m_document;
    ScriptedPrompter m_prompter;
    QWidget m_window;
    QLineEdit* m_pEdit = nullptr;
    CZovraneView* m_pView = nullptr;
    std::vector<std::string> m_events;
    std::vector<Hovered> m_hovered;
};

class MapKeys : public ::testing::Test, public ViewRig {};

// From where Tab brings it (the first cell whole in view), each key moves
// the cursor, and the view scrolls as little as it must to keep its cell
// whole in view.
TEST_F(MapKeys, KeysMoveTheCursorAndTheViewKeepsItsCellInView)
{
    ShowAt(QSize(400, 300));
    View().horizontalScrollBar()->setValue(130);
    View().verticalScrollBar()->setValue(70);
    TabIntoView();
    EXPECT_EQ(View().CursorCell(), GridCellIndex(2, 3)) << "x 130 and y 70 cut columns 2 and rows 1";
    EXPECT_EQ(Scroll(), QPoint(130, 70)) << "the start cell is in view: nothing scrolls";
    EXPECT_TRUE(View().ShowsCursor());

    const struct {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int cell;
    } steps[] = {
        {"Right", Qt::Key_Right, Qt::NoModifier, GridCellIndex(2, 4)},
        {"Down", Qt::Key_Down, Qt::NoModifier, GridCellIndex(3, 4)},
        {"End: the row's last cell, far right", Qt::Key_End, Qt::NoModifier, GridCellIndex(3, 24)},
        {"Right at the edge stays", Qt::Key_Right, Qt::NoModifier, GridCellIndex(3, 24)},
        {"Ctrl+End: the last cell", Qt::Key_End, Qt::ControlModifier, GridCellIndex(14, 24)},
        {"Down at the bottom stays", Qt::Key_Down, Qt::NoModifier, GridCellIndex(14, 24)},
        {"Home: the row's first cell", Qt::Key_Home, Qt::NoModifier, GridCellIndex(14, 0)},
        {"Left at the edge stays", Qt::Key_Left, Qt::NoModifier, GridCellIndex(14, 0)},
        {"keypad Up", Qt::Key_Up, Qt::KeypadModifier, GridCellIndex(13, 0)},
        {"Ctrl+Home: the first cell", Qt::Key_Home, Qt::ControlModifier, 0},
        {"Up at the top stays", Qt::Key_Up, Qt::NoModifier, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        const QRect before = Shown();
        Key(step.key, step.modifiers);
        EXPECT_EQ(View().CursorCell(), step.cell);
        EXPECT_TRUE(Shown().contains(CellRect(step.cell)));
        // The least scroll: the cell touches the edge it came in over.
        const QRect cell = CellRect(step.cell);
        if (cell.right() > before.right()) {
            EXPECT_EQ(Shown().right(), cell.right());
        }
        if (cell.left() < before.left()) {
            EXPECT_EQ(Shown().left(), cell.left());
        }
        if (cell.bottom() > before.bottom()) {
            EXPECT_EQ(Shown().bottom(), cell.bottom());
        }
        if (cell.top() < before.top()) {
            EXPECT_EQ(Shown().top(), cell.top());
        }
    }
    EXPECT_TRUE(m_events.empty()) << "a move presses nothing";

    // Ctrl with an arrow, Page Down and Page Up scroll as the scroll area
    // does, and leave the cursor where it is.
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(Scroll(), QPoint(1, 0));
    Key(Qt::Key_PageDown);
    EXPECT_EQ(Scroll(), QPoint(1, View().verticalScrollBar()->maximum()));
    Key(Qt::Key_PageUp);
    EXPECT_EQ(Scroll(), QPoint(1, 0));
    EXPECT_EQ(View().CursorCell(), 0);
}

// Focus by Tab keeps the cursor's cell while it is in view; scrolled out
// of view, the cursor starts again on the first cell in view.
TEST_F(MapKeys, TheCursorComesBackWhereItWasOrOnTheFirstCellInView)
{
    ShowAt(QSize(400, 300));
    TabIntoView();
    EXPECT_EQ(View().CursorCell(), 0);
    KeysTo(GridCellIndex(1, 2));
    QTest::keyClick(&View(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(m_pEdit->hasFocus());
    TabIntoView();
    EXPECT_EQ(View().CursorCell(), GridCellIndex(1, 2));

    m_pEdit->setFocus(Qt::OtherFocusReason);
    View().horizontalScrollBar()->setValue(600); // columns 10 on in view
    View().setFocus(Qt::OtherFocusReason); // as F6 gives it
    EXPECT_EQ(View().CursorCell(), GridCellIndex(0, 10));
    EXPECT_EQ(Scroll(), QPoint(600, 0));
}

// Each armed edit done with the keys leaves the document, the signals and
// the prompter's record exactly as mouse presses on the same cells do:
// a zone's two corners, a flag, a unit's three positions and a
// hypothetical position; and Space, Return and the keypad's Enter press
// alike. The cells lie far apart, so that the keys scroll on the way.
TEST(MapKeysPress, SpaceAndEnterPressTheCursorsCellAsTheMouseDoes)
{
    enum class Way { kMouse, kSpace, kReturn, kEnter };
    struct Outcome {
        std::string doc;
        std::vector<std::string> events;
        std::vector<std::string> messages;
        std::vector<std::pair<std::string, unsigned>> victoryPresets;
    };
    const auto run = [](Way way) {
        ViewRig rig;
        CZovraneDoc& doc = rig.doc;
        rig.ShowAt(QSize(400, 300));
        if (way != Way::kMouse)
            rig.TabIntoView();
        const auto press = [&](int cell) {
            if (way == Way::kMouse) {
                rig.View().ScrollIntoView(ViewRig::CellRect(cell), true);
                const QPoint inCell = ViewRig::CellRect(cell).topLeft() + QPoint(30, 30) - rig.Scroll();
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
TEST_F(MapKeys, AHeldKeyPressesOnceAndAnUnplacedCursorOnlyShows)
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

// The hover text follows the cursor: the signal the status bar shows, and
// the view's accessible description, each change announced to screen
// readers. A press the keys make brings both up to date; the focus leaving
// the view gives the hover back to the mouse, which is off the map.
TEST_F(MapKeys, HoverTextAndAccessibleDescriptionFollowTheCursor)
{
    doc.m_victory[0].name = "Church";
    doc.m_victory[0].rowText = "0";
    doc.m_victory[0].colText = "1";
    doc.m_victory[0].pointsText = "20";
    doc.SetFlagCounts(14, 1);
    ShowAt(QSize(400, 300));
    g_accessEvents.clear();
    // As a screen reader switches Qt's accessibility on; the handler then
    // takes the events the platform would be given.
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    ASSERT_NE(platform, nullptr);
    platform->setActive(true);
    QAccessible::installUpdateHandler(RecordAccessEvent);
    const auto descriptionEvents = [this] {
        int count = 0;
        for (const SeenEvent& event : g_accessEvents)
            count += event.object == &View() && event.type == QAccessible::DescriptionChanged;
        return count;
    };
    const auto description = [this] {
        return QAccessible::queryAccessibleInterface(&View())->text(QAccessible::Description);
    };

    TabIntoView();
    ASSERT_TRUE(TextOf(0).startsWith(QStringLiteral("Row 0, Column 0 (cell 0)")));
    EXPECT_EQ(m_hovered, (std::vector<Hovered>{{0, TextOf(0)}}));
    EXPECT_EQ(description(), TextOf(0));
    EXPECT_EQ(descriptionEvents(), 1);

    Key(Qt::Key_Right);
    const QString church = TextOf(1);
    ASSERT_TRUE(church.endsWith(QStringLiteral("Church, 20 points"))) << church.toStdString();
    EXPECT_EQ(m_hovered.back(), (Hovered{1, church}));
    EXPECT_EQ(description(), church);
    EXPECT_EQ(descriptionEvents(), 2);
    EXPECT_EQ(View().HoverCell(), 1);

    // A flag placed on the cursor's cell with Enter: the text tells of it.
    doc.m_nFlagMode = kFlagPlace;
    doc.SetFlagCounts(13, 2);
    m_document.Changed(ZDocument::kModes);
    m_prompter.AnswerVictory(true, "Mill", 5);
    Key(Qt::Key_Return);
    const QString both = church + QStringLiteral("; Mill, 5 points");
    EXPECT_EQ(m_hovered.back(), (Hovered{1, both}));
    EXPECT_EQ(description(), both);
    EXPECT_EQ(descriptionEvents(), 3);

    QTest::keyClick(&View(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(m_pEdit->hasFocus());
    EXPECT_EQ(m_hovered.back(), (Hovered{-1, QString()})) << "the mouse is not on the map";
    QAccessible::installUpdateHandler(nullptr);
    platform->setActive(false);
}

// Until the keys bring or move the cursor, and whenever the view has not
// the focus, the screen shows exactly what the renderer draws; the
// highlight is a frame inside the cursor's cell and changes nothing else.
TEST_F(MapKeys, TheHighlightShowsOnlyWithTheFocusFromTheKeys)
{
    doc.m_zoneRect[0] = ZRect{60, 60, 180, 180}; // US 1 around cells (1,1)..(2,2)
    ShowAt(QSize(400, 300));
    EXPECT_EQ(OnScreen(), Rendered()) << "no focus";

    // A mouse press takes the focus and places the cursor, unshown.
    QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, QPoint(90, 90));
    ASSERT_TRUE(View().hasFocus());
    EXPECT_EQ(View().CursorCell(), GridCellIndex(1, 1));
    EXPECT_FALSE(View().ShowsCursor());
    HandlePostedEvents();
    EXPECT_EQ(OnScreen(), Rendered()) << "focus from the mouse";

    Key(Qt::Key_Right); // to (1, 2), the zone's upper right cell
    HandlePostedEvents();
    const QImage shown = OnScreen();
    const QImage rendered = Rendered();
    const QRect cell = CellRect(GridCellIndex(1, 2));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!cell.adjusted(1, 1, -1, -1).contains(x, y)) {
                ASSERT_EQ(shown.pixel(x, y), rendered.pixel(x, y)) << x << "," << y;
            }
    EXPECT_EQ(shown.pixelColor(cell.left() + 1, cell.center().y()), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(cell.left() + 2, cell.center().y()), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(cell.right() - 3, cell.top() + 10), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(cell.center().x(), cell.bottom() - 4), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(cell.right(), cell.center().y()), QColor(0, 0, 255)) << "the zone's frame stays";

    m_pEdit->setFocus(Qt::TabFocusReason);
    HandlePostedEvents();
    EXPECT_EQ(OnScreen(), Rendered()) << "the focus elsewhere";
    View().setFocus(Qt::TabFocusReason);
    HandlePostedEvents();
    EXPECT_EQ(OnScreen(), shown) << "back with Tab";
}

} // namespace
