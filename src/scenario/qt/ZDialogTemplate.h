#pragma once

#include <QRect>
#include <QString>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;

/// Building the victory dialogs from their templates: dialog units of the
/// 8-point dialog font become pixels (x 1.5, y 1.625), a background
/// picture lies under the controls, and every control is named.
namespace ZDialogTemplate {

/// A rectangle in dialog units, in pixels.
QRect FromUnits(int x, int y, int w, int h);

/// Gives dialog its caption and a fixed size of w x h dialog units, with a
/// title bar, system menu and close box but no resizing or help button.
void SetUp(QDialog* dialog, const QString& caption, int w, int h);

/// The background: the picture at path at its own size from (0, 0), cut
/// off at the dialog's edges, under every later control.
QLabel* AddBackground(QDialog* dialog, const QString& path, const QString& objectName);

/// A bordered edit at rect (dialog units).
QLineEdit* AddEdit(QDialog* dialog, const QRect& units, const QString& objectName,
                   const QString& accessibleName);

/// The default "OK" push button at rect (dialog units); clicking it accepts.
QPushButton* AddOkButton(QDialog* dialog, const QRect& units, const QString& objectName);

} // namespace ZDialogTemplate
