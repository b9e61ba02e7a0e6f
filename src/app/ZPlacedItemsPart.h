#pragma once

#include <QObject>

class CZovraneView;
class QMainWindow;
class QSettings;
class ZDocument;
class ZEditHistory;
class ZPlacedItemsDock;
class ZPrompter;

/// The frame's Placed Items pane: the dock on the window's right, hidden at
/// first, shown and hidden by View > Placed Items (the dock's own toggle
/// action), and remembered open or closed in the profile. Choosing an entry
/// rings its cells on the map, a press on the map chooses what stands
/// there, and the list's edits are steps of the edit history.
class ZPlacedItemsPart : public QObject {
    Q_OBJECT

public:
    /// All must outlive the part.
    ZPlacedItemsPart(QMainWindow& window, ZDocument& document, ZPrompter& prompter, CZovraneView& view,
        ZEditHistory& history);

    ZPlacedItemsDock& Dock() const { return *m_pDock; }

    /// The width the docked pane opens at, at least: wide enough for a
    /// location's name, its points and its cell side by side, and never
    /// more than a third of the window, so that the map keeps its room.
    static int OpeningWidth(int windowWidth);
    static constexpr int kPaneWidth = 440;

    /// "Settings"/"PlacedItems": whether the pane is open.
    void Read(const QSettings& profile);
    void Write(QSettings& profile) const;

private:
    ZPlacedItemsDock* m_pDock;
    /// The cell of the last press on the map, -1 before the first.
    int m_nPressedCell = -1;
};
