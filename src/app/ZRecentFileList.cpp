/*
 * Keeps the recent paths in memory and copies them to and from numbered keys in one settings
 * group. Changes made by Add and Remove reach the profile only through Write.
 */
#include "ZRecentFileList.h"

#include <QSettings>

namespace {
const QString kSection = QStringLiteral("Recent File List");

QString KeyOf(int index)
{
    // Keys count from 1 while the list counts from 0, so index 0 is stored as File1.
    return QStringLiteral("File%1").arg(index + 1);
}
} // namespace

void ZRecentFileList::Read(QSettings& profile)
{
    m_files.clear();
    profile.beginGroup(kSection);
    for (int i = 0; i < kSize; ++i) {
        const QString path = profile.value(KeyOf(i)).toString();
        if (!path.isEmpty() && !m_files.contains(path))
            m_files.append(path);
    }
    profile.endGroup();
}

void ZRecentFileList::Write(QSettings& profile) const
{
    profile.beginGroup(kSection);
    for (int i = 0; i < kSize; ++i) {
        if (i < m_files.size())
            profile.setValue(KeyOf(i), m_files.at(i));
        else
            profile.remove(KeyOf(i));
    }
    profile.endGroup();
}

void ZRecentFileList::Add(const QString& path)
{
    if (path.isEmpty())
        return;
    // The old copy goes before the trim, so adding a path already listed costs no other entry: A B
    // C D with C added becomes C A B D.
    m_files.removeAll(path);
    m_files.prepend(path);
    while (m_files.size() > kSize)
        m_files.removeLast();
}

void ZRecentFileList::Remove(int index)
{
    if (index >= 0 && index < m_files.size())
        m_files.removeAt(index);
}
