#include "ZDeployForm.h"

#include "ui/core/ZPrompter.h"
#include "deploy/core/DeployWriter.h"
#include "deploy/qt/ZSlotList.h"
#include "doc/ZAtomicSave.h"
#include "doc/ZEditMode.h"
#include "doc/ZRosterTexts.h"
#include "doc/ZovraneDoc.h"
#include "ui/qt/ZDocument.h"
#include "ui/qt/ZStepNames.h"
#include "ui/qt/ZWindows1252Text.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <array>
#include <optional>
#include <utility>

namespace {
using ZRosterTexts::kFreeSlot;
using ZRosterTexts::kSectionNames;

constexpr std::string_view kPlaceUsMessage = "Place the mouse 3x anywhere inside US(BLUE) setup area\n"
                                            "for unit deployment. These points must be inside the US \n"
                                            "setup area, otherwise Close Combat will crash.";
constexpr std::string_view kPlaceGeMessage = "Place the mouse 3x anywhere inside GE(RED) setup area\n"
                                            "for unit deployment. These points must be inside the GE \n"
                                            "setup area, otherwise Close Combat will crash.";

// The roster's texts are the deploy file's Windows-1252 bytes.
QString Shown(std::string_view text) { return ZWindows1252Text::ToQString(text); }
// The way back from Shown: entries are compared with the roster texts, and stored, as bytes and
// not as QString.
std::string Bytes(const QString& text) { return ZWindows1252Text::ToBytes(text).bytes; }

// The YES/NO box's entries, in the order of ZYesNo.
constexpr std::array<std::string_view, 2> kYesNoWords = {"YES", "NO"};

// The section box's entry of section s, empty for none.
QString SectionName(int s)
{
    return s >= 0 && s < ZGeometry::kSectionCount ? Shown(kSectionNames[std::size_t(s)]) : QString();
}

bool IsUnitSection(int section) { return section >= 0 && section < 4; }
bool IsAmerican(int section) { return section % 2 == 0; }

bool IsGridCell(int cell) { return cell >= 0 && cell < ZGeometry::kGridCellCount; }
} // namespace

ZDeployForm::ZDeployForm(ZDocument& document, ZPrompter& prompter, QWidget* parent)
    : QWidget(parent), m_document(document), m_doc(document.Doc()), m_prompter(prompter)
{
    setObjectName(QStringLiteral("deployForm"));
    setAccessibleName(QStringLiteral("DEPLOY AREA"));
    BuildControls();
    ConnectHandlers();
}

// Every handler hangs on a signal that only the user's own action sends, so
// a handler never runs because the program moved a control. The value edit
// is the one exception: its handler runs on every change of the text.
void ZDeployForm::ConnectHandlers()
{
    KeepShownInDocument();
    connect(m_pSlotList, &ZSlotList::userPicked, this, [this] { OnSelchangeSlotList(); });
    connect(m_pLoadButton, &QPushButton::clicked, this, [this] { OnLoad(); });
    connect(m_pSaveButton, &QPushButton::clicked, this, [this] { OnSave(); });
    connect(m_pSectionCombo, &QComboBox::activated, this, [this] { OnSelchangeSection(); });
    connect(m_pYesNoCombo, &QComboBox::activated, this, [this] { OnSelchangeYesNo(); });
    connect(m_pValueEdit, &QLineEdit::textChanged, this, [this] { OnChangeValue(); });
    connect(m_pPlaceButton, &QPushButton::clicked, this, [this] { OnPlaceOnMap(); });
    connect(m_pDeleteButton, &QPushButton::clicked, this, [this] { OnDeleteFromList(); });
    connect(m_pShowOneButton, &QPushButton::clicked, this, [this] { OnShowOneUnit(); });
    // A value the user typed is a step once stored: textEdited comes before
    // textChanged, and this runs after OnChangeValue.
    connect(m_pValueEdit, &QLineEdit::textEdited, this, [this] { m_bValueEdited = true; });
    connect(&m_document, &ZDocument::changed, this, [this](ZDocument::Parts parts) {
        if (parts & ZDocument::kRoster)
            FollowRoster();
    });
    connect(m_pValueEdit, &QLineEdit::textChanged, this, [this] {
        if (std::exchange(m_bValueEdited, false))
            emit stepDone(ZStepNames::ChangeValue(SectionName(CurrentSection()),
                                                  QString::fromStdString(m_doc.m_strValueText)),
                          QStringLiteral("value %1").arg(CurrentSection()));
    });
}

