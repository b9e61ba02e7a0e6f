/*
 * Creates the parts of a dialog whose layout is given in dialog units, converting them to pixels
 * through FromUnits. The widgets are children of the dialog, which deletes them, so the returned
 * pointers must not outlive it. SetUp has to come before AddBackground, which falls back on the
 * dialog's size.
 */
#include "ZDialogTemplate.h"

#include "view/render/ZPictures.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

namespace ZDialogTemplate {

QRect FromUnits(int x, int y, int w, int h)
{
    // Position and size are rounded separately, halves upwards here: (5, 15, 117, 12) gives 7.5,
    // 24.375, 175.5 and 19.5, so (8, 24, 176, 20).
    return QRect(qRound(x * 1.5), qRound(y * 1.625), qRound(w * 1.5), qRound(h * 1.625));
}

void SetUp(QDialog* dialog, const QString& caption, int w, int h)
{
    dialog->setWindowTitle(caption);
    // CustomizeWindowHint drops the default title bar buttons, leaving just those listed.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(FromUnits(0, 0, w, h).size());
}

QLabel* AddBackground(QDialog* dialog, const QString& path, const QString& objectName)
{
    auto* label = new QLabel(dialog);
    label->setObjectName(objectName);
    label->setAccessibleName(QStringLiteral("Background picture"));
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
    auto* edit = new QLineEdit(dialog);
    edit->setObjectName(objectName);
    edit->setAccessibleName(accessibleName);
    edit->setGeometry(FromUnits(units.x(), units.y(), units.width(), units.height()));
    return edit;
}

QPushButton* AddOkButton(QDialog* dialog, const QRect& units, const QString& objectName)
{
    auto* button = new QPushButton(QStringLiteral("OK"), dialog);
    button->setObjectName(objectName);
    button->setAccessibleName(QStringLiteral("OK"));
    button->setGeometry(FromUnits(units.x(), units.y(), units.width(), units.height()));
    button->setDefault(true);
    // accept is virtual, so a dialog class that overrides it has its own checks run by the click.
    QObject::connect(button, &QPushButton::clicked, dialog, &QDialog::accept);
    return button;
}

} // namespace ZDialogTemplate
