#pragma once

#include "view/core/ZHoverText.h"
#include "ui/qt/ZDocument.h"
#include "view/core/ZCellCursor.h"
#include "view/core/ZMapClickHost.h"
#include "view/core/ZViewZoom.h"
#include "view/render/ZMapPicture.h"

#include <QAbstractScrollArea>
#include <QTimer>

#include <vector>

class CZovraneDoc;
class ZPrompter;

/// The map pane: a scrolling view of the 1500 x 900 map, drawn from the
/// document once per change (ZMapPicture) and copied on every paint. A left
/// press completes the armed edit modes
/// (OnMapPress, with the view as its host); the frame learns of it through
/// the signals. Under the mouse it tells what stands on the hovered cell
/// (status text and tooltip), and it shows on screen only what a press
/// would complete: the band of a zone waiting for its second corner, the
/// flag cursors and what the next press does; none of it changes the
/// document.
/// With the keyboard focus it has a cell cursor: the arrow keys, Home and
/// End (with Ctrl: the grid's first and last cell) move a highlighted cell,
/// kept in view, and Space or Enter press it as a left press on its middle
/// does. The hover text follows the cursor's cell, and the view's
/// accessible description is that cell's text. The highlight shows only
/// while the view has the focus and the keys brought or moved it there; a
/// mouse press moves the cursor to the pressed cell without showing it,
/// and so does a ring of cells chosen elsewhere (MarkCells).
/// It follows the document's change signal: a change repaints the map once
/// and brings the hover text, the cursor and the prompt up to date.
/// The map is shown at a zoom of 25 % to 400 % (ZViewZoom), or fitted to
/// the pane; presses, hover, the band and the ring follow the zoom.
class CZovraneView : public QAbstractScrollArea, private ZMapClickHost {
    Q_OBJECT

public:
    /// document and prompter must outlive the view.
    CZovraneView(ZDocument& document, ZPrompter& prompter, QWidget* parent = nullptr);

    /// Sets the scroll ranges for the whole map and repaints.
    void OnInitialUpdate();
    /// Schedules one repaint for a change outside the document (another
    /// tile picture); requests before it runs merge.
    void Repaint();
    /// A left press at client point point (viewport pixels): adds the
    /// scroll position, undoes the zoom and hands the map point to the
    /// click handling.
    void OnLButtonDown(const QPoint& point);
    /// The scroll position in screen pixels (the two scroll bar values);
    /// map pixels at 100 %.
    QPoint ScrollPosition() const;

    /// The zoom shown; zoomChanged tells of every change.
    const ZViewZoom& Zoom() const { return m_zoom; }
    /// Zoom In and Zoom Out (the next step), Actual Size (100 %) and a
    /// factor of the caller's: each leaves Fit and keeps the map point at
    /// the viewport's centre where it is.
    void ZoomIn();
    void ZoomOut();
    void SetZoomFactor(double factor);
    /// Fit to Window: the whole map in the pane from its top-left corner,
    /// refitted whenever the pane's size changes. Off keeps the factor.
    void SetFit(bool fit);
    /// Scrolls so that rect (map pixels) is in view unless it already is
    /// whole in view: centred on it, or without centre as little as it
    /// takes (the keyboard's cell).
    void ShowMapRect(const QRect& rect, bool centre = true);
    /// Screen pixels the wheel scrolls per notch at the shown zoom: a third
    /// of a cell, and never less than at 100 %.
    int WheelStep() const;

    /// Whether the map labels its markers (ZDrawOptions::labels); on
    /// screen only. Setting it repaints.
    void SetLabelMarkers(bool on);
    bool LabelMarkers() const { return m_bLabelMarkers; }

