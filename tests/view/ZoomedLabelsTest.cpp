// View > Label Markers away from 100 %: the texts keep their size on screen
// and stand by their markers' places, over the map scaled as it is without
// them. Fonts differ between machines, so the texts' boxes are found in the
// screen (where it differs from the scaled map without texts) and measured
// against the same boxes found at 100 %.
#include "EventWaits.h"
#include "ExampleMapView.h"
#include "RosterPlace.h"
#include "ScaledMap.h"
#include "ShownView.h"
#include "doc/ZGeometry.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"
#include "view/render/ZDrawOptions.h"
#include "view/render/ZMapPainter.h"

#include <QImage>
#include <QRect>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

using namespace ZGeometry;

namespace {
// The labelled map without its texts, as the view scales it.
constexpr ZDrawOptions kWithoutTexts{true, true, false};

// The four texts of the fixture, each by its marker.
enum Kind { kZoneName, kFlagName, kUnitNumbers, kHypoNumbers };
const char* const kKindNames[] = {"zone name", "flag name", "unit's numbers", "hypothetical numbers"};

// Cells of the fixture's markers, apart enough that no two texts touch at
// any zoom, and close enough to be in view together at 200 %.
const int kFlagCell = GridCellIndex(3, 8);
const int kUnitCell = GridCellIndex(6, 4);
const int kHypoCell = GridCellIndex(6, 9);

QPoint OnScreen(QPoint map, double factor, QPoint scroll)
{
    return QPoint(int(std::lround(map.x() * factor)), int(std::lround(map.y() * factor))) - scroll;
}

// The bounding rectangles of the connected regions (4-neighbours) of
// viewport pixels where shown differs from what expected shows.
std::vector<QRect> Blobs(const QImage& shown, const ScaledMap& expected)
{
    const int w = shown.width();
    const int h = shown.height();
    std::vector<char> differs(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            differs[std::size_t(y) * w + x] = !expected.Shows(x, y, shown.pixel(x, y));
    std::vector<QRect> blobs;
    std::vector<QPoint> stack;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!differs[std::size_t(y) * w + x])
                continue;
            QRect blob(x, y, 1, 1);
            differs[std::size_t(y) * w + x] = 0;
            stack.push_back(QPoint(x, y));
            while (!stack.empty()) {
                const QPoint p = stack.back();
                stack.pop_back();
                blob |= QRect(p, QSize(1, 1));
                for (const QPoint& q : {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h || !differs[std::size_t(q.y()) * w + q.x()])
                        continue;
                    differs[std::size_t(q.y()) * w + q.x()] = 0;
                    stack.push_back(q);
                }
            }
            blobs.push_back(blob);
        }
    return blobs;
}

class ZoomedLabels : public ExampleMapView {
protected:
    ZoomedLabels()
    {
        // US 1 on cells rows 2 to 4, columns 3 to 5, and no other zone.
        for (auto& zone : doc.m_zoneText)
            for (auto& text : zone)
                text = "-1";
        const char* const us1[] = {"2", "3", "4", "5"};
        for (int t = 0; t < 4; ++t)
            doc.m_zoneText[0][t] = us1[t];
        doc.ZoneRectFromTexts(0);
        // Victory location 1, "Mill".
        doc.m_victory[0].name = "Mill";
        doc.m_victory[0].rowText = std::to_string(kFlagCell / kGridColumns);
        doc.m_victory[0].colText = std::to_string(kFlagCell % kGridColumns);
        doc.m_victory[0].pointsText = "20";
        doc.m_flagCells[kFlagCell].hasFlag = 1;
        // Slot 05 of AMERICAN SIDE 0 and slot 02 of the GE hypothetical section.
        doc.m_deploySlots[0][4].unitType = ZRosterTexts::kRifle;
        PlaceAt(doc, 0, 4, 0, kUnitCell / kGridColumns, kUnitCell % kGridColumns);
        doc.m_unitMarkers[kUnitCell].shown = 1;
        doc.m_deploySlots[5][1].unitType = ZRosterTexts::kRifle;
        PlaceAt(doc, 5, 1, 0, kHypoCell / kGridColumns, kHypoCell % kGridColumns);
        doc.m_hypoMarkers[kHypoCell].shown = 1;
    }

