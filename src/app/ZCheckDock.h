#pragma once

#include "check/core/ZFinding.h"

#include <QDockWidget>

#include <vector>

class QListWidget;
class QListWidgetItem;

/// The deployment check's findings in a dockable, non-modal list: one entry
/// a finding, its icon by severity, its text. Choosing an entry (a click,
/// or the keys moving to it) names the grid cell it concerns; the frame
/// scrolls the map there and marks it.
class ZCheckDock : public QDockWidget {
    Q_OBJECT

public:
    explicit ZCheckDock(QWidget* parent = nullptr);

    /// Shows findings in place of the ones shown, keeping the entry chosen
    /// when the same finding is still there. Sends no findingChosen.
    void ShowFindings(const std::vector<ZFinding>& findings);
    QListWidget& List() const { return *m_pList; }

    /// "2 errors, 1 warning", "1 warning", or "No findings".
    static QString CountText(const std::vector<ZFinding>& findings);

signals:
    /// The user chose a finding concerning grid cell cell (its first cell).
    void findingChosen(int cell);

private:
    void OnChosen(const QListWidgetItem* item);

    QListWidget* m_pList = nullptr;
};
