/*
 * Keeps a copy of the placed list and mirrors it as rows under fixed groups: zones, victory
 * locations, and units with one subgroup per section. Show stores the new list and then brings
 * each group's rows into line, rewriting texts in place where the same things remain. The items
 * carry kind, index and slot as data, which EntryAt uses to get from a row to its entry and
 * IndexOf to get from an entry to its row.
 */
#include "ZPlacedItemsModel.h"

#include "ui/qt/ZWindows1252Text.h"

namespace {
// Which entry a row stands for, on each item of the row: the kind (-1 for
// a group), the zone, location or section, and the slot.
constexpr int kKindRole = Qt::UserRole;
constexpr int kIndexRole = Qt::UserRole + 1;
constexpr int kSlotRole = Qt::UserRole + 2;

QString Text(const std::string& bytes)
{
    return ZWindows1252Text::ToQString(bytes);
}

// Writes texts only, never the identity roles, so it serves both new rows and rows kept by
// ShowRows. The row must hold its items in column order.
void SetTexts(const QList<QStandardItem*>& row, const ZPlacedItem& entry)
{
    const QString label = Text(entry.label);
    row[0]->setText(label);
    row[0]->setData(Text(entry.accessible), Qt::AccessibleTextRole);
    // The whole entry in one line, where the columns are cut off.
    for (QStandardItem* item : row)
        item->setToolTip(Text(entry.accessible));
    row[1]->setText(Text(entry.points));
    // Zones and units have an empty points cell; a screen reader gets words for it instead of
    // silence.
    row[1]->setData(entry.kind == ZPlacedItem::Kind::kVictory
            ? QStringLiteral("Points of %1: %2").arg(label, Text(entry.points))
            : QStringLiteral("No points"),
        Qt::AccessibleTextRole);
    row[2]->setText(Text(entry.where));
    row[2]->setData(QStringLiteral("Where %1: %2").arg(label, Text(entry.where)), Qt::AccessibleTextRole);
}

QList<QStandardItem*> NewRow(const ZPlacedItem& entry)
{
    QList<QStandardItem*> row;
    const bool victory = entry.kind == ZPlacedItem::Kind::kVictory;
    for (int column = 0; column < ZPlacedItemsModel::kColumnCount; ++column) {
        auto* item = new QStandardItem;
        // Every column carries the identity, so EntryAt works from whichever cell is current.
        item->setData(static_cast<int>(entry.kind), kKindRole);
        item->setData(entry.index, kIndexRole);
        item->setData(entry.slot, kSlotRole);
        // Only a location's name and points can be edited; the dock's F2 handling also reads this
        // flag to recognise a location.
        item->setEditable(victory && column != ZPlacedItemsModel::kWhereColumn);
        row.append(item);
    }
    SetTexts(row, entry);
    return row;
}

// Compares identity and order, not texts: a renamed location still matches, while a location added
// or removed changes the row count and does not.
bool SameThings(const QStandardItem& group, const std::vector<ZPlacedItem>& items)
{
    if (group.rowCount() != static_cast<int>(items.size()))
        return false;
    for (int r = 0; r < group.rowCount(); ++r) {
        const QStandardItem* item = group.child(r);
        const ZPlacedItem& entry = items[static_cast<std::size_t>(r)];
        if (item->data(kKindRole).toInt() != static_cast<int>(entry.kind)
            || item->data(kIndexRole).toInt() != entry.index || item->data(kSlotRole).toInt() != entry.slot)
            return false;
    }
    return true;
}
} // namespace

ZPlacedItemsModel::ZPlacedItemsModel(QObject* parent)
    : QStandardItemModel(0, kColumnCount, parent)
{
    setHorizontalHeaderLabels({ QStringLiteral("Item"), QStringLiteral("Points"), QStringLiteral("Where") });
    // The groups are made once and stay for the model's life, owned by it through its root item,
    // so these pointers remain valid across Show.
    m_pZones = Group(QString::fromLatin1(ZPlacedList::kZonesTitle), invisibleRootItem());
    m_pVictories = Group(QString::fromLatin1(ZPlacedList::kVictoriesTitle), invisibleRootItem());
    m_pUnits = Group(QString::fromLatin1(ZPlacedList::kUnitsTitle), invisibleRootItem());
    for (int s = 0; s < ZGeometry::kSectionCount; ++s)
        m_pSections[s] = Group(QString::fromStdString(ZPlacedList::SectionTitle(s)), m_pUnits);
}

