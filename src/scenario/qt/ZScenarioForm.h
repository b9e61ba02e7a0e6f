#pragma once

#include "check/core/ZCheckInput.h"
#include "scenario/core/ZScenarioFormOps.h"
#include "scenario/qt/ZScenarioFormLayout.h"
#include "doc/ZZoneSwitches.h"

#include <QWidget>

#include <functional>
#include <string>

class CZovraneDoc;
class ZDocument;
class QCheckBox;
class QLineEdit;
class QListWidget;
class ZPointsDlg;
class ZPrompter;
struct ZReadRefusal;
struct ZScenarioFormState;

/// The middle pane: names and numbers the scenario, loads a map file, opens
/// and saves scenario files, switches setup zones 2 to 4 of each side, arms
/// a zone or a flag for the next map click and shows the victory names and
/// points. It holds no scenario data: everything lives in the document.
///
/// Handlers run only for the user's own actions (clicked, and the lists'
/// selection changes with the program's own changes blocked), so that no
/// handler runs because the program moved a control.
class ZScenarioForm : public QWidget, public ZScenarioFormOps {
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
    void OnSaveScenario();
    void OnOpenScenario();
    /// Load Map and Open once a file is chosen (path as bytes), as the
    /// buttons do after their dialog; also how the files the editor is
    /// given are opened.
    void LoadMap(const std::string& path);
    void OpenScenario(const std::string& path);
    /// boxId: 1024..1026 or 1032..1034; the box has already changed.
    void OnCheckZone(int boxId);
    void OnSelchangeZoneList();
    void OnSelchangeFlagList();

    // What the scenario reader does to the form. Texts are the game's
    // Windows-1252 bytes; messages are UTF-8.
    void ShowText(int editId, const std::string& text) override;
    void SetCheck(int boxId, bool checked) override;
    void SetZoneEntry(int entry, const std::string& text) override;
    void RequestRepaint() override;
    void ShowMessage(const std::string& text, ZMessageType type) override;

    QSize sizeHint() const override;

    /// Which setup zones are switched on, zones 0..7: US 1 and GE 1 always,
    /// the others while their boxes are checked.
    ZZoneSwitches ZonesOn() const;
    /// What the deployment check needs from the form: the zones switched
    /// on, the name and the map name as SAVE would write them, and the map
    /// loaded into the view.
    ZCheckInput CheckInput() const;

    /// For the edit history: the zone boxes, the zone list's entries and
    /// the five edits' texts.
    void FillState(ZScenarioFormState& state) const;
    /// Shows state again without running a handler or asking for a repaint;
    /// an edit whose text is already shown is left alone (its own undo
    /// stays). Sends zonesSwitched once when a zone box changed.
    void RestoreState(const ZScenarioFormState& state);

    /// Runs the filled victory overview; empty runs it modally. Tests set it
    /// to look at the dialog without a modal loop.
    std::function<void(ZPointsDlg&)> m_runPointsDlg;

signals:
    /// A zone box was checked or unchecked, by the user or by the program.
    void zonesSwitched();
    /// The user finished a step of the edit history, named for the Edit menu.
    void stepDone(const QString& name, const QString& mergeKey = QString());
    /// The user armed a zone or a flag edit that a press on the map finishes.
    void editArmed(const QString& name);
    /// The user changed what is no step: typed in the name or number field,
    /// or saved (which copies those fields into the document).
    void unrecordedChange();

private:
    void Connect();
    QCheckBox* ZoneBox(int boxId) const;
    QLineEdit* EditOf(int editId) const;
    void ShowFlagCounts();
    void ShowMapFileName();
    void ShowRefusal(const std::string& path, const ZReadRefusal& refusal);

    ZDocument& m_document;
    CZovraneDoc& m_doc;
    ZPrompter& m_prompter;
    ZScenarioFormLayout m_ui;
};