void ZDeployForm::OnInitialUpdate()
{
    m_pValueEdit->clear();
    m_doc.ApplyDeployDefaults();

    QStringList entries;
    for (const DeploySlot& slot : m_doc.m_deploySlots[0])
        entries.append(Shown(slot.unitType.View()));
    m_pSlotList->SetEntries(entries);

    const auto refill = [](QComboBox* combo, auto&& texts) {
        const QSignalBlocker blocker(combo);
        combo->clear();
        for (std::string_view text : texts)
            combo->addItem(Shown(text));
        combo->setCurrentIndex(0);
    };
    refill(m_pSectionCombo, kSectionNames);
    refill(m_pTypeCombo, ZRosterTexts::kUnitTypes);
    refill(m_pYesNoCombo, kYesNoWords);
    // The boxes were refilled without a notification.
    m_doc.m_nShownSection = 0;
    m_doc.m_nShownYesNo = 0;

    m_pDoNothingButton->setChecked(true);
    m_pValueEdit->setText(Shown(m_doc.m_deploySections[0].value.View()));
    // What the form starts is a new deploy file: untitled, nothing unsaved.
    m_document.SavedFiles().SetFileSaved(ZSavedFiles::kDeployFile, QString());
}

void ZDeployForm::ResetAfterPlacement()
{
    m_pDoNothingButton->setChecked(true);
    m_pSlotList->SelectRow(-1);
}

void ZDeployForm::OnSelchangeSlotList()
{
    const bool insert = m_doc.m_nDeployOption == ZEditMode::kInsertOption;
    const bool remove = m_doc.m_nDeployOption == ZEditMode::kDeleteOption;
    const std::string type = Bytes(m_pTypeCombo->currentText());
    if (!ListsOwnSlots())
        return; // a section shown as NO is not edited through the list
    const int i = SelectedSlot();
    const int s = CurrentSection();
    if (i < 0 || s < 0)
        return;
    if (insert) {
        ReplaceEntry(i, type);
        m_pSlotList->SelectRow(i);
        m_doc.m_deploySlots[s][i].unitType = type;
        ReturnToRest();
        m_document.Changed(ZDocument::kRoster);
        emit stepDone(ZStepNames::InsertUnit(i, type));
    }
    if (remove) {
        ReplaceEntry(i, kFreeSlot);
        m_pSlotList->SelectRow(i);
        m_doc.m_deploySlots[s][i].unitType = kFreeSlot;
        ReturnToRest();
        m_document.Changed(ZDocument::kRoster);
        emit stepDone(ZStepNames::FreeSlot(i));
    }
}

void ZDeployForm::OnSelchangeSection()
{
    const int s = CurrentSection();
    if (s < 0)
        return;
    const int yesNo = m_doc.m_deploySections[s].yesNo;
    m_pYesNoCombo->setCurrentIndex(yesNo);
    // A NO section keeps the entries of the section shown before.
    if (yesNo == kSectionYes)
        ShowSectionSlots(s);
    if (IsUnitSection(s))
        m_pValueEdit->setText(Shown(m_doc.m_deploySections[s].value.View()));
    else
        m_pValueEdit->clear();
}

void ZDeployForm::OnSelchangeYesNo()
{
    const int s = CurrentSection();
    const int yesNo = m_doc.m_nShownYesNo;
    if (s >= 0 && (yesNo == kSectionYes || yesNo == kSectionNo) && m_doc.m_deploySections[s].yesNo != yesNo) {
        m_doc.m_deploySections[s].yesNo = static_cast<ZYesNo>(yesNo);
        // A section switched to YES is edited and placed through the list
        // from now on: the list must show its own slots, not the entries of
        // the section shown before it while it was NO.
        if (yesNo == kSectionYes)
            ShowSectionSlots(s);
        m_document.Changed(ZDocument::kRoster);
        emit stepDone(ZStepNames::SetYesNo(SectionName(s), Shown(kYesNoWords[std::size_t(yesNo)])));
    }
}

