#pragma once

#include <QObject>

class QDialog;

/// The frame of the templates' dialogs (caption, system menu, modal frame):
/// a title bar with a close box and no minimise or maximise box. The window
/// flags ask every window manager for that. Openbox keeps both boxes on any
/// dialog whatever a program asks, and leaves them off only for a window
/// torn off from an application, so under openbox the dialog's window says
/// it is one (before each time it is mapped); focus, placement and
/// modality stay those of a dialog.
class ZDialogFrame : public QObject {
    Q_OBJECT

public:
    /// Sets dialog's window flags and watches its showing.
    static void Apply(QDialog* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ZDialogFrame(QObject* parent) : QObject(parent) {}
};
