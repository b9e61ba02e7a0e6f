// What the map view draws beyond the printed map: zones the scenario file
// holds without a drawn rectangle (dashed) and the labelled markers. The
// texts' pixels depend on the machine's fonts, so nothing here compares them
// with a stored picture: only labelled against unlabelled pictures, regions
// and the colours of the dots and tints.
#include "ExpectedMap.h"

#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"
#include "view/render/ZLabelPainter.h"
#include "view/render/ZMapPainter.h"

#include <QImage>
#include <QRect>
#include <QRegion>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {
using namespace ZGeometry;

constexpr ZDrawOptions kScreen = ZDrawOptions::Screen(false);
constexpr ZDrawOptions kLabelled = ZDrawOptions::Screen(true);

QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000; }

QRect CellRect(int cell)
{
    return QRect((cell % kGridColumns) * kGridCellSize, (cell / kGridColumns) * kGridCellSize, kGridCellSize,
                 kGridCellSize);
}

// Every pixel where a and b differ.
QRegion Differences(const QImage& a, const QImage& b)
{
    QRegion region;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (At(a, x, y) != At(b, x, y))
                region += QRect(x, y, 1, 1);
    return region;
}

void SetTexts(CZovraneDoc& doc, int z, int row1, int col1, int row2, int col2)
{
    doc.m_zoneText[z][0] = std::to_string(row1);
    doc.m_zoneText[z][1] = std::to_string(col1);
    doc.m_zoneText[z][2] = std::to_string(row2);
    doc.m_zoneText[z][3] = std::to_string(col2);
}

// A unit of section s in slot i with its positions in cells, its dots shown.
void Place(CZovraneDoc& doc, int s, int i, std::initializer_list<int> cells)
{
    doc.m_deploySlots[s][i].unitType = ZRosterTexts::kRifle;
    int p = 0;
    for (int cell : cells) {
        SlotPosition& pos = doc.m_slotPositions[s][i][p++];
        pos.rowText = std::to_string(cell / kGridColumns);
        pos.colText = std::to_string(cell % kGridColumns);
        pos.cell = cell;
        if (ZRosterTexts::IsHypothetical(s))
            doc.m_hypoMarkers[cell].shown = 1;
        else
            doc.m_unitMarkers[cell].shown = 1;
    }
}

void PlaceFlag(CZovraneDoc& doc, int v, int cell, const char* name)
{
    doc.m_victory[v].name = name;
    doc.m_victory[v].rowText = std::to_string(cell / kGridColumns);
    doc.m_victory[v].colText = std::to_string(cell % kGridColumns);
    doc.m_victory[v].pointsText = "20";
    doc.m_flagCells[cell].hasFlag = 1;
}

// A document with something of every kind, every zone it holds drawn.
std::unique_ptr<CZovraneDoc> EveryMarker()
{
    auto doc = std::make_unique<CZovraneDoc>();
    doc->ApplyDeployDefaults();
    for (auto& zone : doc->m_zoneText)
        for (auto& text : zone)
            text = "-1";
    SetTexts(*doc, 0, 1, 2, 3, 4); // US 1
    SetTexts(*doc, 5, 6, 10, 8, 12); // GE 2
    doc->ZoneRectFromTexts(0);
    doc->ZoneRectFromTexts(5);
    PlaceFlag(*doc, 0, GridCellIndex(5, 10), "Church");
    PlaceFlag(*doc, 1, GridCellIndex(12, 20), "Mill");
    Place(*doc, 0, 0, {GridCellIndex(2, 3), GridCellIndex(10, 1), GridCellIndex(10, 2)});
    Place(*doc, 1, 4, {GridCellIndex(7, 11), GridCellIndex(3, 20), GridCellIndex(3, 21)});
    Place(*doc, 4, 0, {GridCellIndex(2, 3)});
    Place(*doc, 5, 1, {GridCellIndex(13, 22)});
    doc->m_unitMarkers[GridCellIndex(10, 1)].highlighted = 1;
    return doc;
}

TEST(DrawOptions, ScreenWithLabelsOffIsThePrintedMapWhereEveryHeldZoneIsDrawn)
{
    const std::function<void(CZovraneDoc&)> cases[] = {
        [](CZovraneDoc&) {},                                    // as constructed: no corner texts
        [](CZovraneDoc& doc) { doc = *EveryMarker(); },         // zones, flags, every kind of dot
        [](CZovraneDoc& doc) {                                  // a zone clicked up to its first corner
            doc = *EveryMarker();
            SetTexts(doc, 1, 4, 4, 0, 0);
            doc.m_zoneText[1][2].Clear();
            doc.m_zoneText[1][3].Clear();
            doc.m_zoneRect[1] = ZRect{240, 240, 0, 0};
        },
    };
    for (const auto& make : cases) {
        auto doc = std::make_unique<CZovraneDoc>();
        make(*doc);
        QString where;
        EXPECT_TRUE(SamePixels(ZMapPainter::Render(*doc, kScreen), ZMapPainter::Render(*doc), &where))
            << where.toStdString();
    }
}

