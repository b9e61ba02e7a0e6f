/*
 * Checks how the map view scrolls, turns mouse presses into document changes, and repaints. The
 * fixture joins a document, its change notifier, a scripted prompter and the view, and logs the
 * view's signals as strings, so a test can compare both their content and their order. Tests show
 * the view at a fixed size, set up document fields directly, click or announce a change, then read
 * the document, the log, a paint count or grabbed pixels. Repaints arrive through the event queue,
 * so it has to be drained before paints are counted. The print test at the end needs no view, only
 * a document and a painter.
 */
#include "DocSnapshot.h"
#include "EventWaits.h"
#include "PaintCounter.h"
#include "ScriptedPrompter.h"
#include "ShownView.h"
#include "doc/ZEditMode.h"
#include "doc/ZovraneDoc.h"
#include "ui/qt/ZDocument.h"
#include "view/qt/CZovraneView.h"
#include "view/render/ZMapPainter.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace ZEditMode;

namespace {
// What the view draws with the labels off.
constexpr ZDrawOptions kScreen = ZDrawOptions::Screen(false);

class MapView : public ::testing::Test {
protected:
    // Members are initialised in declaration order, not in the order of this list: m_doc must
    // exist before doc is bound to it, and document and prompter before the view receives them.
    MapView() : m_doc(std::make_unique<CZovraneDoc>()), doc(*m_doc), document(doc), view(document, prompter)
    {
        doc.ApplyDeployDefaults();
        doc.ApplyScenarioDefaults();
        // Entries read like "Tile Selected=55 at 310,130": the cell index, then the position in
        // map pixels, not viewport pixels.
        QObject::connect(&view, &CZovraneView::tileSelected, [this](int cell, int x, int y) {
            m_events.push_back(QStringLiteral("Tile Selected=%1 ").arg(cell).toStdString() + "at "
                               + std::to_string(x) + "," + std::to_string(y));
        });
        QObject::connect(&view, &CZovraneView::deployFormResetRequested,
                         [this] { m_events.push_back("reset"); });
        QObject::connect(&view, &CZovraneView::activated, [this] { m_events.push_back("activated"); });
    }

    void ShowAt(QSize size) { ShowViewAt(view, size); }

    // The point is in viewport pixels, so the scroll position is not included. The events are
    // delivered before this returns, so document and log can be checked at once; a repaint still
    // needs HandlePostedEvents.
    void Click(QPoint point, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(view.viewport(), button, Qt::NoModifier, point);
    }

    // Owns the document that doc refers to. Keep it declared first, so that it is also destroyed
    // after the notifier and the view that use it.
    std::unique_ptr<CZovraneDoc> m_doc;
    CZovraneDoc& doc;
    ZDocument document;
    ScriptedPrompter prompter;
    CZovraneView view;
    std::vector<std::string> m_events;
};

TEST_F(MapView, NamesItself)
{
    EXPECT_EQ(view.objectName(), QStringLiteral("mapView"));
    EXPECT_EQ(view.accessibleName(), QStringLiteral("Map"));
}

TEST_F(MapView, ScrollBarsSpanTheMapMinusTheViewport)
{
    ShowAt(QSize(600, 400));
    const QSize port = view.viewport()->size();
    // The map is 1500 by 900 pixels, 25 columns by 15 rows of 60. The viewport's real size is used
    // because it can differ from the size asked for.
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 1500 - port.width());
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 900 - port.height());
    EXPECT_EQ(view.horizontalScrollBar()->pageStep(), 1500);
    EXPECT_EQ(view.verticalScrollBar()->pageStep(), 900);
    EXPECT_EQ(view.horizontalScrollBar()->singleStep(), 1);
    EXPECT_EQ(view.verticalScrollBar()->singleStep(), 1);

    // Larger than the map both ways, so there is nothing left to scroll.
    view.resize(1700, 1000);
    HandlePostedEvents();
    EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(view.verticalScrollBar()->maximum(), 0);
}

