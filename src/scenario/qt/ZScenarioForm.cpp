#include "ZScenarioForm.h"

#include "ui/core/ZPrompter.h"
#include "doc/ZEditMode.h"
#include "doc/ZovraneDoc.h"
#include "doc/qt/ZDocument.h"
#include "scenario/core/ZScenarioIds.h"
#include "scenario/qt/ZPointsDlg.h"
#include "ui/qt/ZStepNames.h"
#include "ui/qt/ZWindows1252Text.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

namespace {
const char* const kPlaceFlag = "PLACE FLAG";
const char* const kClearFlag = "CLEAR FLAG";

// Leaves no entry selected, without a notification, so that a click on any
// entry arms it. The current entry stays: a click selects it again, and the
// arrow keys go on from it.
void ClearSelection(QListWidget* list)
{
    const QSignalBlocker block(list);
    list->clearSelection();
}

// Leaves no entry selected and no current entry, without a notification.
// Taking the current entry out makes Qt select a neighbour of it, which a
// click would then leave as it is, arming nothing.
void ClearPick(QListWidget* list)
{
    const QSignalBlocker block(list);
    list->selectionModel()->clear();
}

// Replaces entry i in place: the old item is taken out and the new text
// inserted at the same row, so the list never reorders.
void ReplaceEntry(QListWidget* list, int i, const QString& text)
{
    const QSignalBlocker block(list);
    delete list->takeItem(i);
    list->insertItem(i, text);
    ClearPick(list);
}

// Makes the list hold exactly these entries, replacing those already there.
void SetEntries(QListWidget* list, const QStringList& texts)
{
    const QSignalBlocker block(list);
    for (int i = 0; i < texts.size(); ++i) {
        if (i < list->count())
            ReplaceEntry(list, i, texts[i]);
        else
            list->addItem(texts[i]);
    }
    while (list->count() > texts.size())
        delete list->takeItem(list->count() - 1);
    ClearPick(list);
}
} // namespace

ZScenarioForm::ZScenarioForm(ZDocument& document, ZPrompter& prompter, QWidget* parent)
    : QWidget(parent), m_document(document), m_doc(document.Doc()), m_prompter(prompter)
{
    setObjectName(QStringLiteral("scenarioForm"));
    setAccessibleName(QStringLiteral("Scenario"));
    setMinimumSize(ZScenarioFormLayout::kWidth, ZScenarioFormLayout::kHeight);
    m_ui.Build(this);
    Connect();
}

QSize ZScenarioForm::sizeHint() const
{
    return QSize(ZScenarioFormLayout::kWidth, ZScenarioFormLayout::kHeight);
}

void ZScenarioForm::Connect()
{
    connect(m_ui.m_pLoadMapButton, &QPushButton::clicked, this, [this] { OnLoadMap(); });
    connect(m_ui.m_pNamePointsButton, &QPushButton::clicked, this, [this] { OnNameAndPoints(); });
    connect(m_ui.m_pSaveButton, &QPushButton::clicked, this, [this] { OnSaveScenario(); });
    connect(m_ui.m_pOpenButton, &QPushButton::clicked, this, [this] { OnOpenScenario(); });
    static constexpr int kSwitchBoxes[6] = {ZScenarioIds::kUs2Box, ZScenarioIds::kUs3Box, ZScenarioIds::kUs4Box,
                                            ZScenarioIds::kGe2Box, ZScenarioIds::kGe3Box, ZScenarioIds::kGe4Box};
    for (int boxId : kSwitchBoxes)
        connect(ZoneBox(boxId), &QCheckBox::clicked, this, [this, boxId] { OnCheckZone(boxId); });
    for (QCheckBox* box : m_ui.m_pZoneBox)
        connect(box, &QCheckBox::toggled, this, &ZScenarioForm::zonesSwitched);
    // The program's own changes to the lists are made with their signals
    // blocked, so these run for the user's selections only.
    connect(m_ui.m_pZoneList, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeZoneList(); });
    connect(m_ui.m_pFlagList, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeFlagList(); });
    // Typing is the field's own business; the edit history only follows it.
    connect(m_ui.m_pNameEdit, &QLineEdit::textEdited, this, &ZScenarioForm::unrecordedChange);
    connect(m_ui.m_pNumberEdit, &QLineEdit::textEdited, this, &ZScenarioForm::unrecordedChange);
    // The flag counts only show the document: they follow its changes,
    // whoever made them.
    connect(&m_document, &ZDocument::changed, this, [this](ZDocument::Parts parts) {
        if (parts & ZDocument::kFlags)
            ShowFlagCounts();
    });
}

