/*
 * Builds a dialog in steps: SetUp gives it font, frame and size, then the Add functions fill it
 * with child controls that the dialog owns. SetUp comes first, because AddBackground may fall back
 * on the dialog's size. Control rectangles arrive in dialog units and become pixels through
 * FromUnits.
 */
#include "ZDialogTemplate.h"

#include "form/qt/ZDialogFrame.h"
#include "view/render/ZPictures.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace ZDialogTemplate {

QFont Font()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    // The family's condensed face is semi-condensed: asking for exactly its
    // width picks that face, where another width would be a stretched copy.
    font.setStretch(QFont::SemiCondensed);
    return font;
}

void UseFont(QWidget* widget)
{
    widget->setFont(Font());
}

void Name(QWidget* widget, const QString& objectName, const QString& accessibleName)
{
    widget->setObjectName(objectName);
    widget->setAccessibleName(accessibleName);
}

void SetUp(QDialog* dialog, const QString& caption, int w, int h)
{
    dialog->setWindowTitle(caption);
    UseFont(dialog);
    // Changing window flags hides a visible widget, so SetUp belongs before the dialog is shown.
    ZDialogFrame::Apply(dialog);
    // Only the size counts here: 200 x 100 units give 300 x 163 pixels, as 162.5 rounds up.
    dialog->setFixedSize(FromUnits(0, 0, w, h).size());
}

QLabel* AddBackground(QDialog* dialog, const QString& path, const QString& objectName)
{
    auto* label = new QLabel(dialog);
    Name(label, objectName, QStringLiteral("Background picture"));
    const QPixmap picture = ZPictures::Pixmap(path);
    label->setPixmap(picture);
    // Without a picture the label still covers the whole dialog.
    label->setGeometry(QRect(QPoint(0, 0), picture.isNull() ? dialog->size() : picture.size()));
    label->lower();
    return label;
}

QLineEdit* AddEdit(QDialog* dialog, const QRect& units, const QString& objectName,
                   const QString& accessibleName)
{
    return Place(new QLineEdit(dialog), objectName, accessibleName, FromUnits(units));
}

QPushButton* AddOkButton(QDialog* dialog, const QRect& units, const QString& objectName)
{
    auto* button = Place(new QPushButton(QStringLiteral("OK"), dialog), objectName, QStringLiteral("OK"),
                         FromUnits(units));
    // Enter in an edit field then presses this button.
    button->setDefault(true);
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

} // namespace ZDialogTemplate
