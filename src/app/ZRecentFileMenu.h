#pragma once

#include "ZRecentFileList.h"

#include <QObject>

#include <array>

class QAction;
class QMenu;
class QSettings;

/// The File menu's recent files: one item a file of the recent-file list,
/// numbered and shortened in the middle, or the greyed "Recent File" while
/// the list is empty.
class ZRecentFileMenu : public QObject {
    Q_OBJECT

public:
    /// The items are children of owner.
    explicit ZRecentFileMenu(QObject* owner);

    /// Puts the items into menu, whose font measures the shortened paths.
    void AddTo(QMenu& menu);
    void Read(QSettings& profile);
    void Write(QSettings& profile) const { m_files.Write(profile); }
    void Add(const QString& path);
    void Remove(int index);
    const ZRecentFileList& Files() const { return m_files; }

signals:
    /// The item of the file at index (0 is the most recent) was chosen.
    void fileChosen(int index);

private:
    void UpdateItems();

    ZRecentFileList m_files;
    QMenu* m_pMenu = nullptr;
    QAction* m_pPlaceholder = nullptr;
    std::array<QAction*, ZRecentFileList::kSize> m_items{};
};
