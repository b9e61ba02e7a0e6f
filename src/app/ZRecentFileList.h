#pragma once

#include <QString>
#include <QStringList>

class QSettings;

/// The recent-file list: at most four full paths, the most recent first,
/// kept in the profile under "Recent File List" as File1 to File4.
class ZRecentFileList {
public:
    static constexpr int kSize = 4;

    /// Reads File1..File4; empty and repeated entries are skipped.
    void Read(QSettings& profile);
    /// Writes the list back: File1..FileN for the N entries, the rest removed.
    void Write(QSettings& profile) const;

    /// Puts path first, dropping an earlier copy of it and the oldest entry
    /// beyond four.
    void Add(const QString& path);
    /// Drops the entry at index (0 is the most recent); out of range does nothing.
    void Remove(int index);

    const QStringList& Files() const { return m_files; }

private:
    QStringList m_files;
};
