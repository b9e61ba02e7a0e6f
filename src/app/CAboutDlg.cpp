/*
 * Builds the whole About box in its constructor from places given in dialog units, which FromUnits
 * turns into widget geometry. The logo's size comes from the picture and the title's height can
 * grow with the font, so those two may differ from the unit layout. Nothing is kept in members:
 * each child belongs to the dialog through its parent argument.
 */
#include "CAboutDlg.h"

#include "doc/ZVersion.h"
#include "form/qt/ZDialogTemplate.h"
#include "view/render/ZPictures.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

using ZDialogTemplate::FromUnits;

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint)
{
    // A framed box with no caption; the title still names it for the
    // window manager and screen readers.
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(QStringLiteral("About Zovrane"));
    setAccessibleName(windowTitle());
    setFixedSize(FromUnits(0, 0, 204, 206).size());
    ZDialogTemplate::UseFont(this);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("logo"));
    logo->setAccessibleName(QStringLiteral("Zovrane logo"));
    const QPixmap picture = ZPictures::Pixmap(QStringLiteral(":/images/LOGO.png"));
    logo->setPixmap(picture);
    // Only the corner comes from the units. A picture that fails to load leaves a label of 290 x
    // 240 pixels.
    const QRect logoPlace = FromUnits(5, 5, 0, 0);
    logo->setGeometry(logoPlace.x(), logoPlace.y(), picture.isNull() ? 290 : picture.width(),
                      picture.isNull() ? 240 : picture.height());

    auto* title = new QLabel(QStringLiteral("Zovrane Scenario & Deploy Editor ") + QLatin1String(kZovraneVersion), this);
    title->setObjectName(QStringLiteral("titleText"));
    title->setAccessibleName(title->text());
    title->setTextFormat(Qt::PlainText);
    // 8 units is the least height: a taller font raises it, so the line is not clipped.
    QRect titlePlace = FromUnits(9, 158, 143, 8);
    titlePlace.setHeight(qMax(titlePlace.height(), title->fontMetrics().height()));
    title->setGeometry(titlePlace);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setAccessibleName(QStringLiteral("OK"));
    ok->setDefault(true);
    ok->setGeometry(FromUnits(153, 156, 46, 12));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
