#pragma once

#include <QFileDialog>

class ZFileIconProvider;

/// The editor's file dialog: Qt's own dialog (not the desktop's), whose icons
/// never read a file. As a save dialog it refuses, inside the dialog, which
/// stays open, a name in a folder that does not exist and a read-only file.
class ZFileDialog : public QFileDialog {
public:
    /// icons must outlive the dialog: its file model asks it from a thread
    /// of its own until the dialog is gone.
    ZFileDialog(QWidget* parent, const QString& caption, ZFileIconProvider& icons);

    void accept() override;

private:
    void Refuse(const QString& text);
};