    /// The grid cell the hover text tells of: the one under the mouse, or
    /// the keyboard's cell after a key until the mouse moves; -1 for none.
    int HoverCell() const { return m_nHoverCell; }
    /// Scrolls grid cell cell into view (centred, unless it is already
    /// whole in view) and rings it on screen for kMarkMilliseconds. The
    /// keyboard's cell moves to it, unshown, as with a mouse press.
    void MarkCell(int cell);
    /// The same for several cells (a zone's corners, a unit's positions):
    /// all of them scrolled into view where they fit, each ringed; the
    /// keyboard's cell moves to the first.
    void MarkCells(const std::vector<int>& cells);
    /// The cell ringed now (the first of several), -1 when none.
    int MarkedCell() const { return m_markedCells.empty() ? -1 : m_markedCells.front(); }
    const std::vector<int>& MarkedCells() const { return m_markedCells; }
    static constexpr int kMarkMilliseconds = 1500;
    /// The keyboard's cell, -1 before one was placed.
    int CursorCell() const { return m_cursor.Cell(); }
    /// True while the highlight of the keyboard's cell is drawn.
    bool ShowsCursor() const;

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
    /// The mouse is over grid cell cell, and text tells what is there; sent
    /// when the cell or what it holds changes.
    void cellHovered(int cell, const QString& text);
    /// The mouse left the map (or moved beside it).
    void hoverLeft();
    /// What the next press does changed; empty when no edit is armed.
    void pressPromptChanged(const QString& text);
    /// A press completed a step of the edit history (a zone captured, a
    /// flag placed or cleared, a placement), named for the Edit menu; sent
    /// once the press has been handled in full. mergeKey is always empty.
    void stepDone(const QString& name, const QString& mergeKey = QString());
    /// The zoom factor or Fit changed.
    void zoomChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // What a map press does outside the document: the signals, the prompter.
    void ShowTileSelected(int cell, int x, int y) override;
    void RunVictoryDialog(std::string& name, unsigned& points) override;
    void ShowMessage(const std::string& text, ZMessageType type) override;
    void ResetDeployForm() override;
    void RequestRepaint() override;

    /// Repaints for a change of the drawn parts, tells the terrain cache
    /// of a new map, and brings hover, cursor and prompt in line.
    void OnDocumentChanged(ZDocument::Parts parts);
    /// Clears the press prompt while a press opens a dialog or a report.
    void HidePressPrompt();
    /// Announces what the press so far changed, once a repaint was asked.
    void AnnouncePress();

    /// The press path of a left press at map point map, from the mouse or the keys.
    void PressMap(const QPoint& map);

    /// The keyboard's cursor: moved by a key, shown (kept in view, the
    /// hover text on its cell), pressed.
    void MoveCursor(ZCellMove move);
    /// Moves the keyboard's cell to cell without the highlight, as after a
    /// mouse press: the keys go on from there.
    void PlaceCursorUnshown(int cell);
    void ShowCursor();
    void PressCursor();
    /// The first grid cell whole in view, from the top-left of what is shown.
    int FirstCellInView() const;
    /// The accessible description: what stands on the cursor's cell.
    void UpdateCursorText();

    void UpdateScrollBars();
    /// The map point (possibly beside the map) a viewport pixel shows.
    QPoint MapPointAt(const QPoint& point) const;
    /// The grid cell at a viewport point, -1 beside the map.
    int CellAt(const QPoint& point) const;
    /// A map rectangle in viewport pixels.
    QRect OnViewport(const QRect& rect) const;
    /// Shows zoom, keeping the map point under viewport point anchor there.
    void ApplyZoom(const ZViewZoom& zoom, const QPointF& anchor);
    /// Shows zoom with Fit's factor for the pane's size without scroll bars.
    void Refit(ZViewZoom zoom);
    /// The hovered cell from the last mouse point, unless the keys moved
    /// the hover to the cursor's cell since the mouse last moved.
    void UpdateHover();
    /// Tells of a new hovered cell; repaints only when a zone band has to
    /// follow it to another cell.
    void SetHoverCell(int cell);
    /// Brings the hover text, the flag cursor and the press prompt in
    /// line with the document.
    void SyncWithDocument();
    QString HoverText(int cell) const;
    bool ShowsToolTip(QEvent* event);

    ZDocument& m_document;
    CZovraneDoc& m_doc;
    ZPrompter& m_prompter;
    ZMapPicture m_picture;
    ZViewZoom m_zoom;
    // Ctrl+wheel turns not yet made a zoom step (high-resolution wheels).
    int m_nZoomAngle = 0;
    // The parts the press being handled may change, and whether it asked
    // for a repaint since they were last announced.
    ZDocument::Parts m_pressParts;
    bool m_bPressRepaint = false;
    QPoint m_mousePoint;
    bool m_bMouseInside = false;
    int m_nHoverCell = -1;
    QString m_strHoverText;
    QString m_strPressPrompt;
    int m_nCursorFlagMode = -1;
    std::vector<int> m_markedCells;
    QTimer m_markTimer;
    ZCellCursor m_cursor;
    bool m_bCursorShown = false;
    // The hover is on the cursor's cell until the mouse moves again.
    bool m_bHoverFromKeys = false;
    bool m_bLabelMarkers = false;
};
