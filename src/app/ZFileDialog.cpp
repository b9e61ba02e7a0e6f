/*
 * Checks the chosen save target before Qt's own accept() runs. A refusal shows a message and
 * returns without calling the base, which is what keeps the dialog open for another name.
 */
#include "ZFileDialog.h"

#include "ZFileIconProvider.h"
#include "doc/ZAtomicSave.h"
#include "ui/qt/ZPathText.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>

ZFileDialog::ZFileDialog(QWidget* parent, const QString& caption, ZFileIconProvider& icons)
    : QFileDialog(parent, caption)
{
    // A native dialog would use neither this class's accept() nor the icon provider.
    setOption(QFileDialog::DontUseNativeDialog);
    setIconProvider(&icons);
}

void ZFileDialog::accept()
{
    const QStringList files = selectedFiles();
    if (acceptMode() == QFileDialog::AcceptSave && !files.isEmpty()) {
        const QFileInfo target(files.constFirst());
        // A folder is opened by the dialog itself.
        if (!target.isDir()) {
            if (!target.absoluteDir().exists()) {
                Refuse(target.fileName() + QStringLiteral("\nPath does not exist.\nCheck the path and try again."));
                return;
            }
            if (IsReadOnlyFile(ZPathText::ToBytes(target.filePath()))) {
                Refuse(target.fileName()
                       + QStringLiteral("\nThis file is set to read-only.\nTry again with a different file name."));
                return;
            }
        }
    }
    // Qt's question about replacing an existing file comes from this call, so a read-only file is
    // refused before the user is asked.
    QFileDialog::accept();
}

void ZFileDialog::Refuse(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, windowTitle(), text, QMessageBox::Ok, this);
    box.exec();
}