// The edit takes at most the two characters a section's value holds.
void ZDeployForm::OnChangeValue()
{
    const int s = CurrentSection();
    if (!IsUnitSection(s))
        return;
    ZFixedText<3> value;
    value = Bytes(QString::fromStdString(m_doc.m_strValueText));
    // The program showing a section sets the text it already holds.
    if (m_doc.m_deploySections[s].value.View() == value.View())
        return;
    m_doc.m_deploySections[s].value = value;
    m_document.Changed(ZDocument::kRoster);
}

void ZDeployForm::OnPlaceOnMap()
{
    const int i = SelectedSlot();
    const int s = CurrentSection();
    if (i < 0 || s < 0) {
        ReturnToRest();
        return;
    }
    // The section's own slot, which is what the deploy file holds: while
    // the section is NO the list may still show another section's entries.
    const std::string entry(m_doc.m_deploySlots[s][i].unitType.View());
    if (IsUnitSection(s)) {
        if (entry == kFreeSlot) {
            m_prompter.ShowMessage("'FREE SLOT *' is not a valid Unit Type !", kMessageStop);
            ReturnToRest();
            return;
        }
        SwitchOffMarkers(s, i);
        m_prompter.ShowMessage(std::string(IsAmerican(s) ? kPlaceUsMessage : kPlaceGeMessage), kMessageInfo);
        m_doc.m_nPlaceSlot = i;
        m_doc.m_nPlaceSection = s;
        m_doc.m_nPlaceCount = 0;
        m_doc.m_nUnitPlaceMode = ZEditMode::kPlaceArmed;
        // A mode change only: the dots switched off leave the map with the
        // first press, which repaints it.
        m_document.Changed(ZDocument::kModes);
        emit editArmed(ZStepNames::PlaceUnit(i, entry));
        return;
    }
    // Hypothetical sections take only rifles; a refusal leaves "Place on Map" on.
    if (entry != ZRosterTexts::kRifle) {
        m_prompter.ShowMessage(s == 4 ? "Unit type must be only RIFLE !"
                                      : "For Hypothetical setup area ,Unit type can only be RIFLE !",
                               kMessageStop);
        return;
    }
    if (s == 4)
        ArmHypothetical(s, i, "Please setup hypothetical positon for US area.\n"
                              "This is the border of US setup area against GE.");
    else
        ArmHypothetical(s, i, "Please setup hypothetical positon for GE area.\n"
                              "This is the border of GE setup area against US.");
}

void ZDeployForm::ArmHypothetical(int section, int slot, std::string_view message)
{
    SwitchOffMarkers(section, slot);
    m_prompter.ShowMessage(std::string(message), kMessageInfo);
    m_doc.m_nPlaceSlot = slot;
    m_doc.m_nPlaceSection = section;
    m_doc.m_nHypoPlaceMode = ZEditMode::kPlaceArmed;
    m_document.Changed(ZDocument::kModes);
    emit editArmed(ZStepNames::PlaceHypothetical(slot));
}

void ZDeployForm::OnDeleteFromList()
{
    const int i = SelectedSlot();
    const int s = CurrentSection();
    // A section shown as NO keeps the entries of the section shown before:
    // they are not its units, so nothing is freed behind them.
    const bool freed = i >= 0 && s >= 0 && ListsOwnSlots() && EntryText(i) != kFreeSlot;
    if (freed) {
        SwitchOffMarkers(s, i);
        m_doc.m_deploySlots[s][i].unitType = kFreeSlot;
        ReplaceEntry(i, kFreeSlot);
        m_pSlotList->SelectRow(-1);
    }
    ReturnToRest();
    m_document.Changed(ZDocument::kRoster | ZDocument::kDots);
    if (freed)
        emit stepDone(ZStepNames::FreeSlot(i));
}