TEST_F(MapView, PressAddsTheScrollPosition)
{
    ShowAt(QSize(600, 400));
    view.horizontalScrollBar()->setValue(300);
    view.verticalScrollBar()->setValue(120);
    // 10 + 300 = 310 and 10 + 120 = 130 on the map: column 310 / 60 = 5, row 130 / 60 = 2, cell 2
    // * 25 + 5 = 55.
    Click(QPoint(10, 10));
    EXPECT_EQ(m_events, (std::vector<std::string>{"activated", "Tile Selected=55 at 310,130"}));
}

TEST_F(MapView, OtherButtonsOnlyActivate)
{
    ShowAt(QSize(600, 400));
    const std::string before = DocSnapshot(doc);
    Click(QPoint(100, 100), Qt::RightButton);
    EXPECT_EQ(DocSnapshot(doc), before);
    EXPECT_EQ(m_events, std::vector<std::string>{"activated"});
}

TEST_F(MapView, PlacementReportsThroughThePrompterAndResetsTheForm)
{
    ShowAt(QSize(600, 400));
    doc.m_nPlaceSection = 4;
    doc.m_nPlaceSlot = 0;
    doc.m_nHypoPlaceMode = kPlaceArmed;
    Click(QPoint(70, 70));
    // An assertion, not an expectation, because the next lines index the first message.
    ASSERT_EQ(prompter.m_messages.size(), 1u);
    EXPECT_EQ(prompter.m_messages[0].text, "Hypothetical position created.");
    EXPECT_EQ(prompter.m_messages[0].type, 0);
    // The reset comes after the selection is reported. Point 70,70 lies in row 1, column 1, hence
    // cell 1 * 25 + 1 = 26.
    EXPECT_EQ(m_events, (std::vector<std::string>{"activated", "Tile Selected=26 at 70,70", "reset"}));
    EXPECT_EQ(doc.m_hypoMarkers[26].shown, 1);
}

TEST_F(MapView, FlagPlacingRunsTheVictoryDialogOfThePrompter)
{
    ShowAt(QSize(600, 400));
    doc.SetFlagCounts(13, 2);
    doc.m_victory[1].pointsText = "12";
    doc.m_nFlagMode = kFlagPlace;
    // The answer must be scripted before the click, since the dialog is run during it.
    prompter.AnswerVictory(true, "Crossroads", 30);
    Click(QPoint(130, 70)); // row 1, column 2
    ASSERT_EQ(prompter.m_victoryPresets.size(), 1u);
    // The dialog is preset from the entry being filled: its points text "12" arrives as the number
    // 12.
    EXPECT_EQ(prompter.m_victoryPresets[0], (std::pair<std::string, unsigned>{"None", 12}));
    EXPECT_EQ(doc.m_victory[1].name.Str(), "Crossroads");
    EXPECT_EQ(doc.m_victory[1].pointsText.Str(), "30");
    EXPECT_EQ(doc.m_victory[1].rowText.Str(), "1");
    EXPECT_EQ(doc.m_victory[1].colText.Str(), "2");
}

TEST_F(MapView, OnePressPaintsOnceHoweverManyModesAskForIt)
{
    ShowAt(QSize(600, 400));
    PaintCounter counter(view.viewport());
    // Drains paints still pending from showing the view, which would otherwise be counted against
    // the first click.
    HandlePostedEvents();
    counter.m_nPaints = 0;

    // Clearing, two second corners and a unit position each ask for a repaint.
    doc.SetFlagCounts(14, 1);
    doc.m_nFlagMode = kFlagClear;
    doc.m_zoneMode[0] = kZoneSecondArmed;
    doc.m_zoneMode[7] = kZoneSecondArmed;
    doc.m_nUnitPlaceMode = kPlaceArmed;
    Click(QPoint(10, 10));
    HandlePostedEvents();
    EXPECT_EQ(counter.m_nPaints, 1);

    counter.m_nPaints = 0;
    Click(QPoint(10, 10)); // nothing armed but the unit's second position
    HandlePostedEvents();
    EXPECT_EQ(counter.m_nPaints, 1);

    counter.m_nPaints = 0;
    doc.m_nUnitPlaceMode = kPlaceIdle;
    Click(QPoint(10, 10)); // nothing armed: no repaint
    HandlePostedEvents();
    EXPECT_EQ(counter.m_nPaints, 0);
}