// The defaults of a new document, all but zone z unset again: one frame to look at.
void NewDocumentZone(CZovraneDoc& doc, int z)
{
    doc.ApplyScenarioDefaults();
    for (auto& text : doc.m_zoneText[4 - z])
        text = "-1";
}

struct HeldZone {
    const char* what;
    std::function<void(CZovraneDoc&)> make;
    int z;
    QRect cells; // the zone in grid columns and rows
};

// The new document's defaults, a zone clicked from its far corner first, one
// armed for capture again and one switched off with its corners kept: the
// file holds each, the map has no rectangle for it.
TEST(DrawOptions, ZonesHeldWithoutARectangleAreDashedInTheirSidesColourOnScreenOnly)
{
    const HeldZone cases[] = {
        {"US 1 of a new document", [](CZovraneDoc& doc) { NewDocumentZone(doc, 0); }, 0, QRect(8, 0, 5, 15)},
        {"GE 1 of a new document", [](CZovraneDoc& doc) { NewDocumentZone(doc, 4); }, 4, QRect(0, 0, 5, 15)},
        {"GE 3 clicked from its far corner",
         [](CZovraneDoc& doc) {
             SetTexts(doc, 6, 9, 7, 5, 3);
             doc.ZoneRectFromTexts(6);
         },
         6, QRect(3, 5, 5, 5)},
        {"US 2 armed again",
         [](CZovraneDoc& doc) {
             SetTexts(doc, 1, 2, 2, 2, 2);
             doc.m_zoneMode[1] = ZEditMode::kZoneFirstArmed;
         },
         1, QRect(2, 2, 1, 1)},
        {"US 4 switched off", [](CZovraneDoc& doc) { SetTexts(doc, 3, 0, 20, 1, 24); }, 3, QRect(20, 0, 5, 2)},
    };
    for (const HeldZone& c : cases) {
        SCOPED_TRACE(c.what);
        auto doc = std::make_unique<CZovraneDoc>();
        for (auto& zone : doc->m_zoneText)
            for (auto& text : zone)
                text = "-1";
        c.make(*doc);
        const QImage plain = ZMapPainter::Render(*doc);
        const QImage screen = ZMapPainter::Render(*doc, kScreen);
        const QRgb colour = c.z < 4 ? ZMapPainter::kUsZoneColour : ZMapPainter::kGeZoneColour;
        const QRect r(c.cells.x() * 60, c.cells.y() * 60, c.cells.width() * 60, c.cells.height() * 60);

        // Printing and the renderer show no frame for it.
        QString where;
        EXPECT_TRUE(SamePixels(plain, ExpectedTerrain(TilesOf(*doc)), &where)) << where.toStdString();
        // On screen: a frame two pixels wide just inside the zone, in dashes
        // of 8 and gaps of 4, an L of half dashes at each corner, and
        // nothing else.
        const QRegion band = QRegion(r) - QRegion(r.adjusted(2, 2, -2, -2));
        const QRegion changed = Differences(screen, plain);
        EXPECT_TRUE((changed - band).isEmpty()) << "changed outside the frame";
        for (const QRect& rect : changed)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    ASSERT_EQ(At(screen, x, y), colour) << x << ", " << y;
        for (const QPoint p : {r.topLeft(), r.topLeft() + QPoint(3, 1), r.topLeft() + QPoint(1, 3),
                               r.topLeft() + QPoint(8, 0), r.topLeft() + QPoint(15, 1), r.bottomRight(),
                               r.bottomRight() - QPoint(3, 0), r.topRight(), r.bottomLeft() - QPoint(0, 3)})
            EXPECT_EQ(At(screen, p.x(), p.y()), colour) << p.x() << ", " << p.y();
        for (const QPoint p : {r.topLeft() + QPoint(4, 0), r.topLeft() + QPoint(7, 1), r.topLeft() + QPoint(0, 4),
                               r.bottomRight() - QPoint(4, 0), r.bottomRight() - QPoint(0, 7)})
            EXPECT_EQ(At(screen, p.x(), p.y()), At(plain, p.x(), p.y())) << "a gap at " << p.x() << ", " << p.y();
    }
}

