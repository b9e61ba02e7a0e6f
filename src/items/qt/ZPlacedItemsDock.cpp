/*
 * Shows the document's placed things in a tree and turns keys, menu choices and in-place edits
 * there into document edits. A change signal leads to Refresh, which builds a new list, hands it
 * to the model and restores the choice. Edits go the other way through ApplyEdit, which changes
 * the document, announces the change and then names the step. Refresh and SelectAt move the choice
 * with m_bQuiet set, which keeps Choose from emitting itemChosen for moves the user did not make
 * in the tree.
 */
#include "ZPlacedItemsDock.h"

#include "ZItemStepNames.h"
#include "ZPlacedItemsModel.h"
#include "ZVictoryDelegate.h"

#include "doc/ZovraneDoc.h"
#include "items/core/ZItemEdits.h"
#include "items/core/ZPlacedList.h"

#include <QAction>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QTreeView>

#include <algorithm>

namespace {
// Zones are never deletable here, and a unit without a placed position is not either, since
// ClearUnitPositions would refuse it.
bool IsDeletable(const ZPlacedItem& entry)
{
    return entry.kind == ZPlacedItem::Kind::kVictory
        || (entry.kind == ZPlacedItem::Kind::kUnit && !entry.cells.empty());
}
} // namespace

ZPlacedItemsDock::ZPlacedItemsDock(ZDocument& document, ZPrompter& prompter, QWidget* parent)
    : QDockWidget(QStringLiteral("Placed Items"), parent)
    , m_document(document)
{
    // QMainWindow saves and restores a dock's place by its object name, so changing it loses saved
    // layouts.
    setObjectName(QStringLiteral("placedItemsDock"));
    setAccessibleName(QStringLiteral("Placed Items"));
    toggleViewAction()->setObjectName(QStringLiteral("placedItemsAction"));
    toggleViewAction()->setText(QStringLiteral("&Placed Items"));
    // Opened from the menu, the pane takes the keyboard: the arrows move in it at once.
    connect(toggleViewAction(), &QAction::triggered, this, [this](bool open) {
        // The tree is created further down; the lambda reads m_pTree through this only when the
        // action runs. Closing the pane must not move the focus to it.
        if (open)
            m_pTree->setFocus(Qt::ShortcutFocusReason);
    });
    toggleViewAction()->setStatusTip(
        QStringLiteral("Show or hide the list of placed zones, flags and units"));

    m_pModel = new ZPlacedItemsModel(this);
    m_pTree = new QTreeView(this);
    m_pTree->setObjectName(QStringLiteral("placedItemsTree"));
    m_pTree->setAccessibleName(QStringLiteral("Placed items"));
    m_pTree->setModel(m_pModel);
    // Items, not rows: the arrow keys reach a location's points column.
    m_pTree->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_pTree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_pTree->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::DoubleClicked);
    m_pTree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_pTree->header()->setStretchLastSection(true);
    // The filter sees the tree's keys before the tree does, which lets eventFilter replace some of
    // its own key handling.
    m_pTree->installEventFilter(this);
    setWidget(m_pTree);

    auto* delegate = new ZVictoryDelegate(prompter, *m_pTree);
    m_pTree->setItemDelegate(delegate);
    connect(delegate, &ZVictoryDelegate::nameEdited, this,
        [this](const QModelIndex& index, const QByteArray& name) {
            // EntryAt returns a copy, so the entry's number and name stay usable while the edit
            // leads to a refresh that replaces the model's list.
            const std::optional<ZPlacedItem> entry = m_pModel->EntryAt(index);
            if (entry)
                ApplyEdit(ZDocument::kFlags, ZItemStepNames::RenameVictory(entry->index, name.toStdString()),
                    [&](CZovraneDoc& doc) {
                        return ZItemEdits::SetVictoryName(doc, entry->index, name.toStdString());
                    });
        });
    connect(
        delegate, &ZVictoryDelegate::pointsEdited, this, [this](const QModelIndex& index, unsigned points) {
            const std::optional<ZPlacedItem> entry = m_pModel->EntryAt(index);
            if (entry)
                ApplyEdit(ZDocument::kFlags, ZItemStepNames::SetPoints(entry->label, points),
                    [&](CZovraneDoc& doc) {
                        return ZItemEdits::SetVictoryPoints(doc, entry->index, points);
                    });
        });

    m_pMenu = new QMenu(this);
    m_pMenu->setObjectName(QStringLiteral("placedItemsMenu"));
    m_pMenu->setAccessibleName(QStringLiteral("Placed item"));
    m_pDeleteAct = m_pMenu->addAction(QStringLiteral("Delete"));
    m_pDeleteAct->setObjectName(QStringLiteral("placedItemDelete"));
    m_pDeleteAct->setShortcut(QKeySequence::Delete);
    m_pDeleteAct->setShortcutVisibleInContextMenu(true);
    connect(m_pDeleteAct, &QAction::triggered, this, [this] {
        if (!m_menuEntry)
            return;
        // Found again by what it is rather than by a kept index, because the rows may have been
        // rebuilt while the menu stood open.
        const QModelIndex index = m_pModel->IndexOf(*m_menuEntry);
        if (index.isValid())
            m_pTree->setCurrentIndex(index);
        DeleteChosen();
    });
    connect(m_pMenu, &QMenu::aboutToHide, this, [this] {
        // The action runs after the menu hides; forget the entry after it.
        QMetaObject::invokeMethod(
            this, [this] { m_menuEntry.reset(); }, Qt::QueuedConnection);
    });
    connect(m_pTree, &QWidget::customContextMenuRequested, this, &ZPlacedItemsDock::ShowMenu);

    // setModel gives the view a new selection model, so this connection has to come after it.
    connect(m_pTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex& index) { Choose(index); });
    // A click on the entry already chosen, or Enter on it, rings it again.
    connect(m_pTree, &QAbstractItemView::clicked, this, &ZPlacedItemsDock::Choose);
    connect(m_pTree, &QAbstractItemView::activated, this, &ZPlacedItemsDock::Choose);
    connect(&m_document, &ZDocument::changed, this, &ZPlacedItemsDock::Refresh);
    // Fills the tree from the document as it stands, without waiting for a change. The columns are
    // fitted again after expandAll because the view measures only rows in opened groups.
    Refresh();
    m_pTree->expandAll();
    FitColumns();
}