void ZScenarioForm::OnInitialUpdate()
{
    m_doc.ApplyScenarioDefaults();
    SetCheck(1023, true);
    SetCheck(1031, true);
    ShowText(ZScenarioIds::kMapNameEdit, "Map???");
    const QString off = QString::fromLatin1(kZoneOffEntry);
    SetEntries(m_ui.m_pZoneList, {QString::fromLatin1(kZoneOnEntries[0]), off, off, off,
                                  QString::fromLatin1(kZoneOnEntries[4]), off, off, off});
    SetEntries(m_ui.m_pFlagList, {QString::fromLatin1(kPlaceFlag), QString::fromLatin1(kClearFlag)});
    ShowText(ZScenarioIds::kNameEdit, m_doc.m_strScenarioName);
    ShowText(ZScenarioIds::kNumberEdit, m_doc.m_szScenarioNumber.Str());
    ShowFlagCounts();
}

void ZScenarioForm::OnCheckZone(int boxId)
{
    // k: 0..2 for zone 2..4 of the side; the side's zones start at first.
    const bool ge = boxId >= ZScenarioIds::kGe2Box;
    const int firstBox = ge ? ZScenarioIds::kGe2Box : ZScenarioIds::kUs2Box;
    const int firstZone = ge ? 5 : 1;
    const int k = boxId - firstBox;
    if (k > 0 && !ZoneBox(boxId - 1)->isChecked()) {
        // A zone may be on only while the one before it is on.
        SetCheck(boxId, false);
        return;
    }
    if (ZoneBox(boxId)->isChecked()) {
        SetZoneEntry(firstZone + k, std::string(kZoneOnEntries[std::size_t(firstZone + k)]));
        emit stepDone(ZStepNames::SwitchZone(firstZone + k, true));
        return;
    }
    // Switching a zone off switches off the zones after it on its side.
    for (int j = k; j < 3; ++j) {
        if (j > k)
            SetCheck(firstBox + j, false);
        SetZoneEntry(firstZone + j, std::string(kZoneOffEntry));
        m_doc.m_zoneRect[firstZone + j] = ZRect{};
    }
    m_document.Changed(ZDocument::kZones);
    emit stepDone(ZStepNames::SwitchZone(firstZone + k, false));
}

void ZScenarioForm::OnSelchangeZoneList()
{
    const QList<QListWidgetItem*> selected = m_ui.m_pZoneList->selectedItems();
    if (selected.isEmpty())
        return;
    const QString text = selected.constFirst()->text();
    for (int z = 0; z < ZGeometry::kZoneCount; ++z) {
        if (text != QString::fromLatin1(kZoneOnEntries[std::size_t(z)]))
            continue;
        m_doc.m_zoneMode[z] = ZEditMode::kZoneFirstArmed;
        m_doc.m_zoneRect[z] = ZRect{};
        // Cleared so that the same entry can be chosen again.
        ClearSelection(m_ui.m_pZoneList);
        m_document.Changed(ZDocument::kZones | ZDocument::kModes);
        emit editArmed(ZStepNames::CaptureZones(1u << z));
        return;
    }
}