TEST(DrawOptions, LabelledDotsTakeTheirSidesColour)
{
    const auto doc = EveryMarker();
    doc->m_unitMarkers[GridCellIndex(14, 0)].shown = 1; // a dot no placed unit stands for
    const QImage off = ZMapPainter::Render(*doc, kScreen);
    const QImage on = ZMapPainter::Render(*doc, kLabelled);
    struct Dot {
        int cell;
        bool hypothetical;
        QRgb colour;
    };
    const Dot dots[] = {
        {GridCellIndex(10, 2), false, ZMapPainter::kUsUnitColour},
        {GridCellIndex(7, 11), false, ZMapPainter::kGeUnitColour},
        {GridCellIndex(3, 21), false, ZMapPainter::kGeUnitColour},
        {GridCellIndex(2, 3), true, ZMapPainter::kUsHypoColour}, // over US unit slot 01
        {GridCellIndex(13, 22), true, ZMapPainter::kGeHypoColour},
        {GridCellIndex(14, 0), false, ZMapPainter::kUnitColour},
    };
    for (const Dot& d : dots) {
        const UnitMarker& m = doc->m_unitMarkers[d.cell];
        const QRgb plain = d.hypothetical ? ZMapPainter::kHypoColour : ZMapPainter::kUnitColour;
        // The dot's inner pixels, around the marker point.
        for (const QPoint p : {QPoint(m.x - 1, m.y - 1), QPoint(m.x, m.y), QPoint(m.x - 3, m.y), QPoint(m.x + 2, m.y)}) {
            EXPECT_EQ(At(off, p.x(), p.y()), plain) << d.cell;
            EXPECT_EQ(At(on, p.x(), p.y()), d.colour) << d.cell;
        }
    }
    // The highlight ring around the unit dot keeps its colour.
    const UnitMarker& lit = doc->m_unitMarkers[GridCellIndex(10, 1)];
    EXPECT_EQ(At(on, lit.x - 6, lit.y), ZMapPainter::kHighlightColour);
    EXPECT_EQ(At(on, lit.x, lit.y), ZMapPainter::kUsUnitColour);
}

TEST(DrawOptions, LabelsChangeThePictureOnlyWhereTheMarkersAreAndTintTheZones)
{
    const auto doc = EveryMarker();
    const QImage off = ZMapPainter::Render(*doc, kScreen);
    const QImage on = ZMapPainter::Render(*doc, kLabelled);
    const QRect us1(120, 60, 180, 180);
    const QRect ge2(600, 360, 180, 180);
    QRegion markers = QRegion(us1) + ge2;
    for (int k = 0; k < kGridCellCount; ++k)
        if (doc->m_flagCells[k].hasFlag == 1 || doc->m_unitMarkers[k].shown == 1 || doc->m_hypoMarkers[k].shown == 1)
            markers += CellRect(k);
    const QRegion changed = Differences(on, off);
    EXPECT_TRUE((changed - markers).isEmpty()) << "changed outside the markers: " << (changed - markers).boundingRect().x()
                                               << ", " << (changed - markers).boundingRect().y();
    for (const QRect& place : markers)
        EXPECT_FALSE((changed & place).isEmpty()) << place.x() << ", " << place.y();

    // Inside a zone, away from its name and frame, the black map takes a
    // light tint of the side's colour.
    const QRgb blank = At(off, 290, 200);
    ASSERT_EQ(blank, qRgb(0, 0, 0));
    const QRgb usTint = At(on, 290, 200);
    EXPECT_GT(qBlue(usTint), 0);
    EXPECT_EQ(qRed(usTint), 0);
    EXPECT_LT(qBlue(usTint), 128) << "a light tint";
    const QRgb geTint = At(on, 770, 530);
    EXPECT_GT(qRed(geTint), 0);
    EXPECT_EQ(qBlue(geTint), 0);
    // The frames stay on top of the tint.
    EXPECT_EQ(At(on, 120, 200), ZMapPainter::kUsZoneColour);
    EXPECT_EQ(At(on, 779, 450), ZMapPainter::kGeZoneColour);
}

TEST(DrawOptions, FlagLabelsShowTheNamesFromTheFileInWindows1252)
{
    auto doc = std::make_unique<CZovraneDoc>();
    const int cell = GridCellIndex(4, 6);
    PlaceFlag(*doc, 0, cell, "Caf\xE9 \x80 \x92s");
    PlaceFlag(*doc, 2, cell, "Mill");
    EXPECT_EQ(ZLabelPainter::FlagText(*doc, cell), QStringLiteral("Caf\u00e9 \u20ac \u2019s, Mill"));
    EXPECT_EQ(ZLabelPainter::FlagText(*doc, cell + 1), QString());
}
} // namespace
