#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

/// Building forms and dialogs from their templates. Templates are laid out
/// in dialog units of the 8-point dialog font; FromUnits is the one
/// conversion to pixels. Every control is named, and the dialogs get a
/// background picture under their controls.
namespace ZDialogTemplate {

/// A rectangle in dialog units, in pixels: x and w times 1.5, y and h
/// times 1.625, each rounded to the nearest pixel (halves up). Origin and
/// size are rounded each on its own, so that a control keeps its template
/// size wherever it stands.
constexpr QRect FromUnits(int x, int y, int w, int h)
{
    return QRect(qRound(x * 1.5), qRound(y * 1.625), qRound(w * 1.5), qRound(h * 1.625));
}
constexpr QRect FromUnits(const QRect& units)
{
    return FromUnits(units.x(), units.y(), units.width(), units.height());
}

/// The font of every form and dialog: DejaVu Sans in its condensed face
/// (Debian's fonts-dejavu-extra) at 11 pixels. Its lines are 13 pixels
/// high, as those of the 8-point dialog font the templates were laid out
/// for, and it is narrow enough for every text to fit its control.
QFont Font();
/// Gives widget (a form or a dialog) that font; its controls inherit it.
void UseFont(QWidget* widget);

/// Gives widget its object name and its accessible name.
void Name(QWidget* widget, const QString& objectName, const QString& accessibleName);

/// Names widget and sets it at place (pixels, from FromUnits); returns it.
template <class W>
W* Place(W* widget, const QString& objectName, const QString& accessibleName, const QRect& place)
{
    Name(widget, objectName, accessibleName);
    widget->setGeometry(place);
    return widget;
}

/// Gives dialog its caption, the forms' font and a fixed size of w x h
/// dialog units, with a title bar, system menu and close box but no
/// resizing or help button.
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
