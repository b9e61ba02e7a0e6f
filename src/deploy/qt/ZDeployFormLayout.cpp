// The controls of the deployment form at their places on the template,
// which is laid out in dialog units.
#include "ZDeployForm.h"

#include "deploy/qt/ZSlotList.h"
#include "doc/DeploySection.h"
#include "doc/ZGeometry.h"
#include "form/qt/ZBackgroundPicture.h"
#include "form/qt/ZDialogTemplate.h"
#include "form/qt/ZDigitsValidator.h"
#include "view/render/ZPictures.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
constexpr int kFormWidthDu = 149;
constexpr int kFormHeightDu = 321;
// The value edit takes no more characters than a section's value holds, so
// the edit always shows what the deploy file gets.
constexpr int kValueMaxLength = int(decltype(DeploySection::value)::Capacity()) - 1;
static_assert(kValueMaxLength == 2);

using ZDialogTemplate::FromUnits;
using ZDialogTemplate::Name;

template <class T>
T* Control(QWidget* parent, const char* objectName, const char* accessibleName, QRect place)
{
    return ZDialogTemplate::Place(new T(parent), QString::fromLatin1(objectName),
                                  QString::fromLatin1(accessibleName), place);
}

// A drop-down list shows only its closed field; the template's height is
// that of the opened list, given here as the number of entries it shows.
QComboBox* Combo(QWidget* parent, const char* objectName, const char* accessibleName, int x, int y, int w,
                 int visibleItems)
{
    auto* combo = Control<QComboBox>(parent, objectName, accessibleName, FromUnits(x, y, w, 13));
    combo->setEditable(false);
    combo->setMaxVisibleItems(visibleItems);
    return combo;
}

QLabel* Caption(QWidget* parent, const char* objectName, const char* text, QRect place, QWidget* buddy)
{
    auto* label = Control<QLabel>(parent, objectName, text, place);
    label->setText(QString::fromLatin1(text));
    label->setBuddy(buddy);
    label->setForegroundRole(QPalette::BrightText);
    return label;
}

QPushButton* RadioButton(QWidget* parent, QButtonGroup* group, const char* objectName, const char* text,
                         QRect place)
{
    auto* button = Control<QPushButton>(parent, objectName, text, place);
    button->setText(QString::fromLatin1(text));
    button->setCheckable(true);
    group->addButton(button);
    return button;
}
} // namespace

QSize ZDeployForm::sizeHint() const { return FromUnits(0, 0, kFormWidthDu, kFormHeightDu).size(); }

void ZDeployForm::BuildControls()
{
    ZDialogTemplate::UseFont(this);
    // The labels stand on the dark background picture.
    QPalette labels = palette();
    labels.setColor(QPalette::BrightText, QColor(0xf2, 0xea, 0xd0));
    setPalette(labels);
    setMinimumSize(sizeHint());

    m_pBackground = new ZBackgroundPicture(this);
    Name(m_pBackground, QStringLiteral("backgroundPicture"), QStringLiteral("Deploy area background"));
    m_pBackground->setGeometry(0, 0, 230, 700);
    m_pBackground->SetPicture(ZPictures::Image(QString::fromLatin1(ZPictures::kDeployBackground)));

    m_pLoadButton = Control<QPushButton>(this, "loadButton", "Load", FromUnits(86, 17, 55, 13));
    m_pLoadButton->setText(QStringLiteral("Load"));

    m_pSaveButton = Control<QPushButton>(this, "saveButton", "SAVE", FromUnits(4, 3, 138, 13));
    m_pSaveButton->setText(QStringLiteral("SAVE"));

    m_pSectionCombo = Combo(this, "sectionCombo", "Deploy Side", 4, 35, 113, 6);

    m_pValueEdit = Control<QLineEdit>(this, "valueEdit", "% Used", FromUnits(126, 35, 14, 13));
    m_pValueEdit->setMaxLength(kValueMaxLength);
    m_pValueEdit->setValidator(new ZDigitsValidator(m_pValueEdit));

    m_pSlotList = Control<ZSlotList>(this, "slotList", "Deploy List", FromUnits(10, 64, 60, 243));
    m_pTypeCombo = Combo(this, "typeCombo", "Deploy Unit Type", 73, 64, 72, 10);
    m_pYesNoCombo = Combo(this, "yesNoCombo", "Deply side in Use", 73, 91, 72, 2);

    BuildRadioButtons();
    BuildLabels();
}

void ZDeployForm::BuildRadioButtons()
{
    m_pRadioGroup = new QButtonGroup(this);
    m_pRadioGroup->setExclusive(true);
    QButtonGroup* group = m_pRadioGroup;
    m_pInsertButton = RadioButton(this, group, "insertButton", "Insert into List", FromUnits(73, 129, 72, 18));
    m_pDeleteButton = RadioButton(this, group, "deleteButton", "Delete from List", FromUnits(73, 152, 72, 17));
    m_pPlaceButton = RadioButton(this, group, "placeButton", "Place on Map", FromUnits(73, 175, 72, 17));
    m_pDoNothingButton = RadioButton(this, group, "doNothingButton", "Do Nothing", FromUnits(73, 221, 72, 17));

    // The template's group box around the buttons is hidden.
    m_pGroupBox = Control<QGroupBox>(this, "optionsGroup", "Available Options", FromUnits(71, 121, 76, 121));
    m_pGroupBox->hide();

    m_pShowOneButton = RadioButton(this, group, "showOneButton", "Show One Unit", FromUnits(73, 198, 72, 17));
}

// The labels the background picture carries, and the numbers of the list's
// rows. Labels take no focus, so the tab order stays that of the controls.
void ZDeployForm::BuildLabels()
{
    Caption(this, "deploySideLabel", "Deploy Side", FromUnits(4, 26, 80, 9), m_pSectionCombo);
    // Under its edit: the place above it is the "Load" button's.
    QLabel* used = Caption(this, "usedLabel", "% Used", FromUnits(106, 48, 34, 7), m_pValueEdit);
    used->setAlignment(Qt::AlignRight | Qt::AlignTop);
    Caption(this, "deployListLabel", "Deploy List", FromUnits(10, 55, 60, 9), m_pSlotList);
    Caption(this, "unitTypeLabel", "Deploy Unit Type", FromUnits(73, 55, 72, 9), m_pTypeCombo);
    Caption(this, "sideInUseLabel", "Deply side in Use", FromUnits(73, 82, 72, 9), m_pYesNoCombo);
    Caption(this, "optionsLabel", "Available Options", FromUnits(73, 112, 72, 9), m_pInsertButton);
    QLabel* area = Caption(this, "deployAreaLabel", "DEPLOY AREA", FromUnits(73, 296, 72, 10), nullptr);
    area->setAlignment(Qt::AlignCenter);

    // Row numbers "01" to "30": 64, 73, then every 8 units to 297.
    for (int row = 0; row < ZGeometry::kSlotCount; ++row) {
        const int y = row == 0 ? 64 : 73 + 8 * (row - 1);
        const int h = (row == 0 || row == ZGeometry::kSlotCount - 1) ? 9 : 8;
        const QString text = QStringLiteral("%1").arg(row + 1, 2, 10, QLatin1Char('0'));
        auto* label = new QLabel(text, this);
        Name(label, QStringLiteral("rowLabel") + text, text);
        label->setGeometry(FromUnits(0, y, 9, h));
        label->setForegroundRole(QPalette::BrightText);
        label->setAlignment(Qt::AlignCenter);
    }
    m_pBackground->lower();
}
