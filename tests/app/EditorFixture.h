#pragma once

#include "AppFixture.h"

#include "deploy/qt/ZDeployForm.h"
#include "doc/ZGeometry.h"
#include "scenario/qt/ZScenarioForm.h"
#include "view/qt/CZovraneView.h"

#include "UserInput.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QColor>
#include <QComboBox>
#include <QLabel>
#include <QImage>
#include <QListWidget>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>

/// A started, active editor driven as a user drives it: controls found by
/// their names, buttons and list entries clicked, the map scrolled with the
/// keys and pressed on a grid cell.
class EditorFixture : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        StartActive();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Frame(), kWaitLimitMs));
    }

    template <typename T> T* Control(const QWidget& form, const char* name) const
    {
        T* widget = form.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QWidget& Deploy() const { return Frame().DeployForm(); }
    QWidget& Scenario() const { return Frame().ScenarioForm(); }
    CZovraneView& View() const { return Frame().View(); }
    QLabel* Pane(const char* name) const { return Control<QLabel>(*Frame().statusBar(), name); }
    QString TilePane() const { return Pane("tilePane")->text(); }
    /// Status pane 0: the hovered cell's text, or "Ready".
    QString Message() const { return Pane("messagePane")->text(); }

    /// A left click on the middle of a control that the user can reach.
    static void Click(QWidget* control)
    {
        ASSERT_TRUE(control->isVisible() && control->isEnabled()) << control->objectName().toStdString();
        ::Click(control);
    }

    /// Moves a closed drop-down list to entry index with the keys, as a
    /// user tabbing through the form does.
    static void KeyTo(QComboBox* combo, int index)
    {
        combo->setFocus();
        QTest::keyClick(combo, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
        ASSERT_EQ(combo->currentIndex(), index);
    }

    QPoint ScrollPosition() const
    {
        return { View().horizontalScrollBar()->value(), View().verticalScrollBar()->value() };
    }

    /// Scrolls the map with Ctrl and the arrow keys, one pixel a key (the
    /// arrows alone move the keyboard's cell), until mapPoint
    /// lies inside the viewport with a margin around it, or as far as the
    /// map goes for a point near its edge.
    void ScrollToShow(QPoint mapPoint)
    {
        constexpr int kMargin = 40;
        const QSize size = View().viewport()->size();
        const QScrollBar* across = View().horizontalScrollBar();
        const QScrollBar* down = View().verticalScrollBar();
        for (int guard = 0; guard < 4000; ++guard) {
            const QPoint at = mapPoint - ScrollPosition();
            Qt::Key key = Qt::Key_unknown;
            if (at.x() < kMargin && across->value() > across->minimum())
                key = Qt::Key_Left;
            else if (at.x() >= size.width() - kMargin && across->value() < across->maximum())
                key = Qt::Key_Right;
            else if (at.y() < kMargin && down->value() > down->minimum())
                key = Qt::Key_Up;
            else if (at.y() >= size.height() - kMargin && down->value() < down->maximum())
                key = Qt::Key_Down;
            else
                return;
            QTest::keyClick(&View(), key, Qt::ControlModifier);
        }
        ADD_FAILURE() << "map point " << mapPoint.x() << "," << mapPoint.y()
                      << " cannot be scrolled into view";
    }

    /// The middle of grid cell (row, col) in viewport pixels, the map
    /// scrolled to show it first.
    QPoint CellInView(int row, int col)
    {
        constexpr int kSize = ZGeometry::kGridCellSize;
        const QPoint mapPoint(col * kSize + kSize / 2, row * kSize + kSize / 2);
        ScrollToShow(mapPoint);
        const QPoint client = mapPoint - ScrollPosition();
        EXPECT_TRUE(View().viewport()->rect().contains(client)) << row << "," << col;
        return client;
    }

    /// A left click on the middle of grid cell (row, col), scrolled into
    /// view first; the status bar then names the cell.
    void PressCell(int row, int col)
    {
        QTest::mouseClick(View().viewport(), Qt::LeftButton, {}, CellInView(row, col));
        EXPECT_EQ(TilePane(), QStringLiteral("Tile Selected=%1 ").arg(ZGeometry::GridCellIndex(row, col)));
    }

    /// The mouse moved, no button pressed, onto the middle of grid cell
    /// (row, col).
    void HoverCell(int row, int col) { QTest::mouseMove(View().viewport(), CellInView(row, col)); }

    /// The colour the map view shows at a map point, which must be in view.
    QColor ViewPixel(QPoint mapPoint) const
    {
        return View().viewport()->grab().toImage().pixelColor(mapPoint - ScrollPosition());
    }
};
