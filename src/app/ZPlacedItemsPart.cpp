#include "ZPlacedItemsPart.h"

#include "ZEditHistory.h"

#include "items/qt/ZPlacedItemsDock.h"
#include "view/qt/CZovraneView.h"

#include <QMainWindow>
#include <QSettings>

#include <algorithm>
#include <vector>

namespace {
const QString kPlacedItemsKey = QStringLiteral("Settings/PlacedItems");
} // namespace

ZPlacedItemsPart::ZPlacedItemsPart(
    QMainWindow& window, ZDocument& document, ZPrompter& prompter, CZovraneView& view, ZEditHistory& history)
    : QObject(&window)
    , m_pDock(new ZPlacedItemsDock(document, prompter, &window))
{
    window.addDockWidget(Qt::RightDockWidgetArea, m_pDock);
    m_pDock->hide();
    // Docked beside the map, the pane takes its width from the map when it opens.
    connect(m_pDock, &QDockWidget::visibilityChanged, this, [this, &window](bool visible) {
        const int width = OpeningWidth(window.width());
        if (visible && !m_pDock->isFloating() && m_pDock->width() < width)
            window.resizeDocks({ m_pDock }, { width }, Qt::Horizontal);
    });
    connect(m_pDock, &ZPlacedItemsDock::itemChosen, &view,
        [&view](const QList<int>& cells) { view.MarkCells(std::vector<int>(cells.begin(), cells.end())); });
    // A press chooses what stands on its cell, and again once it has placed
    // something there (a flag, a unit's position).
    connect(&view, &CZovraneView::tileSelected, m_pDock, [this](int cell) {
        m_nPressedCell = cell;
        m_pDock->SelectAt(cell);
    });
    connect(&view, &CZovraneView::stepDone, m_pDock, [this] { m_pDock->SelectAt(m_nPressedCell); });
    // Undo with an edit armed cancels that edit alone.
    connect(m_pDock, &ZPlacedItemsDock::armedEditCancelRequested, &history, [&history] {
        if (history.HasUnfinishedEdit())
            history.Undo();
    });
    connect(m_pDock, &ZPlacedItemsDock::stepDone, &history, &ZEditHistory::RecordStep);
}

int ZPlacedItemsPart::OpeningWidth(int windowWidth)
{
    return std::min(kPaneWidth, windowWidth / 3);
}

void ZPlacedItemsPart::Read(const QSettings& profile)
{
    m_pDock->setVisible(profile.value(kPlacedItemsKey, false).toBool());
}

void ZPlacedItemsPart::Write(QSettings& profile) const
{
    // Hidden by the user, not merely with the window closing.
    profile.setValue(kPlacedItemsKey, !m_pDock->isHidden());
}
