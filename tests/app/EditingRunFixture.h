#pragma once

#include "AppFixture.h"

#include "deploy/qt/ZDeployForm.h"
#include "doc/ZGeometry.h"
#include "scenario/qt/ZScenarioForm.h"
#include "view/qt/CZovraneView.h"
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
inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline QString Fixture(const char* name) { return QStringLiteral(ZOVRANE_FIXTURES "/") + QString::fromLatin1(name); }

inline std::string Local8Bit(const QString& path) { return QFile::encodeName(path).toStdString(); }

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

/// A started, active editor whose map, forms and screen a test drives and
/// reads as a user does: clicks on buttons and list entries, presses on
/// grid cells (scrolled into view with the arrow keys), and the pixels the
/// map view has put on the screen.
class EditingRunFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        ASSERT_TRUE(m_workDir.isValid());
        StartActive();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame()));
    }

    template <typename T>
    T* Control(const QWidget& form, const char* name) const
    {
        T* widget = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QWidget& Deploy() const { return Frame().DeployForm(); }
    QWidget& Scenario() const { return Frame().ScenarioForm(); }
    CZovraneView& View() const { return Frame().View(); }
    QString TilePane() const { return Control<QLabel>(*Frame().statusBar(), "tilePane")->text(); }

    static void Click(QAbstractButton* button)
    {
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << button->objectName().toStdString();
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }

    /// A mouse click on entry row of list, at the middle of the entry.
    static void ChooseEntry(QListWidget* list, int row)
    {
        QListWidgetItem* entry = list->item(row);
        ASSERT_NE(entry, nullptr);
        const QRect place = list->visualItemRect(entry);
        ASSERT_TRUE(list->viewport()->rect().contains(place.center()));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
    }

    QPoint ScrollPosition() const
    {
        return {View().horizontalScrollBar()->value(), View().verticalScrollBar()->value()};
    }

    /// Scrolls the map with the arrow keys, one pixel a key, until mapPoint
    /// lies inside the viewport with a margin around it.
    void ScrollToShow(QPoint mapPoint)
    {
        constexpr int kMargin = 40;
        const QSize size = View().viewport()->size();
        for (int guard = 0; guard < 4000; ++guard) {
            const QPoint at = mapPoint - ScrollPosition();
            Qt::Key key = Qt::Key_unknown;
            if (at.x() < kMargin)
                key = Qt::Key_Left;
            else if (at.x() >= size.width() - kMargin)
                key = Qt::Key_Right;
            else if (at.y() < kMargin)
                key = Qt::Key_Up;
            else if (at.y() >= size.height() - kMargin)
                key = Qt::Key_Down;
            else
                return;
            QTest::keyClick(&View(), key);
        }
        ADD_FAILURE() << "map point " << mapPoint.x() << "," << mapPoint.y() << " cannot be scrolled into view";
    }

    /// A left click on the middle of grid cell (row, col), scrolled into
    /// view first; the status bar then names the cell.
    void PressCell(int row, int col)
    {
        constexpr int kCell = ZGeometry::kGridCellSize;
        const QPoint mapPoint(col * kCell + kCell / 2, row * kCell + kCell / 2);
        ScrollToShow(mapPoint);
        const QPoint client = mapPoint - ScrollPosition();
        ASSERT_TRUE(View().viewport()->rect().contains(client));
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, client);
        EXPECT_EQ(TilePane(), QStringLiteral("Tile Selected=%1 ").arg(ZGeometry::GridCellIndex(row, col)));
        EXPECT_EQ(Doc().m_nSelectedCell, ZGeometry::GridCellIndex(row, col));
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
        return ZMapPainter::Render(Doc()).copy(QRect(ScrollPosition(), View().viewport()->size()));
    }
    /// Waits for the repaint that makes the screen show the document's map.
    void ExpectScreenShowsDocument(const char* step)
    {
        using EditingRun::DifferentPixels;
        const bool shown = QTest::qWaitFor([&] { return DifferentPixels(OnScreen(), Expected()) == 0; }, 3000);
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
