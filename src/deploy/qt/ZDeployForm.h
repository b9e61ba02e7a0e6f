#pragma once

#include <QWidget>

#include <string>
#include <string_view>

class CZovraneDoc;
class ZDocument;
class ZPrompter;
class ZSlotList;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class ZBackgroundPicture;
class QLineEdit;
class QPushButton;

/// The left pane: edits the six deploy sections of the document's roster,
/// arms the placement of a slot's positions on the map, and writes the
/// deploy file and reads it back. Every control sits at its place on the
/// 224 x 522 pixel form; the frame wraps the form in a scroll area when the
/// pane is smaller.
class ZDeployForm : public QWidget {
    Q_OBJECT

public:
    ZDeployForm(ZDocument& document, ZPrompter& prompter, QWidget* parent = nullptr);
    /// Stops keeping the controls' state in the document before they go.
    ~ZDeployForm() override;

    /// The form initialisation: the roster defaults, then every list and
    /// combo box refilled (30 slots, 6 sections, 10 types, YES/NO), "Do
    /// Nothing" on and section 0's value shown. Runs at start-up and after
    /// each New and Open.
    void OnInitialUpdate();

    /// After a completed placement: "Place on Map" off, "Do Nothing" on,
    /// no slot selected.
    void ResetAfterPlacement();

    QSize sizeHint() const override;

    /// Shows the document again, as after an undo, without running a
    /// handler or asking for a repaint: the section, the YES/NO word, the
    /// value text, the slot list with its selection and the option on.
    void ShowDocument();

    /// Load once a file is chosen (path as bytes), as the button does after
    /// its dialog; also how the files the editor is given are opened.
    void LoadDeploy(const std::string& path);

signals:
    /// The user finished a step of the edit history, named for the Edit
    /// menu. Steps with the same non-empty mergeKey in a row are one step
    /// (the keys typed into the value edit).
    void stepDone(const QString& name, const QString& mergeKey = QString());
    /// The user armed a placement that presses on the map finish.
    void editArmed(const QString& name);
    /// The user changed what is no step: saved the deploy file.
    void unrecordedChange();

private:
    void BuildControls();
    void BuildLabels();
    void BuildRadioButtons();
    void ConnectHandlers();
    void KeepShownInDocument();

    void OnSelchangeSlotList();
    void OnLoad();
    void OnSave();
    void OnSelchangeSection();
    void OnSelchangeYesNo();
    void OnChangeValue();
    void OnPlaceOnMap();
    void OnDeleteFromList();
    void OnShowOneUnit();

    void ShowLoadedSection();
    /// The list shows the shown section's own slots: true while it is YES;
    /// a NO section keeps the entries of the section shown before it.
    bool ListsOwnSlots() const;
    void ArmHypothetical(int section, int slot, std::string_view message);
    void SwitchOffMarkers(int section, int slot);
    int CurrentSection() const;
    int SelectedSlot() const;
    std::string_view EntryText(int slot) const;
    /// Shows the slots of section in the list, none selected.
    void ShowSectionSlots(int section);
    /// The shown section's unit types as the document holds them, after a
    /// change of the roster made anywhere; the selection stays.
    void FollowRoster();
    void ReplaceEntry(int slot, std::string_view text);
    void ReturnToRest();

    ZDocument& m_document;
    CZovraneDoc& m_doc;
    ZPrompter& m_prompter;

    ZBackgroundPicture* m_pBackground = nullptr;
    QPushButton* m_pLoadButton = nullptr;
    QPushButton* m_pSaveButton = nullptr;
    QComboBox* m_pSectionCombo = nullptr;
    QLineEdit* m_pValueEdit = nullptr;
    ZSlotList* m_pSlotList = nullptr;
    QComboBox* m_pTypeCombo = nullptr;
    QComboBox* m_pYesNoCombo = nullptr;
    QPushButton* m_pInsertButton = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QPushButton* m_pPlaceButton = nullptr;
    QPushButton* m_pDoNothingButton = nullptr;
    QGroupBox* m_pGroupBox = nullptr;
    QPushButton* m_pShowOneButton = nullptr;
    QButtonGroup* m_pRadioGroup = nullptr;
    /// Set by the user's edit of the value text until the change is stored.
    bool m_bValueEdited = false;
};