    void SetUp() override
    {
        ExampleMapView::SetUp();
        ASSERT_EQ(doc.m_zoneRect[0], (ZRect{180, 120, 360, 300}));
        ShowViewAt(view, QSize(900, 700));
        view.SetLabelMarkers(true);
    }

    void ShowAt(double factor, QPoint scroll)
    {
        ZoomTo(factor);
        view.horizontalScrollBar()->setValue(scroll.x());
        view.verticalScrollBar()->setValue(scroll.y());
        HandlePostedEvents();
    }

    // Whether box stands where the text of kind stands by its marker on
    // the screen as shown now: beside the marker, clear of its dot or
    // picture, no farther from it than at 100 % or, above 100 %, than that
    // distance grown with the map.
    bool StandsBy(Kind kind, const QRect& box) const
    {
        const double f = view.Zoom().Factor();
        const double grow = std::max(f, 1.0);
        const QPoint scroll = view.ScrollPosition();
        switch (kind) {
        case kZoneName: {
            // Just inside the zone's top-left corner.
            const QPoint corner = OnScreen(QPoint(doc.m_zoneRect[0].left, doc.m_zoneRect[0].top), f, scroll);
            const QPoint in = box.topLeft() - corner;
            return in.x() > 0 && in.y() > 0 && in.x() <= 3 * grow + 1 && in.y() <= 3 * grow + 1;
        }
        case kFlagName: {
            // Above the flag picture, centred on it.
            const FlagCell& flag = doc.m_flagCells[kFlagCell];
            const QPoint top = OnScreen(QPoint(flag.x + kFlagWidth / 2, flag.y), f, scroll);
            const int gap = top.y() - box.bottom();
            return gap > 0 && gap <= 2 * grow + 1 && std::abs(box.center().x() - top.x()) <= 1;
        }
        case kUnitNumbers: {
            // Right of the dot and its highlight ring, level with it.
            const UnitMarker& m = doc.m_unitMarkers[kUnitCell];
            const QPoint dot = OnScreen(QPoint(m.x, m.y), f, scroll);
            const int gap = box.left() - dot.x();
            return gap > ZMapPainter::kHighlightDiameter / 2 * f && gap <= 8 * grow + 1
                && std::abs(box.center().y() - dot.y()) <= 1;
        }
        case kHypoNumbers: {
            // Below the dot, from a little left of it.
            const HypoMarker& m = doc.m_hypoMarkers[kHypoCell];
            const QPoint dot = OnScreen(QPoint(m.x, m.y), f, scroll);
            const int below = box.top() - dot.y();
            const int left = dot.x() - box.left();
            return below > ZMapPainter::kHypoDiameter / 2 * f && below <= 14 * grow && left > 0 && left <= 8 * grow + 1;
        }
        }
        return false;
    }

    // The texts' boxes on the screen as shown now, each matched with the
    // kind of text that stands by its marker there; what stands nowhere or
    // is matched twice is reported in problems.
    std::map<Kind, QRect> Boxes(std::string& problems)
    {
        HandlePostedEvents();
        const QImage shown = Shown();
        const QImage map = ZMapPainter::Render(doc, kWithoutTexts);
        std::map<Kind, QRect> boxes;
        for (const QRect& blob : Blobs(shown, ScaledMap(map, view.Zoom().Factor(), view.ScrollPosition()))) {
            int matched = 0;
            for (const Kind kind : {kZoneName, kFlagName, kUnitNumbers, kHypoNumbers})
                if (StandsBy(kind, blob) && !boxes.contains(kind)) {
                    boxes[kind] = blob;
                    ++matched;
                }
            if (matched != 1)
                problems += QStringLiteral("a difference at %1,%2 %3x%4 is by %5 markers; ")
                                .arg(blob.x())
                                .arg(blob.y())
                                .arg(blob.width())
                                .arg(blob.height())
                                .arg(matched)
                                .toStdString();
        }
        return boxes;
    }

