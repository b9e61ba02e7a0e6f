/*
 * Keeps a fixed set of menu actions in step with the recent-file list. The constructor makes the
 * actions once; after that Read, Add and Remove change the list first and then call UpdateItems,
 * which rewrites texts and visibility. A chosen item reports only its position, which is the
 * file's index in the list at that moment.
 */
#include "ZRecentFileMenu.h"

#include "ZFrameAction.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QMenu>

ZRecentFileMenu::ZRecentFileMenu(QObject* owner) : QObject(owner)
{
    m_pPlaceholder = ZFrameAction(owner, QStringLiteral("actionRecentFile"), QStringLiteral("Recent File"),
                                  QStringLiteral("Open this document"));
    m_pPlaceholder->setEnabled(false);
    for (int i = 0; i < ZRecentFileList::kSize; ++i) {
        QAction* item = ZFrameAction(owner, QStringLiteral("actionRecentFile%1").arg(i + 1), QString(),
                                     QStringLiteral("Open this document"));
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, i] { emit fileChosen(i); });
        m_items[i] = item;
    }
}

void ZRecentFileMenu::AddTo(QMenu& menu)
{
    m_pMenu = &menu;
    menu.addAction(m_pPlaceholder);
    for (QAction* item : m_items)
        menu.addAction(item);
    UpdateItems();
}

void ZRecentFileMenu::Read(QSettings& profile)
{
    m_files.Read(profile);
    UpdateItems();
}

void ZRecentFileMenu::Add(const QString& path)
{
    m_files.Add(path);
    UpdateItems();
}

void ZRecentFileMenu::Remove(int index)
{
    m_files.Remove(index);
    UpdateItems();
}

void ZRecentFileMenu::UpdateItems()
{
    const QStringList& files = m_files.Files();
    // Before AddTo there is no menu to measure with, so the application's font serves; AddTo
    // updates the items again with the menu's font.
    const QFontMetrics metrics(m_pMenu ? m_pMenu->font() : QApplication::font());
    for (int i = 0; i < ZRecentFileList::kSize; ++i) {
        QAction* item = m_items[i];
        if (i < files.size()) {
            QString shown = metrics.elidedText(QDir::toNativeSeparators(files[i]), Qt::ElideMiddle, 400);
            // Doubled only after shortening, so the measured width is that of the visible text and
            // no pair is split. "/maps/A&B" at index 0 becomes "&1 /maps/A&&B", which shows one
            // ampersand and has 1 as its shortcut.
            shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
            item->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
            item->setVisible(true);
        } else {
            item->setVisible(false);
        }
    }
    m_pPlaceholder->setVisible(files.isEmpty());
}
