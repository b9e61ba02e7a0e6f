// View > Label Markers through the started editor, and the zones the
// scenario file will hold that the map has no rectangle for.
#include "EditorFixture.h"
#include "QtFileText.h"

#include "view/render/ZMapPainter.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

namespace {
const std::string kExamples = ZOVRANE_EXAMPLES;

class LabelMarkersTest : public EditorFixture {
protected:
    QAction& LabelAction() const { return *Control<QAction>(Frame(), "actionLabelMarkers"); }
    QSettings Profile() const
    {
        return QSettings(m_configDir.filePath(QStringLiteral("zovrane.ini")), QSettings::IniFormat);
    }
    void Restart()
    {
        m_app->ExitInstance();
        m_app.reset();
        ASSERT_TRUE(Start());
    }
    QImage Shown() const
    {
        HandlePostedEvents();
        return View().viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage Drawn(const ZDrawOptions& options) const
    {
        return ZMapPainter::Render(Doc(), options).copy(QRect(ScrollPosition(), View().viewport()->size()));
    }
};

TEST_F(LabelMarkersTest, TheViewMenuItemIsRememberedBetweenStarts)
{
    auto* menu = Frame().menuBar()->findChild<QMenu*>(QStringLiteral("viewMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->actions().contains(&LabelAction()));
    EXPECT_TRUE(LabelAction().isCheckable());
    EXPECT_FALSE(LabelAction().isChecked()) << "off on a first start";
    EXPECT_FALSE(View().LabelMarkers());

    LabelAction().trigger();
    EXPECT_TRUE(View().LabelMarkers());
    EXPECT_EQ(Shown(), Drawn(ZDrawOptions::Screen(true)));
    Restart();
    EXPECT_TRUE(Profile().value(QStringLiteral("Settings/LabelMarkers")).toBool());
    EXPECT_TRUE(LabelAction().isChecked());
    EXPECT_TRUE(View().LabelMarkers());
    EXPECT_EQ(Shown(), Drawn(ZDrawOptions::Screen(true)));

    LabelAction().trigger();
    EXPECT_EQ(Shown(), Drawn(ZDrawOptions::Screen(false)));
    Restart();
    EXPECT_FALSE(Profile().value(QStringLiteral("Settings/LabelMarkers")).toBool());
    EXPECT_FALSE(LabelAction().isChecked());
    EXPECT_FALSE(View().LabelMarkers());
}

// The two default zones a new document writes: GE 1 along the west edge
// shows as a red dashed frame from the start and after New.
TEST_F(LabelMarkersTest, TheNewDocumentsDefaultZonesAreDashed)
{
    ASSERT_EQ(ScrollPosition(), QPoint(0, 0));
    const QColor red = QColor::fromRgb(ZMapPainter::kGeZoneColour);
    const QColor grey(90, 90, 90);
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "after start-up" : "after New");
        EXPECT_EQ(ViewPixel(QPoint(0, 0)), red);
        EXPECT_EQ(ViewPixel(QPoint(3, 1)), red);
        EXPECT_EQ(ViewPixel(QPoint(1, 3)), red);
        EXPECT_EQ(ViewPixel(QPoint(4, 0)), grey) << "a gap shows the grid";
        EXPECT_EQ(ViewPixel(QPoint(299, 8)), red);
        EXPECT_EQ(ViewPixel(QPoint(299, 4)), grey);
        QTest::keyClick(&Frame(), Qt::Key_N, Qt::ControlModifier);
        HandlePostedEvents();
    }
}

// A scenario file read before any map: its zones stay on the map once the
// map is loaded, and one clicked from its far corner first, which the map
// never frames, shows dashed where the game puts it.
TEST_F(LabelMarkersTest, AScenarioReadBeforeTheMapShowsEveryZoneItHolds)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString scenario = dir.filePath(QStringLiteral("Scenario07"));
    QByteArray bytes = "29\tFar corner\r\n7\r\nMap01\r\n";
    bytes += "4\t3\t2\t1\t1\r\n-1\r\n-1\r\n-1\r\n"; // US 1 from row 3, column 4 back to row 1, column 2
    bytes += "20\t6\t22\t8\t1\r\n-1\r\n-1\r\n-1\r\n"; // GE 1: rows 6..8, columns 20..22
    for (int v = 0; v < 15; ++v)
        bytes += "None\t\t\t0\t0\t0\r\n";
    bytes += "15\r\n10\r\n1800\r\n";
    ASSERT_TRUE(WriteWholeQFile(scenario, bytes));
    m_prompter.AnswerOpen(scenario.toStdString());
    Click(Control<QAbstractButton>(Scenario(), "openButton"));
    m_prompter.AnswerOpen(kExamples + "/Map01");
    Click(Control<QAbstractButton>(Scenario(), "loadMapButton"));
    HandlePostedEvents();
    ASSERT_EQ(Doc().m_szMapLoaded, "Map01");

    const QColor blue = QColor::fromRgb(ZMapPainter::kUsZoneColour);
    const QColor red = QColor::fromRgb(ZMapPainter::kGeZoneColour);
    // US 1: rows 1..3, columns 2..4, dashed.
    EXPECT_EQ(ViewPixel(QPoint(120, 60)), blue);
    EXPECT_EQ(ViewPixel(QPoint(121, 63)), blue);
    EXPECT_NE(ViewPixel(QPoint(124, 60)), blue);
    EXPECT_EQ(ViewPixel(QPoint(299, 239)), blue);
    // GE 1 framed solid as before.
    ScrollToShow(QPoint(1200, 360));
    EXPECT_EQ(ViewPixel(QPoint(1200, 360)), red);
    EXPECT_EQ(ViewPixel(QPoint(1204, 360)), red);
    EXPECT_EQ(Shown(), Drawn(ZDrawOptions::Screen(false)));
}
} // namespace