void ZDeployForm::OnShowOneUnit()
{
    const int i = SelectedSlot();
    const int s = CurrentSection();
    const bool unitSection = IsUnitSection(s);
    if (i >= 0 && unitSection && ListsOwnSlots() && EntryText(i) != kFreeSlot) {
        for (const SlotPosition& position : m_doc.m_slotPositions[s][i])
            if (IsGridCell(position.cell))
                m_doc.m_unitMarkers[position.cell].highlighted = 1;
    } else if (i < 0 || unitSection) {
        for (UnitMarker& marker : m_doc.m_unitMarkers)
            marker.highlighted = 0;
    }
    m_pSlotList->SelectRow(-1);
    ReturnToRest();
    m_document.Changed(ZDocument::kDots);
}

bool ZDeployForm::ListsOwnSlots() const
{
    return m_doc.m_nShownYesNo == kSectionYes;
}

void ZDeployForm::OnSave()
{
    SaveDeployAs();
}

bool ZDeployForm::SaveDeploy()
{
    return Save(false);
}

bool ZDeployForm::SaveDeployAs()
{
    return Save(true);
}

bool ZDeployForm::Save(bool askName)
{
    const std::optional<std::string> path =
        m_document.SaveTarget(ZSavedFiles::kDeployFile, askName, m_prompter, {"Save As", "Deploy files", ""});
    if (!path)
        return false;
    const bool written = SaveAtomically(*path, WriteDeployFile(m_doc));
    if (written) {
        m_document.FileUsed(ZSavedFiles::kDeployFile, *path);
        m_prompter.ShowMessage("Deploy file created.", kMessageOk);
    } else {
        m_prompter.ShowMessage("Deploy file can not be written!", kMessageStop);
    }
    emit unrecordedChange();
    return written;
}

// Unit and hypothetical markers are separate arrays, both indexed directly by grid cell, so a
// position whose cell lies outside the grid must be skipped.
void ZDeployForm::SwitchOffMarkers(int section, int slot)
{
    const bool hypothetical = ZRosterTexts::IsHypothetical(section);
    for (const SlotPosition& position : m_doc.m_slotPositions[section][slot]) {
        if (!IsGridCell(position.cell))
            continue;
        if (hypothetical)
            m_doc.m_hypoMarkers[position.cell].shown = 0;
        else
            m_doc.m_unitMarkers[position.cell].shown = 0;
    }
}

int ZDeployForm::CurrentSection() const
{
    const int s = m_doc.m_nShownSection;
    return s >= 0 && s < ZGeometry::kSectionCount ? s : -1;
}

int ZDeployForm::SelectedSlot() const
{
    const int i = m_doc.m_nSelectedSlot;
    return i < m_doc.m_nShownSlotCount ? i : -1;
}

std::string_view ZDeployForm::EntryText(int slot) const
{
    return slot >= 0 && slot < m_doc.m_nShownSlotCount ? m_doc.m_shownSlots[slot].View() : std::string_view();
}

void ZDeployForm::ShowSectionSlots(int section)
{
    for (int i = 0; i < ZGeometry::kSlotCount; ++i)
        ReplaceEntry(i, m_doc.m_deploySlots[section][i].unitType.View());
    m_pSlotList->SelectRow(-1);
}

void ZDeployForm::FollowRoster()
{
    // A section shown as NO keeps the entries of the section shown before.
    const int s = CurrentSection();
    if (s < 0 || m_doc.m_deploySections[s].yesNo != kSectionYes)
        return;
    for (int i = 0; i < ZGeometry::kSlotCount; ++i) {
        const std::string_view type = m_doc.m_deploySlots.Get()[s][i].unitType.View();
        if (EntryText(i) != type)
            ReplaceEntry(i, type);
    }
}

void ZDeployForm::ReplaceEntry(int slot, std::string_view text) { m_pSlotList->ReplaceEntry(slot, Shown(text)); }

// setChecked does not send clicked, so no handler runs from here.
void ZDeployForm::ReturnToRest() { m_pDoNothingButton->setChecked(true); }
