// The findings list on its own: what it shows for findings, what choosing
// an entry sends, and the count the status bar shows.
#include "app/ZCheckDock.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

ZFinding Finding(ZSeverity severity, const char* text, std::vector<int> cells = {})
{
    ZFinding finding;
    finding.severity = severity;
    finding.text = text;
    finding.cells = std::move(cells);
    return finding;
}

TEST(CheckDock, CountsErrorsAndWarnings)
{
    const ZFinding error = Finding(ZSeverity::kError, "e");
    const ZFinding warning = Finding(ZSeverity::kWarning, "w");
    const struct {
        std::vector<ZFinding> findings;
        const char* text;
    } rows[] = {
        { {}, "No findings" },
        { { error }, "1 error" },
        { { warning, warning }, "2 warnings" },
        { { warning, error, error }, "2 errors, 1 warning" },
    };
    for (const auto& row : rows)
        EXPECT_EQ(ZCheckDock::CountText(row.findings).toStdString(), row.text);
}

TEST(CheckDock, ChoosingAnEntryNamesItsFirstCellAndARefreshKeepsTheChoice)
{
    ZCheckDock dock;
    dock.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    QSignalSpy chosen(&dock, &ZCheckDock::findingChosen);
    const std::vector<ZFinding> findings = {
        Finding(ZSeverity::kWarning, "the scenario has no name"),
        Finding(ZSeverity::kError, "a tank outside", { 185, 186 }),
        Finding(ZSeverity::kWarning, "Caf\xE9 is worth no points", { 3 }),
    };
    dock.ShowFindings(findings);
    QListWidget& list = dock.List();
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list.item(2)->text(), QString::fromUtf8("Café is worth no points"));
    EXPECT_EQ(list.item(0)->data(Qt::AccessibleTextRole).toString(),
        QStringLiteral("Warning: the scenario has no name"));

    // A finding without a cell has nowhere to go; the keys move on to one.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(0)).center());
    EXPECT_EQ(chosen.count(), 0);
    QTest::keyClick(list.viewport(), Qt::Key_Down);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 185);

    // The check runs again: the choice stays on the same finding, silently.
    dock.ShowFindings({ findings[2], findings[1] });
    EXPECT_EQ(list.currentRow(), 1);
    EXPECT_EQ(chosen.count(), 0);

    // No findings: one entry that cannot be chosen.
    dock.ShowFindings({});
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("No findings"));
    EXPECT_EQ(list.item(0)->flags(), Qt::NoItemFlags);
}

} // namespace
