// The map drawing: terrain, grid, zones, flags and dots, checked pixel by
// pixel on 1500 x 900 pictures.
#include "ExpectedMap.h"

#include "doc/ZovraneDoc.h"
#include "view/render/ZMapImages.h"
#include "view/render/ZMapPainter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {
using namespace ZGeometry;

// These expected colours are written out as numbers and not taken from the painter, so a colour
// changed there makes the tests fail. qRgb sets alpha to 255, the value At gives as well.
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kGrey = qRgb(90, 90, 90);
const QRgb kBlue = qRgb(0, 0, 255);
const QRgb kRed = qRgb(255, 0, 0);
const QRgb kHighlight = qRgb(19, 140, 240);
const QRgb kYellow = qRgb(255, 255, 100);
const QRgb kMagenta = qRgb(232, 0, 232);

// Forces alpha to 255, so a comparison with the constants above depends on red, green and blue
// alone, whatever format the picture has.
QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000; }

// Gives each test a document of its own, because googletest builds a new fixture object per test.
// The tests poke the document's fields directly and then render it.
class MapPainterTest : public testing::Test {
protected:
    std::unique_ptr<CZovraneDoc> m_pDoc = std::make_unique<CZovraneDoc>();
    // Must stay below m_pDoc: members are initialised in the order declared, and this reference
    // binds to what m_pDoc points to.
    CZovraneDoc& doc = *m_pDoc;

    // Takes grid cells counted from 0, both corners included, and writes them as texts in the
    // order row, column, row, column; ZoneRectFromTexts then turns them into the zone's rectangle.
    // Zones 0..3 are American, 4..7 German. Column 2 starts at pixel x 2 * 60 = 120.
    void SetZone(int z, int row1, int col1, int row2, int col2)
    {
        doc.m_zoneText[z][0] = std::to_string(row1);
        doc.m_zoneText[z][1] = std::to_string(col1);
        doc.m_zoneText[z][2] = std::to_string(row2);
        doc.m_zoneText[z][3] = std::to_string(col2);
        doc.ZoneRectFromTexts(z);
    }
};

TEST_F(MapPainterTest, BlankMapIsBlackUnderTheGreyGrid)
{
    // The constructor alone gives the blank map; OnNewDocument is not called first.
    const QImage image = ZMapPainter::Render(doc);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    QString where;
    EXPECT_TRUE(SamePixels(image, ExpectedTerrain(TilesOf(doc)), &where)) << where.toStdString();

    // Inner lines two pixels wide, the outer border one pixel.
    struct Probe {
        int x, y;
        QRgb colour;
    };
    // Pixel 59 is the last of one 60-pixel cell and 60 the first of the next, so together they
    // make the two-pixel line. At 0, 1499 and 899 there is no neighbour cell to add a second
    // pixel.
    for (const Probe& p : {Probe{58, 30, kBlack}, Probe{59, 30, kGrey}, Probe{60, 30, kGrey}, Probe{61, 30, kBlack},
             Probe{30, 58, kBlack}, Probe{30, 59, kGrey}, Probe{30, 60, kGrey}, Probe{30, 61, kBlack},
             Probe{0, 30, kGrey}, Probe{1, 30, kBlack}, Probe{1499, 30, kGrey}, Probe{1498, 30, kBlack},
             Probe{30, 0, kGrey}, Probe{30, 1, kBlack}, Probe{30, 899, kGrey}, Probe{30, 898, kBlack}})
        EXPECT_EQ(At(image, p.x, p.y), p.colour) << "(" << p.x << ", " << p.y << ")";
}

