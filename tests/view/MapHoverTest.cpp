// The map view under the mouse, through real mouse-move events: the hover
// text and tooltip, the zone band of a pending capture, the flag cursors,
// the next placement and the marked cell, all on screen only.
#include "DocSnapshot.h"
#include "EventWaits.h"
#include "HoveredCells.h"
#include "PaintCounter.h"
#include "ScriptedPrompter.h"
#include "doc/ZEditMode.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"
#include "view/qt/CZovraneView.h"
#include "view/qt/ZFlagCursors.h"
#include "view/qt/ZMapOverlay.h"
#include "view/render/ZMapPainter.h"
#include "ui/qt/ZDocument.h"

#include <QHBoxLayout>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <utility>
#include <vector>

using namespace ZEditMode;

// Readable failures: gtest prints a QString as its text.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

class MapHover : public ::testing::Test {
protected:
    MapHover()
        : m_pDoc(std::make_unique<CZovraneDoc>())
        , doc(*m_pDoc)
        , m_document(doc)
    {
        doc.ApplyDeployDefaults();
        doc.ApplyScenarioDefaults();
        // The view beside another widget, so that the mouse can leave it.
        auto* layout = new QHBoxLayout(&m_window);
        layout->setContentsMargins(0, 0, 0, 0);
        m_pView = new CZovraneView(m_document, m_prompter);
        m_pBeside = new QWidget;
        m_pBeside->setFixedWidth(100);
        layout->addWidget(m_pView);
        layout->addWidget(m_pBeside);
        RecordHovers(*m_pView, m_hovered);
        QObject::connect(m_pView, &CZovraneView::pressPromptChanged, [this](const QString& text) {
            m_prompts.push_back({ text, m_prompter.m_messages.size() });
        });
    }

    CZovraneView& View() const { return *m_pView; }

    void ShowAt(QSize viewSize)
    {
        m_window.resize(viewSize.width() + 100, viewSize.height());
        View().OnInitialUpdate();
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        HandlePostedEvents();
    }

    void MoveTo(QPoint point) { QTest::mouseMove(View().viewport(), point); }

    QColor OnScreen(QPoint point) const { return View().viewport()->grab().toImage().pixelColor(point); }

    std::unique_ptr<CZovraneDoc> m_pDoc;
    CZovraneDoc& doc;
    ZDocument m_document;
    ScriptedPrompter m_prompter;
    QWidget m_window;
    CZovraneView* m_pView = nullptr;
    QWidget* m_pBeside = nullptr;
    std::vector<Hovered> m_hovered;
    /// Each prompt told, with the number of messages shown before it.
    std::vector<std::pair<QString, std::size_t>> m_prompts;
};

TEST_F(MapHover, TellsTheCellUnderTheMouseOncePerCellWithoutRepainting)
{
    doc.m_deploySlots[0][0].unitType = ZRosterTexts::kRifle;
    doc.m_slotPositions[0][0][2].rowText = "2";
    doc.m_slotPositions[0][0][2].colText = "6";
    ShowAt(QSize(600, 400));
    View().horizontalScrollBar()->setValue(300);
    View().verticalScrollBar()->setValue(120);
    HandlePostedEvents();
    const std::string before = DocSnapshot(doc);
    PaintCounter paints(View().viewport());

    MoveTo(QPoint(10, 10)); // map point 310, 130: row 2, column 5
    MoveTo(QPoint(20, 40));
    MoveTo(QPoint(49, 49)); // map 349, 169: the same cell
    MoveTo(QPoint(70, 10)); // map 370, 130: column 6
    HandlePostedEvents();
    EXPECT_EQ(m_hovered,
        (std::vector<Hovered> {
            { 55, "Row 2, Column 5 (cell 55)" },
            { 56, "Row 2, Column 6 (cell 56): RIFLE, AMERICAN SIDE 0 slot 01, position 3 of 3" },
        }));
    EXPECT_EQ(paints.m_nPaints, 0);
    EXPECT_EQ(View().HoverCell(), 56);
    EXPECT_EQ(DocSnapshot(doc), before);
}