void ZPlacedItemsDock::FitColumns()
{
    m_pTree->resizeColumnToContents(ZPlacedItemsModel::kItemColumn);
    m_pTree->resizeColumnToContents(ZPlacedItemsModel::kPointsColumn);
}

// Replaces the list and puts the choice back on the same thing, or as near to it as the group
// allows.
void ZPlacedItemsDock::Refresh()
{
    const std::optional<ZPlacedItem> chosen = ChosenEntry();
    // Column, parent and row are read before Show, which may remove the current row. The parent
    // index stays usable afterwards because the model removes only entries, never group rows.
    const int column = m_pTree->currentIndex().column();
    const QModelIndex parent = m_pTree->currentIndex().parent();
    const int row = m_pTree->currentIndex().row();
    // Removing rows makes the view move its current index, which would otherwise reach Choose and
    // ring cells.
    m_bQuiet = true;
    m_pModel->Show(BuildPlacedList(m_document.Doc()));
    FitColumns();
    // An entry that went (a deleted location) leaves the choice on the one
    // that took its place in the group, else on the group.
    const std::optional<ZPlacedItem> now = ChosenEntry();
    // With five locations, deleting the third finds number 2 again, now the one that moved up.
    // Deleting the fifth finds nothing: four rows are left, min(4, 3) gives row 3, the new last
    // one. Deleting a sole location leaves no rows, so the group is chosen.
    if (chosen && !(now && now->SameThing(*chosen))) {
        QModelIndex again = m_pModel->IndexOf(*chosen, column);
        if (!again.isValid() && parent.isValid()) {
            const int rows = m_pModel->rowCount(parent);
            again = rows > 0 ? m_pModel->index(std::min(row, rows - 1), column, parent) : parent;
        }
        m_pTree->setCurrentIndex(again);
    }
    m_bQuiet = false;
}

std::optional<ZPlacedItem> ZPlacedItemsDock::ChosenEntry() const
{
    return m_pModel->EntryAt(m_pTree->currentIndex());
}

// Groups, and entries without cells such as an unplaced unit, emit nothing, so the previous rings
// are not replaced by an empty set.
void ZPlacedItemsDock::Choose(const QModelIndex& index)
{
    if (m_bQuiet)
        return;
    const std::optional<ZPlacedItem> entry = m_pModel->EntryAt(index);
    if (entry && !entry->cells.empty())
        emit itemChosen(QList<int>(entry->cells.begin(), entry->cells.end()));
}

void ZPlacedItemsDock::SelectAt(int cell)
{
    const std::vector<ZPlacedItem> there = ItemsAt(m_pModel->List(), m_document.Doc(), cell);
    if (there.empty())
        return;
    const QModelIndex index = m_pModel->IndexOf(there.front());
    // The user pressed the map, not the list, so the choice moves without emitting itemChosen.
    m_bQuiet = true;
    m_pTree->setCurrentIndex(index);
    // scrollTo also opens closed groups above the entry.
    m_pTree->scrollTo(index);
    m_bQuiet = false;
}

