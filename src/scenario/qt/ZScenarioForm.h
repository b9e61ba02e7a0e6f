#pragma once

#include "ui/core/ZMessageType.h"
#include "scenario/qt/ZScenarioFormLayout.h"

#include <QWidget>

#include <functional>
#include <string>
#include <string_view>

class CZovraneDoc;
class ZDocument;
class QCheckBox;
class QLineEdit;
class QListWidget;
class ZPointsDlg;
class ZPrompter;
struct ZReadRefusal;

/// The middle pane: names and numbers the scenario, loads a map file, opens
/// and saves scenario files, switches setup zones 2 to 4 of each side, arms
/// a zone or a flag for the next map click and shows the victory names and
/// points. It holds no scenario data: everything lives in the document.
///
/// Handlers run only for the user's own actions (clicked, and the lists'
/// selection changes with the program's own changes blocked), so that no
/// handler runs because the program moved a control.
class ZScenarioForm : public QWidget {
    Q_OBJECT

public:
    ZScenarioForm(ZDocument& document, ZPrompter& prompter, QWidget* parent = nullptr);

    /// The form initialisation: the record's defaults, boxes US 1 and GE 1
    /// checked, "Map???" shown, the two lists set to their 8 and 2 entries
    /// and the edits shown. Zone boxes 2 to 4 and the zone modes stay.
    void OnInitialUpdate();

    // Handlers of the form's controls.
    void OnLoadMap();
    void OnNameAndPoints();
    /// The SAVE button: the save dialog, then the file written.
    void OnSaveScenario();
    /// Open: asks first when the scenario has unsaved changes, then the
    /// open dialog and the file read.
    void OnOpenScenario();
    /// Save Scenario: SAVE to the file last saved or read, without a
    /// dialog; with the save dialog when there is none. True when written.
    bool SaveScenario();
    /// Save Scenario As: SAVE with its dialog. True when written.
    bool SaveScenarioAs();
    /// Load Map and Open once a file is chosen (path as bytes), as the
    /// buttons do after their dialog; also how the files the editor is
    /// given are opened.
    void LoadMap(const std::string& path);
    void OpenScenario(const std::string& path);
    /// boxId: 1024..1026 or 1032..1034; the box has already changed, and
    /// the document with it.
    void OnCheckZone(int boxId);
    void OnSelchangeZoneList();
    void OnSelchangeFlagList();

    /// Checks or unchecks zone box boxId (1023..1026, 1031..1034) as the
    /// program does: no zone handler runs; the document follows the box.
    void SetCheck(int boxId, bool checked);

    QSize sizeHint() const override;

    /// Shows the document again, as after an undo, without running a
    /// handler or announcing a change: the zone boxes and entries, the
    /// name, number and map-name edits (one already showing its text is left
    /// alone, so its own undo stays). The flag counts follow the change the
    /// caller announces.
    void ShowDocument();

    /// Runs the filled victory overview; empty runs it modally. Tests set it
    /// to look at the dialog without a modal loop.
    std::function<void(ZPointsDlg&)> m_runPointsDlg;

signals:
    /// The user finished a step of the edit history, named for the Edit menu.
    void stepDone(const QString& name, const QString& mergeKey = QString());
    /// The user armed a zone or a flag edit that a press on the map finishes.
    void editArmed(const QString& name);
    /// The user changed what is no step: typed in the name or number field,
    /// or saved (which copies those fields into the document).
    void unrecordedChange();

private:
    void Connect();
    /// SAVE, asking for the file's name when askName or none is known.
    bool Save(bool askName);
    /// Zone 0..7 of box boxId, or -1 for an id that names no zone box.
    static int ZoneOfBox(int boxId);
    QCheckBox* ZoneBox(int boxId) const;
    /// Shows text, the game's Windows-1252 bytes, in edit.
    static void ShowText(QLineEdit* edit, std::string_view text);
    /// Shows the zone boxes and entries of the document's zone switches; an
    /// entry that changes is replaced, leaving no entry picked.
    void ShowZones();
    void ShowFlagCounts();
    void ShowMessage(const std::string& text, ZMessageType type);
    void ShowMapFileName();
    void ShowRefusal(const std::string& path, const ZReadRefusal& refusal);

    ZDocument& m_document;
    CZovraneDoc& m_doc;
    ZPrompter& m_prompter;
    ZScenarioFormLayout m_ui;
};