TEST_F(MapHover, LeavingTheMapOrMovingBesideItEndsTheHover)
{
    ShowAt(QSize(1600, 950)); // wider and taller than the map
    MoveTo(QPoint(1490, 890));
    MoveTo(QPoint(1550, 890)); // beside the map, still on the view
    MoveTo(QPoint(1490, 10));
    QTest::mouseMove(m_pBeside, QPoint(50, 50));
    HandlePostedEvents();
    EXPECT_EQ(m_hovered,
        (std::vector<Hovered> { { 374, "Row 14, Column 24 (cell 374)" }, { -1, QString() },
            { 24, "Row 0, Column 24 (cell 24)" }, { -1, QString() } }));
    EXPECT_EQ(View().HoverCell(), -1);
}

TEST_F(MapHover, TheTooltipIsTheHoverTextOfItsCell)
{
    doc.m_victory[0].name = "Caf\xE9"; // the game's bytes, Windows-1252
    doc.m_victory[0].rowText = "1";
    doc.m_victory[0].colText = "1";
    doc.m_victory[0].pointsText = "25";
    ShowAt(QSize(600, 400));
    MoveTo(QPoint(90, 90));
    QHelpEvent help(QEvent::ToolTip, QPoint(90, 90), View().viewport()->mapToGlobal(QPoint(90, 90)));
    QApplication::sendEvent(View().viewport(), &help);
    ASSERT_FALSE(m_hovered.empty());
    const QString expected = QString::fromUtf8("Row 1, Column 1 (cell 26): GE 1; Café, 25 points");
    EXPECT_EQ(m_hovered.back().text, expected);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), expected);

    // A change made while the mouse rests (an undo by key) shows in the open tooltip.
    doc.m_victory[0].pointsText = "30";
    m_document.Changed(ZDocument::kFlags);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), QString::fromUtf8("Row 1, Column 1 (cell 26): GE 1; Café, 30 points"));
    QToolTip::hideText();
}

TEST_F(MapHover, HoverTextFollowsWhatAPressPutsOnTheCell)
{
    doc.m_deploySlots[1][2].unitType = ZRosterTexts::kUnitTypes[8];
    doc.m_nPlaceSection = 1;
    doc.m_nPlaceSlot = 2;
    doc.m_nPlaceCount = 0;
    doc.m_nUnitPlaceMode = kPlaceArmed;
    ShowAt(QSize(600, 400));
    MoveTo(QPoint(10, 70)); // row 1, column 0: inside GE 1
    using Prompts = std::vector<std::pair<QString, std::size_t>>;
    EXPECT_EQ(m_prompts, (Prompts { { "Click position 1 of 3 for TANK, GERMAN SIDE 0 slot 03", 0 } }));
    QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, QPoint(10, 70));
    QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, QPoint(20, 80));
    EXPECT_EQ(m_hovered.back().text,
        "Row 1, Column 0 (cell 25): GE 1; TANK, GERMAN SIDE 0 slot 03, position 1 of 3; "
        "TANK, GERMAN SIDE 0 slot 03, position 2 of 3");
    QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, QPoint(20, 80));
    ASSERT_EQ(m_prompter.m_messages.size(), 1u);
    // The completion report shows with no next placement told.
    EXPECT_EQ(m_prompts,
        (Prompts { { "Click position 1 of 3 for TANK, GERMAN SIDE 0 slot 03", 0 },
            { "Click position 2 of 3 for TANK, GERMAN SIDE 0 slot 03", 0 },
            { "Click position 3 of 3 for TANK, GERMAN SIDE 0 slot 03", 0 }, { "", 0 } }));
}

