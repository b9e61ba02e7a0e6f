// The map view with the keyboard: the cell cursor moved by the keys and
// kept in view, the hover text and the accessible description following
// it, and its highlight, drawn on screen only while the view has the focus
// from the keys.
#include "KeyedView.h"

#include "doc/ZEditMode.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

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


class MapKeys : public ::testing::Test, public KeyedView {};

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
        {"Down", Qt::Key_Down, Qt::NoModifier, GridCellIndex(4, 4)},
        {"Down to the last row whole in view", Qt::Key_Down, Qt::NoModifier, GridCellIndex(5, 4)},
        {"Down to a row out of view", Qt::Key_Down, Qt::NoModifier, GridCellIndex(6, 4)},
        {"End: the row's last cell, far right", Qt::Key_End, Qt::NoModifier, GridCellIndex(6, 24)},
        {"Right at the edge stays", Qt::Key_Right, Qt::NoModifier, GridCellIndex(6, 24)},
        {"Left", Qt::Key_Left, Qt::NoModifier, GridCellIndex(6, 23)},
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
        if (before.contains(cell)) {
            EXPECT_EQ(Shown(), before) << "the cell was in view: nothing scrolls";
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

// Zoomed, the keys move by the same cells: the view keeps the zoomed cell
// whole in view, the highlight lies inside it, and Enter presses it.
TEST_F(MapKeys, TheCursorFollowsTheZoom)
{
    ShowAt(QSize(400, 300));
    for (const double factor : {0.5, 2.0, 4.0}) {
        SCOPED_TRACE(factor);
        View().SetZoomFactor(factor);
        View().horizontalScrollBar()->setValue(0);
        View().verticalScrollBar()->setValue(0);
        m_pEdit->setFocus(Qt::TabFocusReason);
        TabIntoView();
        ASSERT_EQ(View().CursorCell(), 0);
        KeysTo(GridCellIndex(3, 6));
        const int size = int(60 * factor);
        const QRect cell = QRect(6 * size, 3 * size, size, size).translated(-Scroll());
        EXPECT_TRUE(View().viewport()->rect().contains(cell));
        HandlePostedEvents();
        EXPECT_EQ(OnScreen().pixelColor(cell.left() + 2, cell.center().y()), QColor(Qt::white));
        m_events.clear();
        Key(Qt::Key_Return);
        EXPECT_EQ(m_events, (std::vector<std::string>{"activated", "tile 81 at 390,210"}));
    }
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

// The hover is the keys' until the mouse moves: a move to where the mouse
// already was (one the window system makes up when a window comes back),
// or the map scrolled under the resting mouse, leaves it on the cursor.
TEST_F(MapKeys, TheHoverStaysWithTheKeysUntilTheMouseMoves)
{
    ShowAt(QSize(400, 300));
    const auto moveTo = [this](QPoint point) {
        QMouseEvent move(QEvent::MouseMove, point, View().viewport()->mapToGlobal(point), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(View().viewport(), &move);
    };
    moveTo(QPoint(250, 190));
    ASSERT_EQ(View().HoverCell(), GridCellIndex(3, 4));
    TabIntoView();
    EXPECT_EQ(View().HoverCell(), 0);
    moveTo(QPoint(250, 190));
    EXPECT_EQ(View().HoverCell(), 0) << "a move that goes nowhere";
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(View().HoverCell(), 0) << "a scroll";
    moveTo(QPoint(251, 190)); // map x 252: still column 4
    EXPECT_EQ(View().HoverCell(), GridCellIndex(3, 4));
    EXPECT_EQ(m_hovered.back(), (Hovered{GridCellIndex(3, 4), TextOf(GridCellIndex(3, 4))}));
}

// A zone waiting for its second corner shows its band to the cursor's
// cell, as it does to the hovered one.
TEST_F(MapKeys, TheZoneBandFollowsTheCursor)
{
    ShowAt(QSize(400, 300));
    doc.m_zoneMode[0] = kZoneFirstArmed; // US 1
    m_document.Changed(ZDocument::kModes);
    TabIntoView();
    KeysTo(GridCellIndex(1, 1));
    Key(Qt::Key_Space);
    ASSERT_EQ(doc.m_zoneMode[0], kZoneSecondArmed);
    KeysTo(GridCellIndex(2, 3));
    HandlePostedEvents();
    const QImage shown = OnScreen();
    const QColor blue = QColor::fromRgb(ZMapPainter::kUsZoneColour);
    EXPECT_EQ(shown.pixelColor(4 * 60 - 1, 90), blue) << "the band's right edge, beside row 1";
    EXPECT_EQ(shown.pixelColor(150, 3 * 60 - 1), blue) << "its bottom edge, below column 2";
}

// Until the keys bring or move the cursor, and whenever the view has not
// the focus, the screen shows exactly the map's drawing; the
// highlight is a frame inside the cursor's cell and changes nothing else.
TEST_F(MapKeys, TheHighlightShowsOnlyWithTheFocusFromTheKeys)
{
    doc.m_zoneRect[0] = ZRect{60, 60, 180, 180}; // US 1 around cells (1,1)..(2,2)
    ShowAt(QSize(400, 300));
    EXPECT_EQ(OnScreen(), Drawn()) << "no focus";

    // A mouse press takes the focus and places the cursor, unshown.
    QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, QPoint(90, 90));
    ASSERT_TRUE(View().hasFocus());
    EXPECT_EQ(View().CursorCell(), GridCellIndex(1, 1));
    EXPECT_FALSE(View().ShowsCursor());
    HandlePostedEvents();
    EXPECT_EQ(OnScreen(), Drawn()) << "focus from the mouse";

    Key(Qt::Key_Right); // to (1, 2), the zone's upper right cell
    HandlePostedEvents();
    const QImage shown = OnScreen();
    const QImage drawn = Drawn();
    const QRect cell = CellRect(GridCellIndex(1, 2));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (!cell.adjusted(1, 1, -1, -1).contains(x, y)) {
                ASSERT_EQ(shown.pixel(x, y), drawn.pixel(x, y)) << x << "," << y;
            }
    EXPECT_EQ(shown.pixelColor(cell.left() + 1, cell.center().y()), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(cell.left() + 2, cell.center().y()), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(cell.right() - 3, cell.top() + 10), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(cell.center().x(), cell.bottom() - 4), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(cell.right(), cell.center().y()), QColor(0, 0, 255)) << "the zone's frame stays";

    m_pEdit->setFocus(Qt::TabFocusReason);
    HandlePostedEvents();
    EXPECT_EQ(OnScreen(), Drawn()) << "the focus elsewhere";
    View().setFocus(Qt::TabFocusReason);
    HandlePostedEvents();
    EXPECT_EQ(OnScreen(), shown) << "back with Tab";
}

} // namespace
