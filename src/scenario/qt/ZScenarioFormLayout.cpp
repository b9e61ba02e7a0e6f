/*
 * Builds the scenario form in one pass: the background picture, the labels over it, then the
 * buttons, edits, check boxes and lists, and last the tab order that links them. Small helpers
 * create a widget, give it an object name and an accessible name, and place it at a rectangle
 * converted from dialog units. Build fills the public pointers through which the rest of the form
 * reaches its controls, so it has to run before any of them is used; the labels are kept by the
 * form alone.
 */
#include "ZScenarioFormLayout.h"

#include "form/qt/ZBackgroundPicture.h"
#include "form/qt/ZDialogTemplate.h"
#include "form/qt/ZDigitsValidator.h"
#include "form/qt/ZListBox.h"
#include "form/qt/ZNameValidator.h"
#include "view/render/ZPictures.h"

#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>

#include <vector>

namespace {
// Top edges of the zone boxes US 1..4 and GE 1..4, in dialog units.
constexpr int kBoxY[8] = {113, 121, 129, 137, 148, 156, 164, 172};

using ZDialogTemplate::FromUnits;
using ZDialogTemplate::Place;

// The accessible name is the caption without its & characters, which Qt reads as mnemonic marks in
// button text.
QPushButton* Button(QWidget* form, const QString& text, const char* name, const QRect& rect)
{
    return Place(new QPushButton(text, form), name, QString(text).remove(QLatin1Char('&')), rect);
}

QLineEdit* Edit(QWidget* form, const char* name, const QString& accessibleName, const QRect& rect,
                bool readOnly)
{
    auto* edit = Place(new QLineEdit(form), name, accessibleName, rect);
    // Read-only stops typing only: the text can still be selected and copied, and setText from
    // code still changes it.
    edit->setReadOnly(readOnly);
    return edit;
}

// The background picture is dark: its labels are drawn in light colours.
const QColor kLabelColour(240, 232, 200);
const QColor kUsColour(110, 160, 255);
const QColor kGeColour(255, 80, 80);

QLabel* Label(QWidget* form, const QString& text, const char* name, const QRect& rect,
              Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter, const QColor& colour = kLabelColour)
{
    auto* label = Place(new QLabel(text, form), name, text, rect);
    label->setAlignment(align);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // A colour other than the default marks a side caption (US or GE), and those are also drawn
    // bold.
    if (colour != kLabelColour) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

QLabel* Heading(QWidget* form, const QString& text, const char* name, const QRect& rect)
{
    QLabel* label = Label(form, text, name, rect);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}
} // namespace

// Meant to be called once for a form: each call creates a new set of widgets and overwrites the
// pointers, while the earlier widgets would stay children of the form.
void ZScenarioFormLayout::Build(QWidget* form)
{
    // Comes before any label exists, because Label and Heading copy the font a label has at that
    // moment and set it back with changes.
    ZDialogTemplate::UseFont(form);

    // 1011: the background picture, under every other control.
    m_pBackground = Place(new ZBackgroundPicture(form), "backgroundPicture", QStringLiteral("Background"),
                          QRect(0, 0, kWidth, kHeight));
    m_pBackground->SetPicture(ZPictures::Image(QString::fromLatin1(ZPictures::kScenarioBackground)));
    BuildLabels(form);

    // The controls of template 102, in its order, which is also the tab order.
    m_pOpenButton = Button(form, QStringLiteral("Open"), "openButton", FromUnits(5, 3, 40, 13));
    m_pSaveButton = Button(form, QStringLiteral("SAVE"), "saveButton", FromUnits(51, 3, 45, 13));
    m_pNameEdit = Edit(form, "nameEdit", QStringLiteral("Battle Name"), FromUnits(5, 35, 91, 12), false);
    m_pNameEdit->setValidator(new ZNameValidator(m_pNameEdit));
    m_pNumberEdit = Edit(form, "numberEdit", QStringLiteral("Folder Number"), FromUnits(5, 49, 18, 12), false);
    m_pNumberEdit->setValidator(new ZDigitsValidator(m_pNumberEdit));
    m_pMapNameEdit = Edit(form, "mapNameEdit", QStringLiteral("Map File"), FromUnits(5, 64, 34, 13), true);
    m_pLoadMapButton = Button(form, QStringLiteral("Load Map"), "loadMapButton", FromUnits(45, 64, 51, 13));

    // Indexed like m_pZoneBox and kBoxY: 0 to 3 are US 1 to 4, 4 to 7 are GE 1 to 4.
    static const char* const kBoxNames[8] = {"us1Box", "us2Box", "us3Box", "us4Box",
                                             "ge1Box", "ge2Box", "ge3Box", "ge4Box"};
    for (int z = 0; z < 8; ++z) {
        const QString side = z < 4 ? QStringLiteral("US") : QStringLiteral("GE");
        // z = 5 gives side GE and 5 % 4 + 1 = 2, so "GE Area 2". The box has no text of its own,
        // so this name is what tells it apart for a screen reader.
        const QString name = QStringLiteral("%1 Area %2").arg(side).arg(z % 4 + 1);
        m_pZoneBox[z] = Place(new QCheckBox(form), kBoxNames[z], name, FromUnits(5, kBoxY[z], 9, 8));
    }
    // US 1 and GE 1 are always on.
    m_pZoneBox[0]->setEnabled(false);
    m_pZoneBox[4]->setEnabled(false);

    m_pZoneList = Place(new ZListBox(form), "zoneList", QStringLiteral("Units setup Area"),
                        FromUnits(46, 113, 51, 67));
    m_pFlagList = Place(new ZListBox(form), "flagList", QStringLiteral("Victory Points"),
                        FromUnits(46, 240, 51, 22));
    for (QListWidget* list : {m_pZoneList, m_pFlagList})
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pFlagList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_pFlagsLeftEdit = Edit(form, "flagsLeftEdit", QStringLiteral("Free"), FromUnits(5, 240, 14, 12), true);
    m_pFlagsPlacedEdit = Edit(form, "flagsPlacedEdit", QStringLiteral("Used"), FromUnits(5, 255, 14, 12), true);
    m_pNamePointsButton =
        Button(form, QStringLiteral("Name && Points"), "namePointsButton", FromUnits(5, 274, 91, 12));

    QWidget* order[] = {m_pOpenButton, m_pSaveButton,   m_pNameEdit,    m_pNumberEdit,     m_pMapNameEdit,
                        m_pLoadMapButton, m_pZoneBox[0], m_pZoneBox[1], m_pZoneBox[2],     m_pZoneBox[3],
                        m_pZoneBox[4], m_pZoneBox[5],   m_pZoneBox[6],  m_pZoneBox[7],     m_pZoneList,
                        m_pFlagList,   m_pFlagsLeftEdit, m_pFlagsPlacedEdit, m_pNamePointsButton};
    // Each call links a neighbouring pair, so the 19 entries need 18 calls. A control added to the
    // form has to be entered in the array at its place, or it falls outside this chain.
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// The labels the background picture carries, as label widgets at their places.
void ZScenarioFormLayout::BuildLabels(QWidget* form)
{
    Label(form, QStringLiteral("Battle Name"), "battleNameLabel", FromUnits(5, 25, 91, 9));
    Label(form, QStringLiteral("Folder Number"), "folderNumberLabel", FromUnits(26, 50, 70, 10));
    Label(form, QStringLiteral("Map File"), "mapFileLabel", FromUnits(5, 78, 40, 9));
    Heading(form, QStringLiteral("Units setup Area"), "setupAreaLabel", FromUnits(5, 100, 91, 10));

    static const char* const kAreaNames[8] = {"us1Label", "us2Label", "us3Label", "us4Label",
                                              "ge1Label", "ge2Label", "ge3Label", "ge4Label"};
    // The boxes' column is narrow: its labels use a smaller size.
    std::vector<QLabel*> narrow;
    for (int z = 0; z < 8; ++z)
        narrow.push_back(Label(form, QStringLiteral("Area %1").arg(z % 4 + 1), kAreaNames[z],
                               FromUnits(15, kBoxY[z], 20, 8)));
    // The mark is 32 units high, the height of four rows of 8, so it is centred beside its side's
    // four areas: 113 to 145 for US, 148 to 180 for GE.
    narrow.push_back(
        Label(form, QStringLiteral("US"), "usMark", FromUnits(35, 113, 10, 32), Qt::AlignCenter, kUsColour));
    narrow.push_back(
        Label(form, QStringLiteral("GE"), "geMark", FromUnits(35, 148, 10, 32), Qt::AlignCenter, kGeColour));
    for (QLabel* label : narrow) {
        // Starting from the label's own font keeps the bold that Label gave the two side marks;
        // only the size changes.
        QFont small = label->font();
        small.setPixelSize(10);
        label->setFont(small);
    }

    Heading(form, QStringLiteral("Victory Points"), "victoryPointsLabel", FromUnits(5, 229, 91, 10));
    Label(form, QStringLiteral("Free"), "freeLabel", FromUnits(21, 241, 24, 10));
    Label(form, QStringLiteral("Used"), "usedLabel", FromUnits(21, 256, 24, 10));
}