TEST_F(MapPainterTest, ZoneFramesLieOnTheOuterPixelsOfTheirCornerCells)
{
    SetZone(0, 1, 2, 3, 4); // US 1: rows 1..3, columns 2..4 -> x 120..299, y 60..239
    const QImage image = ZMapPainter::Render(doc);
    // The loops take in the corners and the places where grid lines meet the frame, so blue must
    // also cover the grey there.
    for (int x = 120; x < 300; ++x) {
        EXPECT_EQ(At(image, x, 60), kBlue) << x;
        EXPECT_EQ(At(image, x, 239), kBlue) << x;
    }
    for (int y = 60; y < 240; ++y) {
        EXPECT_EQ(At(image, 120, y), kBlue) << y;
        EXPECT_EQ(At(image, 299, y), kBlue) << y;
    }
    // Just outside and just inside the frame: grid and black as before.
    EXPECT_EQ(At(image, 119, 100), kGrey);
    EXPECT_EQ(At(image, 121, 100), kBlack);
    EXPECT_EQ(At(image, 150, 59), kGrey);
    EXPECT_EQ(At(image, 150, 61), kBlack);
    EXPECT_EQ(At(image, 179, 100), kGrey); // an inner grid line stays grey
    EXPECT_EQ(At(image, 300, 100), kGrey);
}

TEST_F(MapPainterTest, GermanZonesAreDrawnRedOverAmericanOnes)
{
    // US zone z and GE zone z + 4 on the same cells: red wins everywhere.
    for (int z = 0; z < 4; ++z) {
        // Zone z spans columns 2..2 + z, so the right edge moves from x 179 for z = 0 to 359 for z
        // = 3. The probes take the shared left edge, the first and last right edge and the bottom
        // of the widest frame.
        SetZone(z, 2, 2, 3, 2 + z);
        SetZone(z + 4, 2, 2, 3, 2 + z);
    }
    const QImage same = ZMapPainter::Render(doc);
    for (const auto& [x, y] : {std::pair{120, 130}, std::pair{179, 150}, std::pair{359, 150}, std::pair{300, 239}})
        EXPECT_EQ(At(same, x, y), kRed) << x << ", " << y;

    // With the German zones moved to row 9, column 9 (x and y 540..599), the same pixels must turn
    // blue: the American frames were drawn too and only covered.
    for (int z = 4; z < 8; ++z)
        SetZone(z, 9, 9, 9, 9);
    const QImage apart = ZMapPainter::Render(doc);
    for (const auto& [x, y] : {std::pair{120, 130}, std::pair{179, 150}, std::pair{359, 150}, std::pair{300, 239}})
        EXPECT_EQ(At(apart, x, y), kBlue) << x << ", " << y;
    EXPECT_EQ(At(apart, 540, 560), kRed);
}

TEST_F(MapPainterTest, RectanglesWithoutAreaDrawNothing)
{
    struct Case {
        const char* what;
        ZRect rect;
    };
    const Case cases[] = {
        {"second corner left of the first", ZRect{300, 60, 120, 240}},
        {"second corner above the first", ZRect{120, 240, 300, 60}},
        {"only the first corner taken", ZRect{120, 60, 0, 0}},
        {"the empty rectangle", ZRect{0, 0, 0, 0}},
        {"zero width", ZRect{120, 60, 120, 240}},
    };
    const QImage plain = ZMapPainter::Render(doc);
    for (const Case& c : cases) {
        // Set past the text fields, so the painter gets the rectangle exactly as listed (left,
        // top, right, bottom). Index 0 tries an American zone, 5 a German one.
        doc.m_zoneRect[0] = c.rect;
        doc.m_zoneRect[5] = c.rect;
        QString where;
        EXPECT_TRUE(SamePixels(ZMapPainter::Render(doc), plain, &where)) << c.what << ": " << where.toStdString();
    }
}

