// View > Label Markers on the map view: what the screen shows with the
// labels on and off, against the drawing of printing and the renderer.
#include "EventWaits.h"
#include "PaintCounter.h"
#include "ScriptedPrompter.h"
#include "deploy/core/DeployReader.h"
#include "doc/ZovraneDoc.h"
#include "scenario/core/MapFileReader.h"
#include "scenario/core/ScenarioReader.h"
#include "ui/qt/ZDocument.h"
#include "view/qt/CZovraneView.h"
#include "view/render/ZMapPainter.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
using namespace ZGeometry;

const std::string kExamples = ZOVRANE_EXAMPLES;

class LabelledView : public ::testing::Test {
protected:
    LabelledView() : m_doc(std::make_unique<CZovraneDoc>()), doc(*m_doc), document(doc), view(document, prompter)
    {
        // The example files read as after start-up, as the renderer reads them.
        doc.OnNewDocument();
        doc.ApplyDeployDefaults();
        doc.ApplyScenarioDefaults();
        ApplyMapFile(doc, LoadMapFile(kExamples + "/Map01"));
        ApplyScenarioFile(doc, LoadScenarioFile(kExamples + "/Scenario01"));
        ApplyDeployFile(doc, LoadDeployFile(kExamples + "/Deploy01"));
        ShowDeployMarkers(doc);
    }

    /// The whole map as the viewport shows it, unscrolled.
    QImage Shown()
    {
        HandlePostedEvents();
        return view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32).copy(0, 0, kMapWidth, kMapHeight);
    }

    void SetUp() override
    {
        ASSERT_EQ(doc.m_zoneRect[0], (ZRect{0, 0, 180, 900})) << "the example scenario is read";
        view.resize(kMapWidth + 40, kMapHeight + 40);
        view.OnInitialUpdate();
        view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
        ASSERT_GE(view.viewport()->width(), kMapWidth);
        ASSERT_GE(view.viewport()->height(), kMapHeight);
    }

    std::unique_ptr<CZovraneDoc> m_doc;
    CZovraneDoc& doc;
    ZDocument document;
    ScriptedPrompter prompter;
    CZovraneView view;
};

TEST_F(LabelledView, OffIsThePrintedMapAndOnIsTheRenderersLabelledPicture)
{
    // Every zone of the example scenario has its rectangle: off, the screen
    // is the picture printing and the renderer draw.
    const QImage off = Shown();
    EXPECT_EQ(off, ZMapPainter::Render(doc));

    view.SetLabelMarkers(true);
    const QImage on = Shown();
    EXPECT_NE(on, off);
    EXPECT_EQ(on, ZMapPainter::Render(doc, ZDrawOptions::Screen(true)));

    // The renderer, another process, draws the same files the same.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath(QStringLiteral("labelled.png"));
    QProcess render;
    render.start(QStringLiteral(ZOVRANE_RENDER_EXE),
                 {QString::fromStdString(kExamples + "/Map01"), png, QStringLiteral("--scenario"),
                  QString::fromStdString(kExamples + "/Scenario01"), QStringLiteral("--deploy"),
                  QString::fromStdString(kExamples + "/Deploy01"), QStringLiteral("--labels")});
    ASSERT_TRUE(render.waitForFinished(kWaitLimitMs));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    EXPECT_EQ(QImage(png).convertToFormat(QImage::Format_RGB32), on);

    view.SetLabelMarkers(false);
    EXPECT_EQ(Shown(), off);
}

// A slot freed in the roster loses its number at once, though its dots
// stay until the deployment form shows the markers again: with the labels
// on, a roster change repaints; with them off it need not.
TEST_F(LabelledView, NumbersFollowTheRoster)
{
    PaintCounter counter(view.viewport());
    const auto paintsForRosterChange = [&] {
        HandlePostedEvents();
        counter.m_nPaints = 0;
        document.Changed(ZDocument::kRoster);
        HandlePostedEvents();
        return counter.m_nPaints;
    };
    EXPECT_EQ(paintsForRosterChange(), 0);
    view.SetLabelMarkers(true);
    const QImage before = Shown();
    int slot = 0;
    while (slot < kSlotCount && doc.m_deploySlots[0][slot].unitType == "FREE SLOT *")
        ++slot;
    ASSERT_LT(slot, kSlotCount);
    doc.m_deploySlots[0][slot].unitType = "FREE SLOT *";
    EXPECT_EQ(paintsForRosterChange(), 1);
    const QImage after = Shown();
    EXPECT_NE(after, before);
    EXPECT_EQ(after, ZMapPainter::Render(doc, ZDrawOptions::Screen(true)));
}
} // namespace