// The view follows the document's change signal and nothing else: each
// announced change of a drawn part repaints it once, a change of a part the
// map does not draw repaints nothing, and a change that is not announced is
// not looked for on a mouse move.
TEST_F(MapView, RepaintsOncePerAnnouncedChangeAndNeverOnAMove)
{
    ShowAt(QSize(600, 400));
    PaintCounter counter(view.viewport());
    const struct {
        ZDocument::Parts parts;
        int paints;
    } cases[] = {
        {ZDocument::kMap, 1},    {ZDocument::kZones, 1}, {ZDocument::kFlags, 1},
        {ZDocument::kDots, 1},   {ZDocument::kAll, 1},   {ZDocument::kRoster, 0},
        {ZDocument::kTexts, 0},  {ZDocument::kModes, 0}, {ZDocument::kSwitches, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts.toInt());
        counter.m_nPaints = 0;
        document.Changed(c.parts);
        HandlePostedEvents();
        EXPECT_EQ(counter.m_nPaints, c.paints);
    }

    // Changes gathered in a batch are one change, one repaint.
    counter.m_nPaints = 0;
    {
        // The batch holds back both announcements until it goes out of scope. Draining the queue
        // inside the block proves that no repaint was even requested, rather than just not yet
        // delivered.
        const ZDocument::Batch batch(document);
        document.Changed(ZDocument::kZones);
        document.Changed(ZDocument::kFlags);
        HandlePostedEvents();
        EXPECT_EQ(counter.m_nPaints, 0) << "nothing before the batch ends";
    }
    HandlePostedEvents();
    EXPECT_EQ(counter.m_nPaints, 1);

    // Moves over the map, within a cell and across cells, change nothing.
    counter.m_nPaints = 0;
    doc.m_nFlagMode = kFlagPlace; // written behind the document's back
    for (const QPoint point : {QPoint(10, 10), QPoint(20, 30), QPoint(130, 70), QPoint(300, 200)})
        QTest::mouseMove(view.viewport(), point);
    HandlePostedEvents();
    EXPECT_EQ(counter.m_nPaints, 0);
    EXPECT_FALSE(view.viewport()->testAttribute(Qt::WA_SetCursor)) << "an unannounced mode is not polled for";
    document.Changed(ZDocument::kModes);
    // Checked without draining the queue, so the cursor has to be set within the Changed call
    // itself.
    EXPECT_TRUE(view.viewport()->testAttribute(Qt::WA_SetCursor)) << "the announced mode shows at once";
}

// The view's terrain is drawn anew on an announced map change, and only then.
TEST_F(MapView, TerrainFollowsAnAnnouncedMapChange)
{
    doc.OnNewDocument();
    ShowAt(QSize(600, 400));
    for (MapCell& cell : doc.m_mapCells)
        cell.tile = 5;
    document.Changed(ZDocument::kMap);
    HandlePostedEvents();
    // Both pictures need the same pixel format, or the comparison could fail on equal colours.
    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage map = ZMapPainter::Render(doc, kScreen).copy(QRect(QPoint(0, 0), shown.size()));
    EXPECT_EQ(shown, map);

    for (MapCell& cell : doc.m_mapCells)
        cell.tile = 7;
    // Without this guard the next comparison would prove nothing: if both tiles looked alike,
    // stale and fresh terrain could not be told apart.
    ASSERT_NE(ZMapPainter::Render(doc, kScreen).copy(QRect(QPoint(0, 0), shown.size())), shown) << "tiles 5 and 7 differ";
    view.Repaint(); // a repaint with no change announced keeps the cached terrain
    HandlePostedEvents();
    EXPECT_EQ(view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32), shown);
    document.Changed(ZDocument::kMap);
    HandlePostedEvents();
    EXPECT_EQ(view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32),
              ZMapPainter::Render(doc, kScreen).copy(QRect(QPoint(0, 0), shown.size())));
}