TEST_F(MapPainterTest, SingleCellZoneIsFramedExactlyOnTheCellOutline)
{
    SetZone(6, 4, 7, 4, 7); // GE 3 on grid cell row 4, column 7: x 420..479, y 240..299
    const QImage image = ZMapPainter::Render(doc);
    // One i walks all four sides at once, each 60 pixels long with both corners.
    for (int i = 0; i < 60; ++i) {
        EXPECT_EQ(At(image, 420 + i, 240), kRed);
        EXPECT_EQ(At(image, 420 + i, 299), kRed);
        EXPECT_EQ(At(image, 420, 240 + i), kRed);
        EXPECT_EQ(At(image, 479, 240 + i), kRed);
    }
    // Pixels 419 and 480 belong to the neighbour cells and keep their grid grey. The frame is one
    // pixel thick, so (421, 241) is map again.
    EXPECT_EQ(At(image, 419, 270), kGrey);
    EXPECT_EQ(At(image, 480, 270), kGrey);
    EXPECT_EQ(At(image, 421, 241), kBlack);
}

TEST_F(MapPainterTest, FlagIsCopiedOpaqueAtItsCell)
{
    // Grid cells are numbered along rows of 1500 / 60 = 25, so 26 is 1 * 25 + 1. The flag starts
    // 20 pixels into its cell: 60 + 20 = 80.
    doc.m_flagCells[26].hasFlag = 1; // row 1, column 1: image at (80, 80)
    doc.m_flagCells[27].hasFlag = 2; // only exactly 1 shows a flag
    const QImage image = ZMapPainter::Render(doc);
    const QImage& flag = ZMapImages::Flag();
    ASSERT_EQ(flag.size(), QSize(kFlagWidth, kFlagHeight));
    for (int y = 0; y < kFlagHeight; ++y)
        for (int x = 0; x < kFlagWidth; ++x)
            ASSERT_EQ(At(image, 80 + x, 80 + y), At(flag, x, y)) << x << ", " << y;
    // At 22 x 16 the flag covers x 80..101 and y 80..95, so 79, 102 and 96 are the first pixels
    // beyond it. A flag in cell 27 would start at x 140.
    EXPECT_EQ(At(image, 79, 85), kBlack);
    EXPECT_EQ(At(image, 102, 85), kBlack);
    EXPECT_EQ(At(image, 85, 96), kBlack);
    EXPECT_EQ(At(image, 145, 85), kBlack); // cell 27's place stays empty
}

// The mark function sets the one field that brings up this kind of dot. It is a plain function
// pointer, so the lambdas in the list below must not capture anything.
struct DotCase {
    const char* what;
    int diameter;
    QRgb colour;
    void (*mark)(CZovraneDoc&, int cell);
};

class DotTest : public MapPainterTest, public testing::WithParamInterface<DotCase> {};

TEST_P(DotTest, FilledCircleOfItsDiameterCentredOnTheMarker)
{
    const DotCase& c = GetParam();
    c.mark(doc, 26); // centre (85, 85)
    const QImage image = ZMapPainter::Render(doc);
    const int half = c.diameter / 2;
    // The centre 85 lies on the border between pixels 84 and 85, so both of these rows show the
    // full diameter. With 14, half is 7: x 78..91 is coloured, 77 and 92 are not.
    for (const int y : {84, 85}) {
        EXPECT_NE(At(image, 85 - half - 1, y), c.colour) << c.what;
        for (int x = 85 - half; x < 85 + half; ++x)
            EXPECT_EQ(At(image, x, y), c.colour) << c.what << " x " << x;
        EXPECT_NE(At(image, 85 + half, y), c.colour) << c.what;
    }
    for (const int x : {84, 85}) {
        EXPECT_NE(At(image, x, 85 - half - 1), c.colour) << c.what;
        for (int y = 85 - half; y < 85 + half; ++y)
            EXPECT_EQ(At(image, x, y), c.colour) << c.what << " y " << y;
        EXPECT_NE(At(image, x, 85 + half), c.colour) << c.what;
    }
    // Round, not square: the corners of the bounding square stay clear.
    EXPECT_NE(At(image, 85 - half, 85 - half), c.colour) << c.what;
    EXPECT_NE(At(image, 85 + half - 1, 85 + half - 1), c.colour) << c.what;
    // Symmetric about the marker point.
    for (int dy = 0; dy < half; ++dy)
        for (int dx = 0; dx < half; ++dx) {
            // The axis runs between two pixels, so 85 + d mirrors to 84 - d: for d = 0, pixel 85
            // pairs with 84. One quadrant is compared with the other three, its clear corner
            // included.
            const QRgb p = At(image, 85 + dx, 85 + dy);
            EXPECT_EQ(At(image, 84 - dx, 85 + dy), p);
            EXPECT_EQ(At(image, 85 + dx, 84 - dy), p);
            EXPECT_EQ(At(image, 84 - dx, 84 - dy), p);
        }
}

