/*
 * Fills a docked list with findings and turns the user's choice of an entry into the number of a
 * grid cell. ShowFindings stores each finding's first cell in its list item, and the list's
 * signals all lead to OnChosen, which reads the cell back and emits findingChosen. Refilling runs
 * with those signals blocked, so only the user's own choice is announced. CountText works from the
 * findings alone and needs no dock.
 */
#include "ZCheckDock.h"

#include "ui/qt/ZWindows1252Text.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>

namespace {
constexpr int kCellRole = Qt::UserRole;

QString Counted(int count, const char* one, const char* many)
{
    return QStringLiteral("%1 %2").arg(count).arg(QLatin1String(count == 1 ? one : many));
}
} // namespace

ZCheckDock::ZCheckDock(QWidget* parent)
    : QDockWidget(QStringLiteral("Deployment Check"), parent)
{
    setObjectName(QStringLiteral("checkDock"));
    setAccessibleName(QStringLiteral("Deployment Check"));
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("findingList"));
    m_pList->setAccessibleName(QStringLiteral("Findings"));
    m_pList->setWordWrap(true);
    setWidget(m_pList);
    connect(m_pList, &QListWidget::currentItemChanged, this,
        [this](const QListWidgetItem* item) { OnChosen(item); });
    // A click on the entry already chosen, or Enter on it, marks its cell again.
    connect(
        m_pList, &QListWidget::itemClicked, this, [this](const QListWidgetItem* item) { OnChosen(item); });
    connect(
        m_pList, &QListWidget::itemActivated, this, [this](const QListWidgetItem* item) { OnChosen(item); });
}

void ZCheckDock::ShowFindings(const std::vector<ZFinding>& findings)
{
    // Clearing the list and choosing an entry again both change the current item, which would
    // otherwise reach OnChosen and emit findingChosen.
    const QSignalBlocker block(m_pList);
    // The text is copied because clear() deletes the items. It is also what identifies a finding
    // across refills.
    const QString chosen = m_pList->currentItem() ? m_pList->currentItem()->text() : QString();
    m_pList->clear();
    const QIcon error = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const QIcon warning = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    for (const ZFinding& finding : findings) {
        const bool isError = finding.severity == ZSeverity::kError;
        auto* item
            = new QListWidgetItem(isError ? error : warning, ZWindows1252Text::ToQString(finding.text));
        // -1 marks a finding without cells; OnChosen emits nothing for it.
        item->setData(kCellRole, finding.cells.empty() ? -1 : finding.cells.front());
        // The icon is a picture: a screen reader reads the severity.
        item->setData(Qt::AccessibleTextRole,
            (isError ? QStringLiteral("Error: ") : QStringLiteral("Warning: ")) + item->text());
        m_pList->addItem(item);
        // Of several entries with the same text, the first becomes the current one.
        if (!chosen.isEmpty() && item->text() == chosen && !m_pList->currentItem())
            m_pList->setCurrentItem(item);
    }
    if (findings.empty()) {
        auto* none = new QListWidgetItem(QStringLiteral("No findings"), m_pList);
        none->setFlags(Qt::NoItemFlags);
    }
}

QString ZCheckDock::CountText(const std::vector<ZFinding>& findings)
{
    int errors = 0;
    for (const ZFinding& finding : findings)
        errors += finding.severity == ZSeverity::kError;
    // Whatever is not an error counts as a warning: 3 findings with 2 errors give "2 errors, 1
    // warning".
    const int warnings = static_cast<int>(findings.size()) - errors;
    QStringList parts;
    if (errors > 0)
        parts << Counted(errors, "error", "errors");
    if (warnings > 0)
        parts << Counted(warnings, "warning", "warnings");
    return parts.isEmpty() ? QStringLiteral("No findings") : parts.join(QStringLiteral(", "));
}

void ZCheckDock::OnChosen(const QListWidgetItem* item)
{
    // The item is null when the list has no current entry any more. Cell 0 is a real cell, so
    // "none" has to be negative.
    const int cell = item ? item->data(kCellRole).toInt() : -1;
    if (cell >= 0)
        emit findingChosen(cell);
}