QStandardItem* ZPlacedItemsModel::Group(const QString& title, QStandardItem* parent)
{
    QList<QStandardItem*> row;
    for (int column = 0; column < kColumnCount; ++column) {
        auto* item = new QStandardItem(column == 0 ? title : QString());
        // No entry kind is negative, so -1 makes EntryAt answer nothing for a group's cells.
        item->setData(-1, kKindRole);
        item->setEditable(false);
        item->setData(title, Qt::AccessibleTextRole);
        row.append(item);
    }
    parent->appendRow(row);
    // Entries are appended under the first column's item, as a tree view shows children of column
    // 0 only.
    return row.front();
}

void ZPlacedItemsModel::Show(const ZPlacedList& list)
{
    // The rows' signals reach the view, which may ask for entries at once.
    m_list = list;
    ShowRows(m_pZones, m_list.zones);
    ShowRows(m_pVictories, m_list.victories);
    for (int s = 0; s < ZGeometry::kSectionCount; ++s)
        ShowRows(m_pSections[s], m_list.units[static_cast<std::size_t>(s)]);
}

void ZPlacedItemsModel::ShowRows(QStandardItem* group, const std::vector<ZPlacedItem>& items)
{
    // Rows kept in place keep the view's current index and selection. Rebuilding loses them, and
    // the dock's Refresh then has to choose again.
    if (SameThings(*group, items)) {
        for (int r = 0; r < group->rowCount(); ++r) {
            QList<QStandardItem*> row;
            for (int column = 0; column < kColumnCount; ++column)
                row.append(group->child(r, column));
            SetTexts(row, items[static_cast<std::size_t>(r)]);
        }
        return;
    }
    group->removeRows(0, group->rowCount());
    for (const ZPlacedItem& entry : items)
        group->appendRow(NewRow(entry));
}

// Returns a copy, which outlives the next Show. An invalid index has no item and gives nothing.
std::optional<ZPlacedItem> ZPlacedItemsModel::EntryAt(const QModelIndex& index) const
{
    const QStandardItem* item = itemFromIndex(index);
    if (!item || item->data(kKindRole).toInt() < 0)
        return std::nullopt;
    const auto kind = static_cast<ZPlacedItem::Kind>(item->data(kKindRole).toInt());
    const int entry = item->data(kIndexRole).toInt();
    const int slot = item->data(kSlotRole).toInt();
    // Looks for the identity instead of using the row number: during Show a group may still hold
    // its old rows while m_list is already new, and a row whose thing is gone then gives nothing.
    auto find = [&](const std::vector<ZPlacedItem>& items) -> std::optional<ZPlacedItem> {
        for (const ZPlacedItem& candidate : items)
            if (candidate.kind == kind && candidate.index == entry && candidate.slot == slot)
                return candidate;
        return std::nullopt;
    };
    if (kind == ZPlacedItem::Kind::kZone)
        return find(m_list.zones);
    if (kind == ZPlacedItem::Kind::kVictory)
        return find(m_list.victories);
    // For a unit the index role holds its section, which picks the list to search.
    if (entry >= 0 && entry < ZGeometry::kSectionCount)
        return find(m_list.units[static_cast<std::size_t>(entry)]);
    return std::nullopt;
}

// The kind, and for units the section, picks the group, so only index and slot need comparing
// within it. A section out of range or an entry no longer listed gives an invalid index, which
// callers must check.
QModelIndex ZPlacedItemsModel::IndexOf(const ZPlacedItem& item, int column) const
{
    QStandardItem* group = item.kind == ZPlacedItem::Kind::kZone   ? m_pZones
        : item.kind == ZPlacedItem::Kind::kVictory                 ? m_pVictories
        : item.index >= 0 && item.index < ZGeometry::kSectionCount ? m_pSections[item.index]
                                                                   : nullptr;
    if (!group)
        return {};
    for (int r = 0; r < group->rowCount(); ++r) {
        const QStandardItem* child = group->child(r);
        if (child->data(kIndexRole).toInt() == item.index && child->data(kSlotRole).toInt() == item.slot)
            return group->child(r, column)->index();
    }
    return {};
}