INSTANTIATE_TEST_SUITE_P(Kinds, DotTest,
    testing::Values(DotCase{"highlight", 14, kHighlight, [](CZovraneDoc& d, int k) { d.m_unitMarkers[k].highlighted = 1; }},
        DotCase{"unit", 10, kYellow, [](CZovraneDoc& d, int k) { d.m_unitMarkers[k].shown = 1; }},
        DotCase{"hypothetical", 8, kMagenta, [](CZovraneDoc& d, int k) { d.m_hypoMarkers[k].shown = 1; }}));

TEST_F(MapPainterTest, DotsStackHypotheticalOverUnitOverHighlightOverFlag)
{
    doc.m_flagCells[26].hasFlag = 1;
    doc.m_unitMarkers[26].highlighted = 1;
    doc.m_unitMarkers[26].shown = 1;
    doc.m_hypoMarkers[26].shown = 1;
    doc.m_unitMarkers[28].shown = 3; // not exactly 1: no dot
    const QImage image = ZMapPainter::Render(doc);
    // Along the row through the centre: blue ring, yellow ring, magenta core.
    const QRgb expected[] = {kHighlight, kHighlight, kYellow, kMagenta, kMagenta, kMagenta, kMagenta, kMagenta,
        kMagenta, kMagenta, kMagenta, kYellow, kHighlight, kHighlight};
    // Diameters 14, 10 and 8 cover x 78..91, 80..89 and 81..88, so each lower dot stays visible as
    // a ring, first two pixels wide, then one.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(At(image, 78 + i, 85), expected[i]) << "x " << 78 + i;
    EXPECT_EQ(At(image, 77, 85), kBlack);
    EXPECT_EQ(At(image, 95, 85), At(ZMapImages::Flag(), 95 - 80, 85 - 80)); // the flag beside the dots
    // The centre of cell 28, at 3 * 60 + 25 = 205.
    EXPECT_EQ(At(image, 205, 85), kBlack);
}

TEST_F(MapPainterTest, TileNumbersWithoutAnAtlasEntryDrawTheBlackTile)
{
    // Tile 0 is drawn terrain, so black at the cells changed below comes from their own tile
    // numbers.
    for (MapCell& cell : doc.m_mapCells)
        cell.tile = 0;
    // One past the end, one below the start, far outside, the smallest int (written as a
    // difference because 2147483648 does not fit an int) and the black tile by its own number.
    const int odd[] = {1200, -1, 5000, -2147483647 - 1, 1170};
    for (int i = 0; i < 5; ++i)
        doc.m_mapCells[MapCellIndex(10 + i, 10)].tile = odd[i];
    QString where;
    EXPECT_TRUE(SamePixels(ZMapPainter::Render(doc), ExpectedTerrain(TilesOf(doc)), &where)) << where.toStdString();
    const QImage image = ZMapPainter::Render(doc);
    // Map cells are 20 pixels wide, so column 10 + i starts at x 200 + 20 * i, and these points
    // lie inside the tile, off the grid lines. Black is checked here without leaning on
    // ExpectedTerrain.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(At(image, 205 + 20 * i, 210), kBlack) << odd[i];
}

