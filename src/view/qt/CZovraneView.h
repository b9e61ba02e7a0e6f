#pragma once

#include "view/core/ZMapClickHost.h"

#include <QAbstractScrollArea>

class CZovraneDoc;
class ZPrompter;

/// The map pane: a scrolling view of the 1500 x 900 map, drawn from the
/// document on every paint. A left press completes the armed edit modes
/// (OnMapPress, with the view as its host); the frame learns of it through
/// the signals.
class CZovraneView : public QAbstractScrollArea, private ZMapClickHost {
    Q_OBJECT

public:
    /// doc and prompter must outlive the view.
    CZovraneView(CZovraneDoc& doc, ZPrompter& prompter, QWidget* parent = nullptr);

    /// Sets the scroll ranges for the whole map and repaints.
    void OnInitialUpdate();
    /// Schedules one repaint of the map; requests before it runs merge.
    void RequestRepaint() override;
    /// A left press at client point point (viewport pixels): adds the
    /// scroll position and hands the map point to the click handling.
    void OnLButtonDown(const QPoint& point);
    /// The scroll position in map pixels (the two scroll bar values).
    QPoint ScrollPosition() const;

    /// Draws the map into page (device pixels of painter), as large as
    /// fits without changing its aspect ratio, at page's top-left corner.
    static void DrawFitted(QPainter& painter, const QRect& page, const CZovraneDoc& doc);

signals:
    /// Any mouse press on the map, before the press is handled.
    void activated();
    /// A left press selected grid cell cell at map point (x, y).
    void tileSelected(int cell, int x, int y);
    /// A placement was completed: the deployment form becomes active and
    /// returns to "Do Nothing" with no slot selected.
    void deployFormResetRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    // What a map press does outside the document: the signals, the prompter.
    void ShowTileSelected(int cell, int x, int y) override;
    void RunVictoryDialog(std::string& name, unsigned& points) override;
    void ShowMessage(const std::string& text, int type) override;
    void ResetDeployForm() override;

    void UpdateScrollBars();

    CZovraneDoc& m_doc;
    ZPrompter& m_prompter;
};