void ZScenarioForm::OnSelchangeFlagList()
{
    const QList<QListWidgetItem*> selected = m_ui.m_pFlagList->selectedItems();
    if (selected.isEmpty())
        return;
    const QString text = selected.constFirst()->text();
    const int left = m_doc.m_nFlagsLeft;
    const int placed = m_doc.m_nFlagsPlaced;
    // The counts move when the mode is armed; the map click then uses the
    // placed count to pick the victory location it fills or empties.
    if (text == QLatin1String(kPlaceFlag)) {
        m_doc.m_nFlagMode = ZEditMode::kFlagPlace;
        ClearSelection(m_ui.m_pFlagList);
        ZDocument::Parts parts = ZDocument::kModes;
        if (left != 0 && placed != ZGeometry::kVictoryCount) {
            m_doc.SetFlagCounts(left - 1, placed + 1);
            ShowFlagCounts();
            parts |= ZDocument::kFlags;
        }
        m_document.Changed(parts);
        emit editArmed(ZStepNames::PlaceFlag());
    } else if (text == QLatin1String(kClearFlag)) {
        m_doc.m_nFlagMode = ZEditMode::kFlagClear;
        ClearSelection(m_ui.m_pFlagList);
        ZDocument::Parts parts = ZDocument::kModes;
        if (left != ZGeometry::kVictoryCount && placed != 0) {
            m_doc.SetFlagCounts(left + 1, placed - 1);
            ShowFlagCounts();
            parts |= ZDocument::kFlags;
        }
        m_document.Changed(parts);
        emit editArmed(ZStepNames::ClearFlag());
    }
}

void ZScenarioForm::OnNameAndPoints()
{
    // Only shows the locations: whatever the dialog's result, nothing comes back.
    ZPointsDlg dialog(m_prompter, window());
    dialog.LoadVictories(m_doc);
    if (m_runPointsDlg)
        m_runPointsDlg(dialog);
    else
        dialog.exec();
}

void ZScenarioForm::ShowText(int editId, const std::string& text)
{
    if (QLineEdit* edit = EditOf(editId))
        edit->setText(ZWindows1252Text::ToQString(text));
}

void ZScenarioForm::SetCheck(int boxId, bool checked)
{
    // setChecked emits no clicked signal, so no zone handler runs.
    if (QCheckBox* box = ZoneBox(boxId))
        box->setChecked(checked);
}

void ZScenarioForm::SetZoneEntry(int entry, const std::string& text)
{
    if (entry >= 0 && entry < m_ui.m_pZoneList->count())
        ReplaceEntry(m_ui.m_pZoneList, entry, ZWindows1252Text::ToQString(text));
}

void ZScenarioForm::RequestRepaint()
{
    // The scenario reader asks once it has applied what it read.
    m_document.Changed(ZDocument::kAll);
}

void ZScenarioForm::ShowMessage(const std::string& text, ZMessageType type)
{
    m_prompter.ShowMessage(text, type);
}

ZZoneSwitches ZScenarioForm::ZonesOn() const
{
    ZZoneSwitches on{};
    for (int z = 0; z < ZGeometry::kZoneCount; ++z)
        on[static_cast<std::size_t>(z)] = z % 4 == 0 || m_ui.m_pZoneBox[z]->isChecked();
    return on;
}

QCheckBox* ZScenarioForm::ZoneBox(int boxId) const
{
    if (boxId >= 1023 && boxId <= 1026)
        return m_ui.m_pZoneBox[boxId - 1023];
    if (boxId >= 1031 && boxId <= 1034)
        return m_ui.m_pZoneBox[4 + boxId - 1031];
    return nullptr;
}

QLineEdit* ZScenarioForm::EditOf(int editId) const
{
    switch (editId) {
    case ZScenarioIds::kNumberEdit:
        return m_ui.m_pNumberEdit;
    case ZScenarioIds::kMapNameEdit:
        return m_ui.m_pMapNameEdit;
    case ZScenarioIds::kNameEdit:
        return m_ui.m_pNameEdit;
    case ZScenarioIds::kFlagsLeftEdit:
        return m_ui.m_pFlagsLeftEdit;
    case ZScenarioIds::kFlagsPlacedEdit:
        return m_ui.m_pFlagsPlacedEdit;
    default:
        return nullptr;
    }
}

void ZScenarioForm::ShowFlagCounts()
{
    ShowText(ZScenarioIds::kFlagsLeftEdit, m_doc.m_szFlagsLeft.Str());
    ShowText(ZScenarioIds::kFlagsPlacedEdit, m_doc.m_szFlagsPlaced.Str());
}