TEST_F(MapView, PaintsTheMapShiftedByTheScrollPosition)
{
    // The right and bottom edges are exclusive: the zone covers map x 300 to 359, which is
    // viewport x 0 to 59 after scrolling by 300.
    doc.m_zoneRect[4] = ZRect{300, 120, 360, 180}; // GE zone 1 on one cell
    ShowAt(QSize(600, 400));
    view.horizontalScrollBar()->setValue(300);
    view.verticalScrollBar()->setValue(120);
    HandlePostedEvents();
    const QImage shot = view.viewport()->grab().toImage();
    EXPECT_EQ(shot.pixelColor(0, 30), QColor(255, 0, 0));   // the zone's left edge at map x 300
    EXPECT_EQ(shot.pixelColor(59, 30), QColor(255, 0, 0));  // its right edge at map x 359
    EXPECT_EQ(shot.pixelColor(30, 30), QColor(0, 0, 0));    // the black empty map inside it
    EXPECT_EQ(shot.pixelColor(60, 30), QColor(90, 90, 90)); // the next cell's grid line
}

TEST_F(MapView, PaneLargerThanTheMapShowsANeutralSurround)
{
    ShowAt(QSize(1700, 1000));
    const QImage shot = view.viewport()->grab().toImage();
    // Pixel 1500 exists only if the shot is at least 1501 wide; likewise row 900 needs a height of
    // 901.
    ASSERT_GE(shot.width(), 1501);
    ASSERT_GE(shot.height(), 901);
    EXPECT_EQ(shot.pixelColor(1499, 899), QColor(90, 90, 90)); // the map's outer border
    EXPECT_EQ(shot.pixelColor(1500, 10), QColor(64, 64, 64));
    EXPECT_EQ(shot.pixelColor(10, 900), QColor(64, 64, 64));
    EXPECT_EQ(shot.pixelColor(shot.width() - 1, shot.height() - 1), QColor(64, 64, 64));
}

TEST(MapViewPrint, FitsTheMapOnThePageKeepingItsShape)
{
    struct Row {
        const char* name;
        QSize page;
        QPoint inside, outside;
    };
    // The smaller of the two ratios sets the scale. For 750 by 900 that is min(0.5, 1) = 0.5,
    // giving 750 by 450, so y 460 is blank; for 1500 by 300 it is a third, giving 500 by 300, so x
    // 510 is blank. Each inside point falls on map point 30,30, the middle of the first cell and
    // clear of grid lines. An outside point of -1,-1 means the map fills the page.
    const Row rows[] = {
        {"tall page: half size", QSize(750, 900), QPoint(15, 15), QPoint(15, 460)},
        {"wide page: a third", QSize(1500, 300), QPoint(10, 10), QPoint(510, 150)},
        {"twice the map", QSize(3000, 1800), QPoint(60, 60), QPoint(-1, -1)},
    };
    auto doc = std::make_unique<CZovraneDoc>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QImage page(row.page, QImage::Format_RGB32);
        // White marks what the map leaves uncovered; a new QImage has undefined pixels.
        page.fill(Qt::white);
        QPainter painter(&page);
        CZovraneView::DrawFitted(painter, page.rect(), *doc);
        // Ends painting before the page's pixels are read.
        painter.end();
        EXPECT_EQ(page.pixelColor(row.inside), QColor(0, 0, 0));
        if (row.outside.x() >= 0)
            EXPECT_EQ(page.pixelColor(row.outside), QColor(Qt::white));
        else
            EXPECT_EQ(page.pixelColor(3000 - 30, 1800 - 30), QColor(0, 0, 0));
    }
}

} // namespace
