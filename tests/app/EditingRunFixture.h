#pragma once

#include "EditorFixture.h"
#include "QtFileText.h"

#include "ui/qt/ZPathText.h"
#include "view/render/ZMapImages.h"
#include "view/render/ZMapPainter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

/// Helpers of the runs through the started editor's own widgets.
namespace EditingRun {
inline QString Fixture(const char* name) { return QStringLiteral(ZOVRANE_FIXTURES "/") + QString::fromLatin1(name); }

// The pixels of image that differ from expected (sizes must agree).
inline int DifferentPixels(const QImage& image, const QImage& expected)
{
    if (image.size() != expected.size())
        return -1;
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) != expected.pixel(x, y);
    return count;
}
} // namespace EditingRun

/// The driven editor of EditorFixture with a work folder for the files a
/// run saves, and the pixels the map view has put on the screen.
class EditingRunFixture : public EditorFixture {
protected:
    void SetUp() override
    {
        EditorFixture::SetUp();
        ASSERT_TRUE(m_workDir.isValid());
    }

    /// What the map view has put on the screen: its viewport's part of the
    /// window's backing store, as painted by the last repaint.
    QImage OnScreen() const
    {
        const QRect place(View().viewport()->mapTo(&Frame(), QPoint(0, 0)), View().viewport()->size());
        return QGuiApplication::primaryScreen()
            ->grabWindow(Frame().winId(), place.x(), place.y(), place.width(), place.height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }
    /// The part of the document's map that the viewport shows at its scroll position.
    QImage Expected() const
    {
        return ZMapPainter::Render(Doc(), ZDrawOptions::Screen(false)).copy(QRect(ScrollPosition(), View().viewport()->size()));
    }
    /// Waits for the repaint that makes the screen show the document's map.
    void ExpectScreenShowsDocument(const char* step)
    {
        using EditingRun::DifferentPixels;
        const bool shown =
            QTest::qWaitFor([&] { return DifferentPixels(OnScreen(), Expected()) == 0; }, kWaitLimitMs);
        EXPECT_TRUE(shown) << step << ": " << DifferentPixels(OnScreen(), Expected())
                           << " pixels of the map view differ from the document's map";
    }
    /// The colour on the screen at a map pixel, which must be in view.
    QRgb ScreenPixel(QPoint mapPoint) const
    {
        const QPoint client = mapPoint - ScrollPosition();
        EXPECT_TRUE(View().viewport()->rect().contains(client)) << mapPoint.x() << "," << mapPoint.y();
        return OnScreen().pixel(client);
    }

    QTemporaryDir m_workDir;
};