TEST_F(MapPainterTest, CachedTerrainFollowsEveryChangeOfTheMapCells)
{
    // Each step pokes the cells directly and must show exactly the new map.
    struct Step {
        const char* what;
        void (*apply)(CZovraneDoc&);
    };
    // The steps build on one another, so their order matters. 37 shares no factor with 1170, so
    // the full map runs through all 1170 tiles before it repeats. The swap exchanges tiles 0 and
    // 37 between the first two cells: the same numbers in another order, which a cache check blind
    // to order would miss.
    const Step steps[] = {
        {"a full map", [](CZovraneDoc& d) { for (int i = 0; i < kMapCellCount; ++i) d.m_mapCells[i].tile = (i * 37) % 1170; }},
        {"one cell changed", [](CZovraneDoc& d) { d.m_mapCells[1234].tile = 600; }},
        {"the last cell changed", [](CZovraneDoc& d) { d.m_mapCells[3374].tile = 3; }},
        {"two cells swapped", [](CZovraneDoc& d) { std::swap(d.m_mapCells[0].tile, d.m_mapCells[1].tile); }},
        {"blanked by the new-document reset", [](CZovraneDoc& d) { d.OnNewDocument(); }},
        {"the full map again", [](CZovraneDoc& d) { for (int i = 0; i < kMapCellCount; ++i) d.m_mapCells[i].tile = (i * 37) % 1170; }},
    };
    for (const Step& step : steps) {
        step.apply(doc);
        QString where;
        EXPECT_TRUE(SamePixels(ZMapPainter::Render(doc), ExpectedTerrain(TilesOf(doc)), &where))
            << step.what << ": " << where.toStdString();
    }
    // A second document with another map, drawn in turn with the first.
    auto other = std::make_unique<CZovraneDoc>();
    other->m_mapCells[7].tile = 44;
    // Two rounds, so that each document is also drawn right after the other and terrain kept from
    // one must not show up in the other.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(SamePixels(ZMapPainter::Render(*other), ExpectedTerrain(TilesOf(*other))));
        EXPECT_TRUE(SamePixels(ZMapPainter::Render(doc), ExpectedTerrain(TilesOf(doc))));
    }
}

TEST_F(MapPainterTest, DrawsInMapPixelsThroughThePaintersTransform)
{
    // The view draws with the scroll position as a translation.
    for (int i = 0; i < kMapCellCount; ++i)
        doc.m_mapCells[i].tile = i % 1170;
    SetZone(1, 2, 3, 5, 8);
    doc.m_flagCells[GridCellIndex(3, 4)].hasFlag = 1;
    doc.m_unitMarkers[GridCellIndex(3, 5)].shown = 1;
    const QImage whole = ZMapPainter::Render(doc);
    QImage part(400, 300, QImage::Format_RGB32);
    QPainter painter(&part);
    // Pixel (0, 0) of the part is map pixel (170, 110), halfway into a 20-pixel tile, so tiles are
    // cut at the edges. Zone 1, at x 180..539 and y 120..359, lies wholly inside the part.
    painter.translate(-170, -110);
    ZMapPainter::Draw(painter, doc);
    painter.end();
    QString where;
    EXPECT_TRUE(SamePixels(part, whole.copy(170, 110, 400, 300), &where)) << where.toStdString();

    // The empty map of a new document is drawn without the terrain cache.
    const auto blank = std::make_unique<CZovraneDoc>();
    QImage blankPart(400, 300, QImage::Format_RGB32);
    QPainter blankPainter(&blankPart);
    blankPainter.translate(-170, -110);
    ZMapPainter::Draw(blankPainter, *blank);
    blankPainter.end();
    EXPECT_TRUE(SamePixels(blankPart, ZMapPainter::Render(*blank).copy(170, 110, 400, 300), &where))
        << where.toStdString();
}
} // namespace