    std::map<Kind, QRect> BoxesAtActualSize()
    {
        ShowAt(1.0, QPoint(0, 0));
        std::string problems;
        std::map<Kind, QRect> boxes = Boxes(problems);
        EXPECT_EQ(problems, "");
        return boxes;
    }
};

// Shrunk or enlarged, the map shows each text as large as at 100 % by its
// marker, and nothing else differs from the scaled labelled map. Below 50 %
// the slot numbers are left out; the zone's and the flag's names stay.
TEST_F(ZoomedLabels, TextsKeepTheirSizeByTheirMarkersAtEveryZoom)
{
    const std::map<Kind, QRect> actual = BoxesAtActualSize();
    ASSERT_EQ(actual.size(), 4u) << "every text is in view at 100 %";
    const struct {
        const char* name;
        double factor;
        QPoint scroll;
        bool numbers;
    } rows[] = {
        {"25 %", 0.25, QPoint(0, 0), false},
        {"33 %", 0.33, QPoint(0, 0), false},
        {"50 %", 0.5, QPoint(0, 0), true},
        {"Fit", kFit, QPoint(0, 0), true},
        {"150 %, scrolled", 1.5, QPoint(150, 100), true},
        {"200 %, scrolled", 2.0, QPoint(330, 200), true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ShowAt(row.factor, row.scroll);
        std::string problems;
        const std::map<Kind, QRect> boxes = Boxes(problems);
        EXPECT_EQ(problems, "");
        for (const Kind kind : {kZoneName, kFlagName, kUnitNumbers, kHypoNumbers}) {
            SCOPED_TRACE(kKindNames[kind]);
            const bool shown = kind == kZoneName || kind == kFlagName || row.numbers;
            ASSERT_EQ(boxes.contains(kind), shown);
            if (shown) {
                EXPECT_EQ(boxes.at(kind).size(), actual.at(kind).size());
            }
        }
    }
}

// The texts follow the document and the scroll at 200 %: a renamed flag's
// text is as wide as the new name at 100 %, a freed slot's number goes, and
// a scroll moves every text with the map.
TEST_F(ZoomedLabels, TextsFollowTheDocumentAndTheScroll)
{
    ShowAt(2.0, QPoint(330, 200));
    std::string problems;
    const std::map<Kind, QRect> before = Boxes(problems);
    ASSERT_EQ(before.size(), 4u) << problems;

    doc.m_victory[0].name = "Old Mill";
    document.Changed(ZDocument::kFlags);
    doc.m_deploySlots[0][4].unitType = ZRosterTexts::kFreeSlot;
    document.Changed(ZDocument::kRoster);
    const std::map<Kind, QRect> renamed = Boxes(problems);
    EXPECT_EQ(problems, "");
    EXPECT_FALSE(renamed.contains(kUnitNumbers));
    ASSERT_TRUE(renamed.contains(kFlagName));
    EXPECT_GT(renamed.at(kFlagName).width(), before.at(kFlagName).width());

    view.horizontalScrollBar()->setValue(300);
    view.verticalScrollBar()->setValue(185);
    const std::map<Kind, QRect> scrolled = Boxes(problems);
    EXPECT_EQ(problems, "");
    for (const auto& [kind, box] : renamed) {
        SCOPED_TRACE(kKindNames[kind]);
        ASSERT_TRUE(scrolled.contains(kind));
        EXPECT_EQ(scrolled.at(kind), box.translated(30, 15));
    }

    const std::map<Kind, QRect> actual = BoxesAtActualSize();
    EXPECT_EQ(actual.at(kFlagName).width(), renamed.at(kFlagName).width());
}
} // namespace
