// The real prompter's save dialog: a file that cannot be written is refused
// and the dialog comes back for another name.
#include "AppFixture.h"

#include "app/ZQtPrompter.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

TEST(QtPrompterTest, SaveDialogRefusesAReadOnlyFile)
{
    QTemporaryDir dir;
    const QString locked = dir.filePath(QStringLiteral("Scenario01"));
    {
        QFile file(locked);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("kept");
    }
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadUser));
    if (QFileInfo(locked).isWritable())
        GTEST_SKIP() << "this user may write any file";

    QStringList refusals;
    int dialogs = 0;
    ModalWatcher watcher([&](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            if (++dialogs == 1) {
                dialog->selectFile(locked);
                // Queued: accepting opens the "replace?" box, a modal loop of its own.
                QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            } else {
                dialog->reject();
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (box->text().contains(QStringLiteral("read-only")))
                refusals << box->text();
            // Yes to "replace?", OK to the refusal.
            box->button(box->standardButtons() & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok)->click();
        }
    });
    ZQtPrompter prompter;
    EXPECT_EQ(prompter.SaveFileName({"Save Scenario", "Scenario files", ""}), std::nullopt);
    EXPECT_EQ(dialogs, 2);
    ASSERT_EQ(refusals.size(), 1);
    EXPECT_TRUE(refusals[0].startsWith(QStringLiteral("Scenario01\n")));
}
