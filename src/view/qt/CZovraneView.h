#pragma once

#include <QAbstractScrollArea>

#include <functional>

class CZovraneDoc;
class ZPrompter;

/// The map pane: a scrolling view of the 1500 x 900 map, drawn from the
/// document on every paint. A left press completes the armed edit modes;
/// the frame learns of it through the public hooks.
class CZovraneView : public QAbstractScrollArea {
    Q_OBJECT

public:
    /// doc and prompter must outlive the view.
    CZovraneView(CZovraneDoc& doc, ZPrompter& prompter, QWidget* parent = nullptr);

    /// Sets the scroll ranges for the whole map and repaints.
    void OnInitialUpdate();
    /// Schedules one repaint of the map; requests before it runs merge.
    void RequestRepaint();
    /// A left press at client point point (viewport pixels): adds the
    /// scroll position and hands the map point to the click handling.
    void OnLButtonDown(const QPoint& point);
    /// The scroll position in map pixels (the two scroll bar values).
    QPoint ScrollPosition() const;


    /// Draws the map into page (device pixels of painter), as large as
    /// fits without changing its aspect ratio, at page's top-left corner.
    static void DrawFitted(QPainter& painter, const QRect& page, const CZovraneDoc& doc);

    std::function<void(int cell, int x, int y)> m_onTileSelected;
    std::function<void()> m_onResetDeployForm;
    std::function<void()> m_onActivated;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void UpdateScrollBars();

    CZovraneDoc& m_doc;
    ZPrompter& m_prompter;
};
