#pragma once

#include "scenario/core/ZScenarioFormOps.h"
#include "scenario/qt/ZScenarioFormLayout.h"

#include <QWidget>

#include <functional>
#include <string>

class CZovraneDoc;
class QCheckBox;
class QIODevice;
class QLineEdit;
class QListWidget;
class ZPointsDlg;
class ZPrompter;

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
    ZScenarioForm(CZovraneDoc& doc, ZPrompter& prompter, QWidget* parent = nullptr);

    /// The form initialisation: the record's defaults, boxes US 1 and GE 1
    /// checked, "Map???" shown, the two lists set to their 8 and 2 entries
    /// and the edits shown. Zone boxes 2 to 4 and the zone modes stay.
    void OnInitialUpdate();

    // Handlers of the form's controls.
    void OnLoadMap();
    void OnNameAndPoints();
    void OnSaveScenario();
    void OnOpenScenario();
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
    void ShowMessage(const std::string& text, int type) override;

    QSize sizeHint() const override;

    /// Runs the filled victory overview; empty runs it modally. Tests set it
    /// to look at the dialog without a modal loop.
    std::function<void(ZPointsDlg&)> m_runPointsDlg;

signals:
    /// The map shows what the form changed and needs a repaint.
    void repaintRequested();

protected:
    /// Writes the scenario file's bytes into the open save file; false when
    /// a write failed. The save is then cancelled and an old file stays.
    virtual bool WriteBytes(QIODevice& device, const std::string& bytes);

private:
    void Connect();
    QCheckBox* ZoneBox(int boxId) const;
    QLineEdit* EditOf(int editId) const;
    void ShowFlagCounts();
    void ShowMapFileName();
    static void ClearSelection(QListWidget* list);

    CZovraneDoc& m_doc;
    ZPrompter& m_prompter;
    ZScenarioFormLayout m_ui;
};
