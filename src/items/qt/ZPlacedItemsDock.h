#pragma once

#include "items/core/ZPlacedItem.h"
#include "ui/qt/ZDocument.h"

#include <QDockWidget>
#include <QList>

#include <functional>
#include <optional>

class CZovraneDoc;
class QAction;
class QMenu;
class QTreeView;
class ZPlacedItemsModel;
class ZPrompter;

/// "Placed Items": a dockable tree of what the files will hold, the setup
/// zones, the victory locations and the units by section. It follows the
/// document's change signal, keeping the chosen entry and the groups
/// opened where it can. Choosing an entry names the cells it stands on
/// (the frame rings them on the map); a press on the map chooses what
/// stands on the cell pressed. A victory location's name and points are
/// edited in place (F2); Delete, or "Delete" in the context menu (the
/// menu key, Shift+F10), removes a victory location or takes back a
/// unit's placed positions. Each edit is one step, announced through
/// stepDone.
class ZPlacedItemsDock : public QDockWidget {
    Q_OBJECT

public:
    /// document and prompter must outlive the dock.
    ZPlacedItemsDock(ZDocument& document, ZPrompter& prompter, QWidget* parent = nullptr);

    QTreeView& Tree() const { return *m_pTree; }
    ZPlacedItemsModel& Model() const { return *m_pModel; }
    /// The context menu and its one action.
    QMenu& ContextMenu() const { return *m_pMenu; }
    QAction& DeleteAction() const { return *m_pDeleteAct; }

    /// A press on grid cell cell: chooses what stands there, the first in
    /// the order of ItemsAt (a victory location, a unit, a zone), without
    /// ringing it; a cell holding nothing leaves the choice as it is.
    void SelectAt(int cell);
    /// Deletes the chosen entry, when it is a victory location or a unit
    /// with placed positions; false when there was nothing to delete.
    bool DeleteChosen();

signals:
    /// The user chose an entry standing on cells.
    void itemChosen(const QList<int>& cells);
    /// An edit is armed that the coming edit would get in the way of (a
    /// flag press waiting while a location is deleted, a unit placement
    /// while its positions are taken back): the frame cancels it.
    void armedEditCancelRequested();
    /// An edit of the list is done, named for the Edit menu.
    void stepDone(const QString& name, const QString& mergeKey = QString());

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Refresh();
    /// The name and points columns as wide as their texts; "Where" takes the rest.
    void FitColumns();
    void Choose(const QModelIndex& index);
    void ShowMenu(const QPoint& viewportPoint);
    /// Runs edit on the document; when it applies, announces parts and
    /// the step named name.
    void ApplyEdit(
        ZDocument::Parts parts, const QString& name, const std::function<bool(CZovraneDoc&)>& edit);
    std::optional<ZPlacedItem> ChosenEntry() const;

    ZDocument& m_document;
    QTreeView* m_pTree = nullptr;
    ZPlacedItemsModel* m_pModel = nullptr;
    QMenu* m_pMenu = nullptr;
    QAction* m_pDeleteAct = nullptr;
    /// The entry the open context menu is for.
    std::optional<ZPlacedItem> m_menuEntry;
    /// Set while the program moves the choice: nothing is ringed.
    bool m_bQuiet = false;
};