TEST_F(MapHover, TheSwitchedOnZonesAreTheOnesNamed)
{
    doc.m_zoneText[1][0] = "0";
    doc.m_zoneText[1][1] = "0";
    doc.m_zoneText[1][2] = "0";
    doc.m_zoneText[1][3] = "0";
    ShowAt(QSize(600, 400));
    MoveTo(QPoint(10, 10));
    doc.m_zoneOn[1] = true;
    m_document.Changed(ZDocument::kZones); // as the scenario form does when US 2 is switched on
    EXPECT_EQ(m_hovered,
        (std::vector<Hovered> {
            { 0, "Row 0, Column 0 (cell 0): GE 1" }, { 0, "Row 0, Column 0 (cell 0): US 2; GE 1" } }));
}

TEST_F(MapHover, APendingZoneShowsItsFirstCellAndABandToTheMouse)
{
    doc.m_zoneMode[0] = kZoneSecondArmed; // first corner taken on row 1, column 1
    doc.m_zoneRect[0] = ZRect { 60, 60, 0, 0 };
    doc.m_zoneMode[5] = kZoneSecondArmed; // and a GE zone on row 4, column 6
    doc.m_zoneRect[5] = ZRect { 360, 240, 0, 0 };
    ShowAt(QSize(600, 400));
    EXPECT_EQ(OnScreen(QPoint(61, 61)), kBlue);
    EXPECT_EQ(OnScreen(QPoint(118, 63)), kBlue);
    EXPECT_EQ(OnScreen(QPoint(70, 70)), kBlack);
    EXPECT_EQ(OnScreen(QPoint(362, 242)), kRed);

    PaintCounter paints(View().viewport());
    MoveTo(QPoint(250, 190)); // row 3, column 4
    HandlePostedEvents();
    EXPECT_EQ(paints.m_nPaints, 1);
    MoveTo(QPoint(290, 230)); // the same cell
    HandlePostedEvents();
    EXPECT_EQ(paints.m_nPaints, 1);
    // The band runs from the first cell's corner to the hovered cell's far
    // corner, two pixels wide, over a light fill in the zone's colour.
    const QImage shot = View().viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(298, 150), kBlue);
    EXPECT_EQ(shot.pixelColor(299, 150), kBlue);
    EXPECT_EQ(shot.pixelColor(200, 238), kBlue);
    EXPECT_NE(shot.pixelColor(200, 150), kBlack);
    EXPECT_EQ(shot.pixelColor(302, 150), kBlack);
    // The GE zone's band goes up and left to the same cell: reversed.
    EXPECT_NE(shot.pixelColor(250, 200), shot.pixelColor(350, 200));

    paints.m_nPaints = 0; // grab() paints too
    MoveTo(QPoint(410, 190)); // row 3, column 6
    HandlePostedEvents();
    EXPECT_EQ(paints.m_nPaints, 1);
    EXPECT_NE(OnScreen(QPoint(299, 150)), kBlue) << "the band moved on";
    EXPECT_EQ(OnScreen(QPoint(419, 150)), kBlue);
}

TEST_F(MapHover, OverlaysStayOffPrintingAndTheRenderer)
{
    doc.m_zoneRect[4] = ZRect { 0, 0, 300, 900 };
    doc.m_flagCells[26].hasFlag = 1;
    doc.m_unitMarkers[27].shown = 1;
    const QImage rendered = ZMapPainter::Render(doc);
    QImage page(750, 450, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter printer(&page);
    CZovraneView::DrawFitted(printer, page.rect(), doc);
    printer.end();

    doc.m_zoneMode[1] = kZoneSecondArmed;
    doc.m_zoneRect[1] = ZRect { 120, 120, 0, 0 };
    doc.m_nFlagMode = kFlagClear;
    doc.m_nUnitPlaceMode = kPlaceArmed;
    ShowAt(QSize(600, 400));
    MoveTo(QPoint(310, 310));
    View().MarkCell(28); // row 1, column 3
    const QImage shot = View().viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(122, 150), kBlue) << "the first cell is outlined on screen";
    EXPECT_EQ(shot.pixelColor(175, 90), QColor::fromRgb(ZMapOverlay::kMarkColour))
        << "the mark shows on screen";

    EXPECT_EQ(ZMapPainter::Render(doc), rendered);
    QImage again(page.size(), QImage::Format_RGB32);
    again.fill(Qt::white);
    QPainter printerAgain(&again);
    CZovraneView::DrawFitted(printerAgain, again.rect(), doc);
    printerAgain.end();
    EXPECT_EQ(again, page);
}

