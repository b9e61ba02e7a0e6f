#include "ZScenarioForm.h"

#include "ui/core/ZPrompter.h"
#include "doc/ZEditMode.h"
#include "doc/ZovraneDoc.h"
#include "ui/qt/ZDocument.h"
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
    static constexpr int kSwitchBoxes[6] = {1024, 1025, 1026, 1032, 1033, 1034};
    for (int boxId : kSwitchBoxes)
        connect(ZoneBox(boxId), &QCheckBox::clicked, this, [this, boxId] { OnCheckZone(boxId); });
    // A box changed by the user or the program: the document learns it
    // before any handler runs. The handler, or the program's action that
    // set the box, announces the change.
    for (int z = 0; z < ZGeometry::kZoneCount; ++z) {
        connect(m_ui.m_pZoneBox[z], &QCheckBox::toggled, this,
                [this, z](bool checked) { m_doc.m_zoneOn[std::size_t(z)] = checked || z % 4 == 0; });
    }
    // The program's own changes to the lists are made with their signals
    // blocked, so these run for the user's selections only.
    connect(m_ui.m_pZoneList, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeZoneList(); });
    connect(m_ui.m_pFlagList, &QListWidget::itemSelectionChanged, this, [this] { OnSelchangeFlagList(); });
    // Typing is the field's own business; the edit history only follows it.
    // The document holds what the fields show, whoever changed it, and
    // announces it: the check reads the name and the map name.
    const auto keep = [this](QLineEdit* edit, std::string CZovraneDoc::*text) {
        connect(edit, &QLineEdit::textChanged, this, [this, text](const QString& shown) {
            m_doc.*text = shown.toStdString();
            m_document.Changed(ZDocument::kTexts);
        });
    };
    keep(m_ui.m_pNameEdit, &CZovraneDoc::m_strNameText);
    keep(m_ui.m_pNumberEdit, &CZovraneDoc::m_strNumberText);
    keep(m_ui.m_pMapNameEdit, &CZovraneDoc::m_strMapNameText);
    // What the user types joins the state recorded last. A field tells of
    // an edit before it tells of the new text, so the document takes the
    // typed text first: otherwise the state recorded would miss the last key.
    const auto typed = [this](QLineEdit* edit, std::string CZovraneDoc::*text) {
        connect(edit, &QLineEdit::textEdited, this, [this, text](const QString& shown) {
            m_doc.*text = shown.toStdString();
            emit unrecordedChange();
        });
    };
    typed(m_ui.m_pNameEdit, &CZovraneDoc::m_strNameText);
    typed(m_ui.m_pNumberEdit, &CZovraneDoc::m_strNumberText);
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
    ShowText(m_ui.m_pMapNameEdit, "Map???");
    const QString off = QString::fromLatin1(kZoneOffEntry);
    SetEntries(m_ui.m_pZoneList, {QString::fromLatin1(kZoneOnEntries[0]), off, off, off,
                                  QString::fromLatin1(kZoneOnEntries[4]), off, off, off});
    SetEntries(m_ui.m_pFlagList, {QString::fromLatin1(kPlaceFlag), QString::fromLatin1(kClearFlag)});
    ShowText(m_ui.m_pNameEdit, m_doc.m_strScenarioName);
    ShowText(m_ui.m_pNumberEdit, m_doc.m_szScenarioNumber.View());
    ShowFlagCounts();
    // What the form starts is a new scenario: untitled, nothing unsaved.
    m_document.SavedFiles().SetFileSaved(ZSavedFiles::kScenarioFile, QString());
}

void ZScenarioForm::OnCheckZone(int boxId)
{
    // The side's zones 2 to 4 are first .. first + 2.
    const int z = ZoneOfBox(boxId);
    const int first = z < 4 ? 1 : 5;
    if (z < first)
        return;
    if (z > first && !m_doc.m_zoneOn[std::size_t(z - 1)]) {
        // A zone may be on only while the one before it is on.
        SetCheck(boxId, false);
        return;
    }
    const bool on = m_doc.m_zoneOn[std::size_t(z)];
    if (!on) {
        // Switching a zone off switches off the zones after it on its side.
        for (int j = z; j < first + 3; ++j) {
            m_doc.m_zoneOn[std::size_t(j)] = false;
            m_doc.m_zoneRect[j] = ZRect{};
        }
    }
    ShowZones();
    // Only switching off empties rectangles the map draws.
    m_document.Changed(on ? ZDocument::kSwitches : ZDocument::kZones);
    emit stepDone(ZStepNames::SwitchZone(z, on));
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

void ZScenarioForm::ShowText(QLineEdit* edit, std::string_view text)
{
    edit->setText(ZWindows1252Text::ToQString(text));
}

void ZScenarioForm::SetCheck(int boxId, bool checked)
{
    // setChecked emits no clicked signal, so no zone handler runs.
    if (QCheckBox* box = ZoneBox(boxId))
        box->setChecked(checked);
}

void ZScenarioForm::ShowZones()
{
    for (int z = 0; z < ZGeometry::kZoneCount; ++z) {
        // US 1 and GE 1 are on whatever their boxes show.
        if (z % 4 == 0)
            continue;
        const bool on = m_doc.m_zoneOn[std::size_t(z)];
        {
            const QSignalBlocker block(m_ui.m_pZoneBox[z]);
            m_ui.m_pZoneBox[z]->setChecked(on);
        }
        const QString entry = QString::fromLatin1(on ? kZoneOnEntries[std::size_t(z)] : kZoneOffEntry);
        if (z < m_ui.m_pZoneList->count() && m_ui.m_pZoneList->item(z)->text() != entry)
            ReplaceEntry(m_ui.m_pZoneList, z, entry);
    }
    ClearPick(m_ui.m_pZoneList);
}

void ZScenarioForm::ShowMessage(const std::string& text, ZMessageType type)
{
    m_prompter.ShowMessage(text, type);
}

int ZScenarioForm::ZoneOfBox(int boxId)
{
    if (boxId >= 1023 && boxId <= 1026)
        return boxId - 1023;
    if (boxId >= 1031 && boxId <= 1034)
        return 4 + boxId - 1031;
    return -1;
}

QCheckBox* ZScenarioForm::ZoneBox(int boxId) const
{
    const int z = ZoneOfBox(boxId);
    return z < 0 ? nullptr : m_ui.m_pZoneBox[z];
}

void ZScenarioForm::ShowFlagCounts()
{
    ShowText(m_ui.m_pFlagsLeftEdit, m_doc.m_szFlagsLeft.View());
    ShowText(m_ui.m_pFlagsPlacedEdit, m_doc.m_szFlagsPlaced.View());
}

