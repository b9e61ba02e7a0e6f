#pragma once

#include "items/core/ZPlacedList.h"

#include <QStandardItemModel>

#include <optional>

/// The Placed Items tree as an item model: three columns ("Item", "Points",
/// "Where"), the groups "Setup zones", "Victory locations" and "Units" (a
/// child per deploy section), and a row per entry. A victory location's
/// name and points are editable; nothing else is. Every item has an
/// accessible name.
class ZPlacedItemsModel : public QStandardItemModel {
    Q_OBJECT

public:
    enum Column { kItemColumn = 0, kPointsColumn = 1, kWhereColumn = 2, kColumnCount = 3 };

    explicit ZPlacedItemsModel(QObject* parent = nullptr);

    /// Shows list: a group whose entries are the same things keeps its rows
    /// and takes the new texts; a group whose entries changed gets new rows.
    void Show(const ZPlacedList& list);
    const ZPlacedList& List() const { return m_list; }

    /// The entry a row stands for (any column), none for a group.
    std::optional<ZPlacedItem> EntryAt(const QModelIndex& index) const;
    /// The index of the entry for the same thing as item, in column, or an
    /// invalid index.
    QModelIndex IndexOf(const ZPlacedItem& item, int column = kItemColumn) const;

private:
    QStandardItem* Group(const QString& title, QStandardItem* parent);
    void ShowRows(QStandardItem* group, const std::vector<ZPlacedItem>& items);

    ZPlacedList m_list;
    QStandardItem* m_pZones = nullptr;
    QStandardItem* m_pVictories = nullptr;
    QStandardItem* m_pUnits = nullptr;
    QStandardItem* m_pSections[ZGeometry::kSectionCount] = {};
};