TEST_F(MapHover, TheCursorSaysWhenAFlagPressIsArmed)
{
    ShowAt(QSize(600, 400));
    const QImage place = ZFlagCursors::Place().pixmap().toImage();
    const QImage clear = ZFlagCursors::Clear().pixmap().toImage();
    EXPECT_NE(place, clear);
    EXPECT_EQ(ZFlagCursors::Place().hotSpot(), ZFlagCursors::Clear().hotSpot());

    doc.m_nFlagMode = kFlagPlace;
    m_document.Changed(ZDocument::kModes); // as the scenario form does when it arms the mode
    MoveTo(QPoint(10, 10));
    QTest::mouseMove(m_pBeside, QPoint(10, 10));
    MoveTo(QPoint(10, 10)); // the mouse comes back to the map
    EXPECT_EQ(View().viewport()->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(View().viewport()->cursor().pixmap().toImage(), place);

    doc.m_nFlagMode = kFlagClear;
    m_document.Changed(ZDocument::kFlags | ZDocument::kModes); // as the scenario form does when it counts the flag off
    EXPECT_EQ(View().viewport()->cursor().pixmap().toImage(), clear);

    // With no flag counted as placed, a placing press only returns the mode
    // to idle, asking for no repaint: the cursor follows all the same.
    doc.SetFlagCounts(15, 0);
    doc.m_nFlagMode = kFlagPlace;
    m_document.Changed(ZDocument::kModes);
    MoveTo(QPoint(12, 12));
    EXPECT_EQ(View().viewport()->cursor().pixmap().toImage(), place);
    QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, QPoint(12, 12));
    EXPECT_EQ(doc.m_nFlagMode, kFlagIdle);
    EXPECT_FALSE(View().viewport()->testAttribute(Qt::WA_SetCursor));
}

TEST_F(MapHover, AMarkedCellIsScrolledIntoViewAndRingedForAMoment)
{
    ShowAt(QSize(600, 400));
    View().MarkCell(374); // row 14, column 24: the far corner
    const QPoint scroll(View().horizontalScrollBar()->value(), View().verticalScrollBar()->value());
    EXPECT_EQ(scroll, QPoint(View().horizontalScrollBar()->maximum(), View().verticalScrollBar()->maximum()));
    const QPoint ring = QPoint(1440 - ZMapOverlay::kMarkGap - 1, 870) - scroll;
    const QColor mark = QColor::fromRgb(ZMapOverlay::kMarkColour);
    // No event is handled before the grab, so the mark's timer cannot have
    // ended it yet, however slow the machine.
    EXPECT_EQ(OnScreen(ring), mark);
    EXPECT_EQ(View().MarkedCell(), 374);
    // (Qt Test's QTRY_ macros report to Qt Test, not to this test: a wait
    // that ran out would pass unseen.)
    ASSERT_TRUE(QTest::qWaitFor([&] { return View().MarkedCell() == -1; },
                                CZovraneView::kMarkMilliseconds + kWaitLimitMs))
        << "the ring goes";
    HandlePostedEvents();
    EXPECT_NE(OnScreen(ring), mark);

    // A cell already whole in view is marked where it is.
    View().MarkCell(374 - 25 - 1);
    EXPECT_EQ(QPoint(View().horizontalScrollBar()->value(), View().verticalScrollBar()->value()), scroll);
    // The middle of the map is centred.
    View().MarkCell(7 * 25 + 12); // x 720..780, y 420..480
    EXPECT_EQ(View().horizontalScrollBar()->value(), 750 - View().viewport()->width() / 2);
    EXPECT_EQ(View().verticalScrollBar()->value(), 450 - View().viewport()->height() / 2);
}

} // namespace