bool ZPlacedItemsDock::DeleteChosen()
{
    const std::optional<ZPlacedItem> entry = ChosenEntry();
    if (!entry || !IsDeletable(*entry))
        return false;
    const CZovraneDoc& doc = m_document.Doc();
    if (entry->kind == ZPlacedItem::Kind::kVictory) {
        // DeleteVictory refuses while a flag is armed. The edit follows the signal at once, so the
        // receiver has to cancel within the emit; a queued connection would come too late.
        if (ZItemEdits::IsFlagArmed(doc))
            emit armedEditCancelRequested();
        ApplyEdit(ZDocument::kFlags, ZItemStepNames::DeleteVictory(entry->index, entry->label),
            [&](CZovraneDoc& d) { return ZItemEdits::DeleteVictory(d, entry->index); });
    } else {
        // The same order as for flags: ClearUnitPositions refuses the slot being placed, so that
        // placement has to end first.
        if (ZItemEdits::IsPlacing(doc, entry->index, entry->slot))
            emit armedEditCancelRequested();
        const std::string type = doc.m_deploySlots[entry->index][entry->slot].unitType.Str();
        ApplyEdit(ZDocument::kDots, ZItemStepNames::ClearPositions(entry->slot, type),
            [&](CZovraneDoc& d) { return ZItemEdits::ClearUnitPositions(d, entry->index, entry->slot); });
    }
    return true;
}

// The order matters: the document is changed and its change announced before stepDone, so whoever
// records the step finds the edit done. A refused edit announces nothing and leaves no step.
void ZPlacedItemsDock::ApplyEdit(
    ZDocument::Parts parts, const QString& name, const std::function<bool(CZovraneDoc&)>& edit)
{
    if (!edit(m_document.Doc()))
        return;
    m_document.Changed(parts);
    emit stepDone(name);
}

void ZPlacedItemsDock::ShowMenu(const QPoint& viewportPoint)
{
    // A press below the last row hits no index and keeps the present choice, and the menu is then
    // for that entry.
    const QModelIndex at = m_pTree->indexAt(viewportPoint);
    if (at.isValid())
        m_pTree->setCurrentIndex(at);
    // Kept apart from the tree's choice, which can move while the menu is open. A group gives no
    // entry, so Delete is disabled for it as it is for a zone.
    m_menuEntry = ChosenEntry();
    m_pDeleteAct->setEnabled(m_menuEntry && IsDeletable(*m_menuEntry));
    // popup, not exec: no modal loop, and the menu key opens it as a click does.
    m_pMenu->popup(m_pTree->viewport()->mapToGlobal(viewportPoint));
}

// Returning true keeps a key from the tree; whatever is not handled here goes on to the base class
// and then to the tree as usual.
bool ZPlacedItemsDock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pTree && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Delete)) {
            DeleteChosen();
            // Consumed even when the chosen entry cannot be deleted.
            return true;
        }
        // Left goes back a column as Right goes on one; from the first
        // column the tree's own Left closes the group or goes up to it.
        const QModelIndex current = m_pTree->currentIndex();
        if (key->key() == Qt::Key_Left && key->modifiers() == Qt::NoModifier && current.column() > 0) {
            m_pTree->setCurrentIndex(current.siblingAtColumn(current.column() - 1));
            return true;
        }
        // F2 on a location's cell edits its name.
        if (key->key() == Qt::Key_F2 && current.column() == ZPlacedItemsModel::kWhereColumn
            && current.siblingAtColumn(ZPlacedItemsModel::kItemColumn).flags().testFlag(Qt::ItemIsEditable)) {
            m_pTree->setCurrentIndex(current.siblingAtColumn(ZPlacedItemsModel::kItemColumn));
            m_pTree->edit(m_pTree->currentIndex());
            return true;
        }
        // The menu key and Shift+F10 open the context menu at the chosen entry.
        if (key->key() == Qt::Key_Menu
            || (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            // visualRect is in viewport coordinates, as ShowMenu expects. It is empty when nothing
            // is chosen or the entry lies in a closed group, and the viewport's corner serves
            // instead.
            const QRect rect = m_pTree->visualRect(m_pTree->currentIndex());
            ShowMenu(rect.isValid() ? rect.center() : QPoint(0, 0));
            return true;
        }
    }
    return QDockWidget::eventFilter(watched, event);
}
